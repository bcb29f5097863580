/*
 * Passes its template to TemplateDialog and adds no behaviour here.
 */
#include "ui/about_box.h"

#include "res/dialog_templates.h"

AboutBox::AboutBox(QWidget* parent) : TemplateDialog(aboutBoxTemplate(), parent) {}
