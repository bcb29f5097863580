#include "ui/launcher_app.h"

#include "res/version.h"
#include "ui/launcher_dlg.h"
#include "ui/owner.h"

#include <QCoreApplication>

bool CLauncherApp::InitInstance() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELK_VERSION_STRING));

    CLauncherDlg dlg(settings, state, optionLists);
    // No window is active yet: the owner stays empty on purpose.
    captureOwner();
    dlg.DoModal();
    return false;
}
