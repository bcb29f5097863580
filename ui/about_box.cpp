// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about_box.h"

#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/version.h"

#include <QCoreApplication>

AboutBox::AboutBox(QWidget* parent) : TemplateDialog(aboutBoxTemplate(), parent) {
    // Its lines are the resources', in their own context.
    setText(ResId::AboutVersionText,
            QCoreApplication::translate("Resources", ResString::AboutVersionLine)
                .arg(QStringLiteral(VELK_VERSION_STRING)));
    setText(ResId::AboutCreditText,
            QCoreApplication::translate("Resources", ResString::AboutCredit));
}
