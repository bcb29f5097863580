// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The language a run's texts are shown in: the one asked for with --lang CODE
// (or --lang=CODE), else VELK_LANG, else empty for the system's. Read from the
// raw arguments, before any application object or parser exists: the codes
// are ASCII.
QString languageAsked(int argc, char** argv);

// Installs the launcher's translation for the language asked (empty: the
// first of the system's user interface languages that has one), and Qt's own
// for the same language (the choosers' buttons, the parser's messages).
// English, the texts as written, is shown where no translation is found or
// English comes first. Needs the application object; call it before any text
// is made. Answers the language installed ("de", "fr"), or "en".
QString useLanguage(const QString& asked);
