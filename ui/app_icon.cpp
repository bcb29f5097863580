#include "ui/app_icon.h"

QIcon loadAppIcon() {
    // The pictures live in the resource library; name them here so that the
    // linker keeps them.
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/velk_%1.png").arg(size), QSize(size, size));
    return icon;
}
