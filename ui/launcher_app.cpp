#include "ui/launcher_app.h"

#include "res/version.h"
#include "ui/launcher_window.h"
#include "ui/owner.h"

#include <QCoreApplication>

bool LauncherApp::runWindow() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELK_VERSION_STRING));

    LauncherWindow dlg(settings, state, optionLists);
    // No window is active yet: the owner stays empty on purpose.
    captureOwner();
    dlg.runModal();
    return false;
}
