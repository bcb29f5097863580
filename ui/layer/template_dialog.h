// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "res/dialog_template.h"

#include <QDialog>
#include <QHash>

#include <vector>

class AnchorLayout;
class QCheckBox;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class ListBox;
class Selector;

// A dialog whose controls are built from a template (template_builder.h) and
// placed by an AnchorLayout. Dialog units are turned into pixels with the
// window font's average character width (x / 4) and height (y / 8), measured
// once for the font and the screen, so the layout keeps its proportions at any
// font size. Tab order follows template order; controls are found by id. The
// keyboard focus starts on the first enabled tab stop. Enter without a default
// button ends the dialog as accepted; Escape and the close box reject it.
// Every control gets the accessible name a screen reader announces: a
// button's own text without mnemonic markers or wrapping breaks, and for an
// edit field, list or selector the text of its buddy, the label that captions
// it. A Resizable dialog can be resized and maximised: the template's size is
// its least, each control follows the edges its row is anchored to, and where
// the screen is smaller than the template the dialog fits the screen and its
// controls scroll. A FixedSize one keeps the template's size. Texts are those
// of the user's language (templateText). In a translated window, where a text
// needs more room than its control and the free room beside it give, the
// layout makes room: the controls beyond it move, what spans the room grows,
// and so do the template's size and the dialog's least size (growForTexts in
// text_room.h). That is done for the texts the dialog opens with; one set once
// it is shown takes only the free room.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    enum Sizing { FixedSize, Resizable };

    explicit TemplateDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr,
                            Sizing sizing = FixedSize);

    const DialogTemplate& dialogTemplate() const { return tmpl_; }

    QWidget* control(int id) const;
    QPushButton* button(int id) const;
    QCheckBox* checkBox(int id) const;
    QLineEdit* editField(int id) const;
    QLabel* label(int id) const; // static text and the status line
    ListBox* listBox(int id) const;
    Selector* selector(int id) const;

    // A control's text and a check box's state, by id. text gives a control's
    // text as set; a button whose text may wrap shows it broken into lines to
    // fit its width.
    void setText(int id, const QString& text);
    QString text(int id) const;
    void setChecked(int id, bool checked);
    bool isChecked(int id) const;

    // Pixels of a rectangle given in this dialog's units.
    QRect dialogUnitsToPixels(int x, int y, int width, int height) const;

    // The control built from the template's row index, ids or not.
    QWidget* controlAt(int row) const;

    bool isResizable() const { return resizable_; }
    // The template's size in pixels at the dialog's font: a resizable
    // dialog's least size where the screen has room for it.
    QSize templateSize() const;
    // What scrolls the controls of a resizable dialog, made the first time
    // the dialog is smaller than its template or it is asked for here;
    // nullptr for a fixed-size one.
    QScrollArea* scrollArea();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void measureBaseUnits();
    void layoutControls();
    // The surface, or the scroll area holding it, fills the dialog.
    void placeSurface();
    void fitTexts();
    // Room put into the layout where translated texts need more than the
    // template gives them.
    void growForTexts();
    // Whether any of the template's texts shows in another language than English.
    bool isTranslated() const;
    std::vector<QString> itemTexts() const;
    QSize textGap() const;
    QSize leastSize() const;
    // A resizable dialog fitted, frame and all, to its screen's available area.
    void fitToScreen();
    void applyText(QWidget* widget, const ControlTemplate& control, const QString& text);

    DialogTemplate tmpl_;
    bool resizable_ = false;
    QScrollArea* scroll_ = nullptr;
    bool frameFitted_ = false;   // fitted once its frame was known
    QWidget* surface_ = nullptr; // the controls' parent: the dialog, or what scrolls
    AnchorLayout* layout_ = nullptr;
    QHash<int, QWidget*> controls_;
    std::vector<QWidget*> rows_;    // one per template row, in template order
    std::vector<QLabel*> captions_; // per row, the label that names it, or nullptr
    bool watchingScreen_ = false;
    bool translated_ = false; // any template text shows in another language
};
