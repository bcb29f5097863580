#include "ui/about_box.h"

#include "res/dialog_templates.h"

CAboutBox::CAboutBox(QWidget* parent) : TemplateDialog(aboutBoxTemplate(), parent) {}
