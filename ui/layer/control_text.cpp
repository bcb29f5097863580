// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/control_text.h"

#include "ui/layer/text_wrap.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace {

// What is left for text once the control's own parts are taken off: a check box loses its
// indicator, the spacing and 2 pixels, any other button a flat 8, so 75 leaves 67. A very narrow
// width gives a negative result, passed on as it is.
int textWidthOf(const QAbstractButton* button, int width) {
    const QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button)) {
        return width - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 2;
    }
    // Button text may run into the margins before it wraps, as on the platform.
    return width - 8;
}

} // namespace

QString labelText(const QString& text, unsigned style) {
    if (style & NoPrefix)
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // The character after a marker is taken unexamined, so "&&" gives one "&"; a marker ending
        // the text has nothing to mark and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

QString buttonText(const QString& text, unsigned style) {
    if (!(style & NoPrefix))
        return text;
    // The button reads "&&" as a plain "&": "R&D" must go in as "R&&D".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString buddyLabelText(const QString& shown) {
    return buttonText(shown, NoPrefix);
}

QString fittedButtonText(const QAbstractButton* button, const QString& text, unsigned style) {
    // Wrapped once the button has its size, not at its creation as well.
    if (button->testAttribute(Qt::WA_Resized))
        return buttonTextAtWidth(button, text, style, button->width());
    return buttonText(text, style);
}

QString buttonTextAtWidth(const QAbstractButton* button, const QString& text, unsigned style,
                          int width) {
    const QString shown = buttonText(text, style);
    if (style & Multiline)
        return wrapToWidth(button->fontMetrics(), shown, textWidthOf(button, width));
    return shown;
}

void fitLabelWrap(QLabel* label) {
    // Goes by the height the label has now, so it must be placed first: with 16-pixel lines, 31
    // keeps one line and 32 wraps.
    label->setWordWrap(label->height() >= 2 * label->fontMetrics().height());
}

QMargins inkBeyondLines(const QFontMetrics& metrics, const QString& text) {
    // Measured from the baseline, upwards negative: a top of -15 against an ascent of 12 reaches 3
    // above.
    const QRect ink = metrics.tightBoundingRect(QString(text).remove(QLatin1Char('\n')));
    return QMargins(0, std::max(0, -ink.top() - metrics.ascent()), 0,
                    std::max(0, ink.bottom() + 1 - metrics.descent()));
}

void fitLabelInk(QLabel* label) {
    // Reads the wrap setting, so fitLabelWrap has to come before.
    const int above =
        label->wordWrap() ? 0 : inkBeyondLines(label->fontMetrics(), label->text()).top();
    if (label->contentsMargins().top() != above)
        label->setContentsMargins(0, above, 0, 0);
    // Each call raises the top edge again, hence one call per placing.
    if (above > 0)
        label->setGeometry(label->geometry().adjusted(0, -above, 0, 0));
}
