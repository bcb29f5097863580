// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/template_dialog.h"

#include "ui/layer/anchor_layout.h"
#include "ui/layer/control_text.h"
#include "ui/layer/dialog_units.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"
#include "ui/layer/template_builder.h"
#include "ui/layer/template_font.h"
#include "ui/layer/text_room.h"
#include "ui/layer/window_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {

const char* const kItemText = "velkItemText";

Qt::WindowFlags dialogWindowFlags(const DialogTemplate& tmpl, bool resizable) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& tmpl, QWidget* parent, Sizing sizing)
    : QDialog(parent, dialogWindowFlags(tmpl, sizing == Resizable)), tmpl_(tmpl), surface_(this) {
    if (sizing == Resizable) {
        // The controls live on a surface that fills the dialog, and scrolls
        // once the dialog is smaller than the template (scrollArea()).
        resizable_ = true;
        surface_ = new QWidget(this);
        // A screen reader names the pane that holds every control by the window.
        surface_->setAccessibleName(templateText(tmpl_.caption));
    }
    layout_ = new AnchorLayout(surface_);
    layout_->setDesignSize(QSize(tmpl_.width, tmpl_.height));
    setWindowTitle(templateText(tmpl_.caption));
    setFont(templateFont(tmpl_.fontFamily, tmpl_.pointSize));
    measureBaseUnits();

    rows_.reserve(tmpl_.controls.size());
    for (const ControlTemplate& control : tmpl_.controls) {
        QWidget* widget = buildControl(control, surface_);
        rows_.push_back(widget);
        if (control.id != -1 && !controls_.contains(control.id))
            controls_.insert(control.id, widget);
        layout_->addControl(widget, QRect(control.x, control.y, control.width, control.height),
                            sizing == Resizable ? control.anchor : unsigned(AnchorTopLeft));
    }
    setDefaultButton(tmpl_.controls, rows_);
    captions_ = setCaptionBuddies(tmpl_.controls, rows_);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const ControlTemplate& control = tmpl_.controls[row];
        applyText(rows_[row], control, templateText(control.text));
    }
    lowerFrames(tmpl_.controls, rows_);
    QWidget* firstStop = chainTabStops(tmpl_.controls, rows_);
    connect(layout_, &AnchorLayout::placed, this, &TemplateDialog::fitTexts);
    layoutControls();
    if (firstStop)
        firstStop->setFocus(Qt::OtherFocusReason);
}

void TemplateDialog::measureBaseUnits() {
    // Shaping the measuring string costs more than all the rest of placing
    // a window's controls: each font at each screen resolution is measured
    // once, for every dialog that shows in it.
    static QHash<QString, DialogBaseUnits> measured;
    const QString key = font().key() + QLatin1Char('@') + QString::number(logicalDpiY());
    auto known = measured.constFind(key);
    if (known == measured.constEnd())
        known = measured.insert(key, dialogBaseUnits(font()));
    layout_->setBaseUnits(*known);
}

void TemplateDialog::applyText(QWidget* widget, const ControlTemplate& control,
                               const QString& text) {
    widget->setProperty(kItemText, text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(fittedButtonText(button, text, control.style));
        // The name is the text as written: no markers, no breaks from wrapping.
        button->setAccessibleName(labelText(text, control.style));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString shown =
            control.kind == ControlKind::Label ? labelText(text, control.style) : text;
        label->setText(label->buddy() ? buddyLabelText(shown) : shown);
        for (std::size_t row = 0; row < captions_.size(); ++row) {
            if (captions_[row] == label)
                rows_[row]->setAccessibleName(shown);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(labelText(text, control.style));
    }
}

std::vector<QString> TemplateDialog::itemTexts() const {
    std::vector<QString> texts;
    texts.reserve(rows_.size());
    for (const QWidget* row : rows_)
        texts.push_back(row->property(kItemText).toString());
    return texts;
}

QSize TemplateDialog::textGap() const {
    // Two dialog units, the least the templates leave between controls.
    const DialogBaseUnits units = layout_->baseUnits();
    return QSize(mulDiv(2, units.x, 4), mulDiv(2, units.y, 8));
}

bool TemplateDialog::isTranslated() const {
    if (templateText(tmpl_.caption) != QString::fromUtf8(tmpl_.caption))
        return true;
    for (const ControlTemplate& control : tmpl_.controls) {
        if (control.text && templateText(control.text) != QString::fromUtf8(control.text))
            return true;
    }
    return false;
}

void TemplateDialog::growForTexts() {
    layout_->setGrowth({});
    // The templates are drawn for their English texts: in English a window
    // keeps their layout, where a face set wider than the one they name as well.
    translated_ = isTranslated();
    if (!translated_)
        return;
    std::vector<QRect> places;
    places.reserve(rows_.size());
    for (const ControlTemplate& control : tmpl_.controls)
        places.push_back(dialogUnitsToPixels(control.x, control.y, control.width, control.height));
    const std::vector<QString> texts = itemTexts();
    // A control grows no larger than its screen, or its window where that is
    // larger: a text longer than that (a name of hundreds of letters) is cut.
    const QScreen* shown = screen();
    const QSize most =
        templateSize().expandedTo(shown ? shown->availableGeometry().size() : QSize(0, 0));
    layout_->setGrowth(::growForTexts(
        {&tmpl_.controls, &rows_, &texts, QRect(QPoint(0, 0), templateSize()), textGap()}, places,
        most));
}

void TemplateDialog::fitTexts() {
    const std::vector<QString> texts = itemTexts();
    makeRoomForTexts({&tmpl_.controls, &rows_, &texts, surface_->rect(), textGap()});
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const ControlTemplate& control = tmpl_.controls[row];
        if (control.kind == ControlKind::Label) {
            fitLabelWrap(static_cast<QLabel*>(rows_[row]));
            if (translated_)
                fitLabelInk(static_cast<QLabel*>(rows_[row]));
        }
        if (control.style & Multiline)
            applyText(rows_[row], control, texts[row]);
    }
}

QSize TemplateDialog::templateSize() const {
    return layout_->designPixels();
}

void TemplateDialog::layoutControls() {
    growForTexts();
    const QSize client = templateSize();
    if (!isResizable()) {
        setFixedSize(client);
    } else {
        surface_->setMinimumSize(client);
        // It opens at its least size; one the user gave it is kept as far as it fits.
        const QSize least = leastSize();
        setMinimumSize(least);
        resize(testAttribute(Qt::WA_Resized) ? size().expandedTo(least) : least);
        placeSurface();
    }
    // Placed now, shown or not; the layout places again only on a new size.
    layout_->activate();
}

QScrollArea* TemplateDialog::scrollArea() {
    if (!scroll_ && resizable_) {
        // Made the first time it is needed: a window that fits its screen,
        // as most do, never pays for showing a scroll area.
        QWidget* focused = QApplication::focusWidget();
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setAccessibleName(surface_->accessibleName());
        scroll_->setGeometry(rect());
        scroll_->setWidget(surface_);
        // A child made under a shown window shows only when told.
        if (isVisible())
            scroll_->show();
        // The surface was hidden on its way into the scroll area.
        if (focused && surface_->isAncestorOf(focused))
            focused->setFocus(Qt::OtherFocusReason);
    }
    return scroll_;
}

void TemplateDialog::placeSurface() {
    if (!resizable_)
        return;
    const QSize client = templateSize();
    if (width() < client.width() || height() < client.height())
        scrollArea();
    if (scroll_)
        scroll_->setGeometry(rect());
    else
        surface_->setGeometry(rect());
}

void TemplateDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeSurface();
}

QSize TemplateDialog::leastSize() const {
    // The template's size, unless the screen is smaller: then the dialog
    // fits the screen, frame and all once the frame is known, and its
    // controls scroll.
    QSize least = templateSize();
    if (const QScreen* shown = screen()) {
        const QSize frame = frameGeometry().size() - size();
        least = least.boundedTo(shown->availableGeometry().size() - frame);
    }
    return least;
}

void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!watchingScreen_ && windowHandle()) {
        // Base units follow the screen: measured again when the dialog moves
        // to another one.
        watchingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            const DialogBaseUnits before = layout_->baseUnits();
            measureBaseUnits();
            const DialogBaseUnits after = layout_->baseUnits();
            if (before.x != after.x || before.y != after.y)
                layoutControls();
        });
    }
    if (!isResizable())
        return;
    fitToScreen();
}

bool TemplateDialog::event(QEvent* event) {
    // A window system that frames the window after showing it (X11) tells
    // the frame with the move that follows: only then can frame and all be
    // fitted to the screen.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isResizable() &&
        !frameFitted_ && isVisible() && frameGeometry() != geometry()) {
        frameFitted_ = true;
        fitToScreen();
    }
    return QDialog::event(event);
}

void TemplateDialog::fitToScreen() {
    const QSize least = leastSize();
    setMinimumSize(least);
    const QScreen* shown = screen();
    if (!shown || isMaximized() || isFullScreen())
        return;
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    const QRect fitted = fitWindowToArea(client, frame, shown->availableGeometry(), least);
    if (fitted.size() != size())
        resize(fitted.size());
    // A window's position is its frame's.
    if (fitted.topLeft() != client.topLeft())
        move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

QRect TemplateDialog::dialogUnitsToPixels(int x, int y, int width, int height) const {
    return ::dialogUnitsToPixels(layout_->baseUnits(), x, y, width, height);
}

void TemplateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && layout_ && !rows_.empty()) {
        measureBaseUnits();
        layoutControls();
    }
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible())
                return QDialog::keyPressEvent(event);
        }
        // No default button: Enter is the OK command.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* TemplateDialog::control(int id) const {
    return controls_.value(id, nullptr);
}

QWidget* TemplateDialog::controlAt(int row) const {
    return row >= 0 && row < int(rows_.size()) ? rows_[std::size_t(row)] : nullptr;
}

QPushButton* TemplateDialog::button(int id) const {
    return qobject_cast<QPushButton*>(control(id));
}

QCheckBox* TemplateDialog::checkBox(int id) const {
    return qobject_cast<QCheckBox*>(control(id));
}

QLineEdit* TemplateDialog::editField(int id) const {
    return qobject_cast<QLineEdit*>(control(id));
}

QLabel* TemplateDialog::label(int id) const {
    return qobject_cast<QLabel*>(control(id));
}

ListBox* TemplateDialog::listBox(int id) const {
    return qobject_cast<ListBox*>(control(id));
}

Selector* TemplateDialog::selector(int id) const {
    return qobject_cast<Selector*>(control(id));
}

void TemplateDialog::setText(int id, const QString& text) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const ControlTemplate& control = tmpl_.controls[row];
        if (control.id != id)
            continue;
        const bool same = rows_[row]->property(kItemText).toString() == text;
        applyText(rows_[row], control, text);
        // A translated window is laid out for the texts it opens with; once
        // open, a new text takes only the free room and the window keeps its size.
        const bool grows = growsAcross(control.kind) || control.kind == ControlKind::GroupBox;
        if (grows && !same && translated_ && !isVisible())
            layoutControls();
        return;
    }
}

QString TemplateDialog::text(int id) const {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control(id)))
        return edit->text();
    if (const QWidget* widget = control(id))
        return widget->property(kItemText).toString();
    return QString();
}

void TemplateDialog::setChecked(int id, bool checked) {
    if (auto* box = checkBox(id))
        box->setChecked(checked);
}

bool TemplateDialog::isChecked(int id) const {
    const auto* box = checkBox(id);
    return box && box->isChecked();
}
