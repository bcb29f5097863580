#include "ui/layer/message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::function<void(const MessageBoxRecord&)>& handler() {
    static std::function<void(const MessageBoxRecord&)> installed;
    return installed;
}

} // namespace

void setMessageBoxHandler(std::function<void(const MessageBoxRecord&)> replacement) {
    handler() = std::move(replacement);
}

void showMessageBox(QWidget* owner, const QString& text, const QString& caption) {
    if (handler()) {
        handler()({owner, text, caption});
        return;
    }
    // An owner not yet on screen (the main window while it initialises) would
    // place the box over where it is going to be; the box then centres on the
    // screen instead, as it does without an owner.
    QWidget* parent = (owner && owner->isVisible()) ? owner : nullptr;
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Some styles decorate standard buttons with an icon; the box shows none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}
