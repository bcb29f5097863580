#include "ui/layer/file_types.h"

// On Windows a program is named by its extension, and "*.*" matches every name.
FileTypes fileTypes(const QString& extension, const QString& description) {
    FileTypes types;
    if (!extension.isEmpty())
        types.filters << description + QStringLiteral(" ( *.") + extension + QStringLiteral(" )");
    types.filters << QStringLiteral("All Files (*.*)");
    return types;
}
