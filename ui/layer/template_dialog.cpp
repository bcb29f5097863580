#include "ui/layer/template_dialog.h"

#include "ui/layer/dialog_units.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"
#include "ui/layer/template_font.h"
#include "ui/layer/text_wrap.h"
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
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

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

// A rectangle laid out for the template's size, moved or stretched by extra
// pixels along the edges it is anchored to.
QRect anchored(QRect rect, unsigned anchors, QSize extra) {
    if (anchors & AnchorRight) {
        if (anchors & AnchorLeft)
            rect.setWidth(rect.width() + extra.width());
        else
            rect.moveLeft(rect.left() + extra.width());
    }
    if (anchors & AnchorBottom) {
        if (anchors & AnchorTop)
            rect.setHeight(rect.height() + extra.height());
        else
            rect.moveTop(rect.top() + extra.height());
    }
    return rect;
}

// Static text shows "&x" as an underlined x and "&&" as "&"; a plain label
// has no mnemonics, so the markers are dropped unless the text is NoPrefix.
QString labelText(const QString& text, unsigned style) {
    if (style & NoPrefix)
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// A button's text is mnemonic text; NoPrefix asks for every "&" as itself.
QString buttonText(const QString& text, unsigned style) {
    if (!(style & NoPrefix))
        return text;
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The word that ends the object name of a control of this kind.
QLatin1String kindWord(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return QLatin1String("Button");
    case ControlKind::CheckBox:
        return QLatin1String("Check");
    case ControlKind::Label:
        return QLatin1String("Text");
    case ControlKind::EditField:
        return QLatin1String("Field");
    case ControlKind::ListBox:
        return QLatin1String("List");
    case ControlKind::Selector:
        return QLatin1String("Selector");
    case ControlKind::GroupBox:
        return QLatin1String("Group");
    case ControlKind::StatusLine:
        return QLatin1String("Line");
    }
    return QLatin1String("");
}

// A control's object name, for tests and style sheets: its id's name with a
// small first letter and its kind's word at the end unless the name ends
// with it already ("Go" gives "goButton", "RomList" "romList").
QString objectNameOf(const ControlTemplate& control) {
    QString name = QString::fromLatin1(control.idName);
    if (name.isEmpty())
        return name;
    name[0] = name[0].toLower();
    const QLatin1String word = kindWord(control.kind);
    if (!name.endsWith(word))
        name += word;
    return name;
}

bool namedByCaption(ControlKind kind) {
    return kind == ControlKind::EditField || kind == ControlKind::ListBox ||
           kind == ControlKind::Selector;
}

// The label that names a control without text of its own: the nearest label
// before it in template order, as screen readers take it, but among those
// beside the control (to its left on the same line, or above it over the same
// columns) where there are any, since a template may list a control's label
// long before it or put another label in between.
int captionRow(const std::vector<ControlTemplate>& controls, std::size_t row) {
    const ControlTemplate& c = controls[row];
    int beside = -1;
    int besideGap = INT_MAX;
    int nearest = -1;
    for (std::size_t i = 0; i < row; ++i) {
        const ControlTemplate& l = controls[i];
        if (l.kind != ControlKind::Label || !l.text || !*l.text)
            continue;
        nearest = int(i);
        const bool sameLine = l.y < c.y + c.height && c.y < l.y + l.height;
        const bool sameColumns = l.x < c.x + c.width && c.x < l.x + l.width;
        int gap = -1;
        if (sameLine && l.x + l.width <= c.x)
            gap = c.x - (l.x + l.width);
        else if (sameColumns && l.y + l.height <= c.y)
            gap = c.y - (l.y + l.height);
        if (gap >= 0 && gap <= besideGap) {
            beside = int(i);
            besideGap = gap;
        }
    }
    return beside != -1 ? beside : nearest;
}

int textWidthOf(const QAbstractButton* button) {
    const QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button)) {
        return button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 2;
    }
    // Button text may run into the margins before it wraps, as on the platform.
    return button->width() - 8;
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& tmpl, QWidget* parent,
                               std::vector<unsigned> anchors)
    : QDialog(parent, dialogWindowFlags(tmpl, !anchors.empty())), tmpl_(tmpl),
      anchors_(std::move(anchors)), surface_(this) {
    if (isResizable()) {
        anchors_.resize(tmpl_.controls.size(), AnchorTopLeft);
        // The controls live on a surface that scrolls when the dialog is
        // smaller than the template, so that none is out of reach.
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setFocusPolicy(Qt::NoFocus);
        // A screen reader names the pane that holds every control by the window.
        scroll_->setAccessibleName(QString::fromLatin1(tmpl_.caption));
        surface_ = new QWidget;
        scroll_->setWidget(surface_);
        surface_->installEventFilter(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll_);
    }
    setWindowTitle(QString::fromLatin1(tmpl_.caption));
    setFont(templateFont(tmpl_.fontFamily, tmpl_.pointSize));

    rows_.reserve(tmpl_.controls.size());
    for (const ControlTemplate& control : tmpl_.controls) {
        QWidget* widget = createControl(control);
        rows_.push_back(widget);
        if (control.id != -1 && !controls_.contains(control.id))
            controls_.insert(control.id, widget);
    }
    // Controls without text of their own take their name from a label.
    captions_.assign(rows_.size(), -1);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (!namedByCaption(tmpl_.controls[row].kind))
            continue;
        captions_[row] = captionRow(tmpl_.controls, row);
        if (captions_[row] != -1)
            nameFromCaption(row);
    }
    // Frames drawn around other controls stay beneath them.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (tmpl_.controls[row].kind == ControlKind::GroupBox)
            rows_[row]->lower();
    }

    QWidget* previous = nullptr;
    QWidget* firstStop = nullptr;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (!(tmpl_.controls[row].style & TabStop))
            continue;
        QWidget* widget = rows_[row];
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
        if (!firstStop && widget->isEnabled())
            firstStop = widget;
    }
    layoutControls();
    if (firstStop)
        firstStop->setFocus(Qt::OtherFocusReason);
}

QWidget* TemplateDialog::createControl(const ControlTemplate& control) {
    const QString text = QString::fromLatin1(control.text ? control.text : "");
    const unsigned style = control.style;
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(surface_);
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
        widget = new QCheckBox(surface_);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(surface_);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
    }
    case ControlKind::EditField:
        widget = new QLineEdit(surface_);
        break;
    case ControlKind::ListBox: {
        auto* list = new ListBox(surface_);
        list->setSorted(style & Sorted);
        list->setVerticalScrollBarPolicy((style & ScrollBarAlways) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAsNeeded);
        widget = list;
        break;
    }
    case ControlKind::Selector: {
        auto* selector = new Selector(surface_);
        selector->setSorted(style & Sorted);
        selector->setArrowsAlwaysShown(style & ScrollBarAlways);
        selector->upArrow()->setAccessibleName(QStringLiteral("Previous item"));
        selector->downArrow()->setAccessibleName(QStringLiteral("Next item"));
        widget = selector;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(surface_);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case ControlKind::StatusLine: {
        auto* status = new QLabel(surface_);
        status->setTextFormat(Qt::PlainText);
        status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        status->setWordWrap(false);
        widget = status;
        break;
    }
    }

    if (control.idName)
        widget->setObjectName(objectNameOf(control));
    if (auto* button = qobject_cast<QPushButton*>(widget); button && (style & DefaultButton)) {
        // Two buttons may claim the default style; the first in template
        // order answers Enter.
        bool taken = false;
        for (QWidget* earlier : rows_) {
            if (auto* other = qobject_cast<QPushButton*>(earlier); other && other->isDefault())
                taken = true;
        }
        if (!taken)
            button->setDefault(true);
    }

    const bool focusable = control.kind != ControlKind::Label &&
                           control.kind != ControlKind::GroupBox &&
                           control.kind != ControlKind::StatusLine;
    if (focusable)
        widget->setFocusPolicy((style & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    else
        widget->setFocusPolicy(Qt::NoFocus);
    if (style & Disabled)
        widget->setEnabled(false);
    applyText(widget, control, text);
    return widget;
}

void TemplateDialog::applyText(QWidget* widget, const ControlTemplate& control,
                               const QString& text) {
    widget->setProperty(kItemText, text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QString shown = buttonText(text, control.style);
        // Wrapped once the button has its size, not at its creation as well.
        if ((control.style & Multiline) && button->testAttribute(Qt::WA_Resized))
            shown = wrapToWidth(button->fontMetrics(), shown, textWidthOf(button));
        button->setText(shown);
        // The name is the text as written: no markers, no breaks from wrapping.
        button->setAccessibleName(labelText(text, control.style));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(control.kind == ControlKind::Label ? labelText(text, control.style) : text);
        for (std::size_t row = 0; row < captions_.size(); ++row) {
            if (captions_[row] != -1 && rows_[std::size_t(captions_[row])] == widget)
                nameFromCaption(row);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(labelText(text, control.style));
    }
}

void TemplateDialog::nameFromCaption(std::size_t row) {
    if (const auto* caption = qobject_cast<const QLabel*>(rows_[std::size_t(captions_[row])]))
        rows_[row]->setAccessibleName(caption->text());
}

QSize TemplateDialog::templateSize() const {
    return dialogUnitsToPixels(0, 0, tmpl_.width, tmpl_.height).size();
}

void TemplateDialog::layoutControls() {
    const QSize client = templateSize();
    if (!isResizable()) {
        setFixedSize(client);
        placeControls();
        return;
    }
    surface_->setMinimumSize(client);
    // It opens at its least size; one the user gave it is kept as far as it fits.
    const QSize least = leastSize();
    setMinimumSize(least);
    resize(testAttribute(Qt::WA_Resized) ? size().expandedTo(least) : least);
    placeControls();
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

void TemplateDialog::placeControls() {
    const QSize extra = (surface_->size() - templateSize()).expandedTo(QSize(0, 0));
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const ControlTemplate& control = tmpl_.controls[row];
        QRect rect = dialogUnitsToPixels(control.x, control.y, control.width, control.height);
        if (isResizable())
            rect = anchored(rect, anchors_[row], extra);
        rows_[row]->setGeometry(rect);
        // Static text wraps at word breaks; in a label one line high a wrapped
        // word would vanish, so such a label keeps its line and clips instead.
        if (auto* label = qobject_cast<QLabel*>(rows_[row]);
            label && control.kind == ControlKind::Label)
            label->setWordWrap(rect.height() >= 2 * label->fontMetrics().height());
        if (control.style & Multiline)
            applyText(rows_[row], control, rows_[row]->property(kItemText).toString());
    }
}

QRect TemplateDialog::dialogUnitsToPixels(int x, int y, int width, int height) const {
    return ::dialogUnitsToPixels(dialogBaseUnits(font()), x, y, width, height);
}

void TemplateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && !rows_.empty())
        layoutControls();
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::Resize && !rows_.empty())
        placeControls();
    return QDialog::eventFilter(watched, event);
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
        if (tmpl_.controls[row].id == id) {
            applyText(rows_[row], tmpl_.controls[row], text);
            return;
        }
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
