// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_application.h"

#include "ui/app_icon.h"
#include "ui/freed_memory.h"
#include "ui/layer/template_font.h"
#include "ui/session_bus.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    // The context's strings are the caller's literals and outlive the call.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* heldMessages = nullptr;
int exitWithoutDisplay = 1;

// While the window system is being reached, its complaints are held back:
// on success they go on to the usual handler, on failure the one line below
// stands for all of them.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages->append(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    std::fputs("velk: the window needs a display, and none can be reached; "
               "'velk --launch NAME' starts a game without one.\n",
               stderr);
    std::fflush(stderr);
    // The toolkit is half made: nothing of it may run at exit.
    std::_Exit(exitWithoutDisplay);
}

} // namespace

std::unique_ptr<QApplication> makeWindowApplication(int& argc, char** argv,
                                                    int statusWithoutDisplay) {
    exitWithoutDisplay = statusWithoutDisplay;
    // Before the toolkit's first blocks: the window refills lists of any length.
    keepFreedBlocksReturnable();
    refuseSessionBusOnDemand();
    QList<HeldMessage> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(holdWhileConnecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    heldMessages = nullptr;
    for (const HeldMessage& message : held)
        qt_message_output(
            message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.text);
    useSystemDialogFont();
    // A window's frame and task bar show the icon at 48 pixels at most.
    QApplication::setWindowIcon(loadAppIcon(48));
    return app;
}
