#pragma once

#include "ui/layer/dialog_template.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ListBox;
class Selector;

// A dialog whose controls are built from a template. Dialog units are turned
// into pixels with the window font's average character width (x / 4) and
// height (y / 8), so the layout keeps its proportions at any font size.
// Tab order follows template order; controls are found by id.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    explicit TemplateDialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);

    const DialogTemplate& dialogTemplate() const { return tmpl_; }

    QWidget* control(int id) const;
    QPushButton* button(int id) const;
    QCheckBox* checkBox(int id) const;
    QLineEdit* editField(int id) const;
    QLabel* label(int id) const;  // static text and the status line
    ListBox* listBox(int id) const;
    Selector* selector(int id) const;

    // The platform's dialog-item calls, in Qt terms.
    void setItemText(int id, const QString& text);
    QString itemText(int id) const;
    void checkButton(int id, bool checked);
    bool isButtonChecked(int id) const;

    // Pixels of a rectangle given in this dialog's units.
    QRect dialogUnitsToPixels(int x, int y, int width, int height) const;

private:
    DialogTemplate tmpl_;
    QHash<int, QWidget*> controls_;
};
