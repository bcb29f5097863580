// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstring>

namespace {

// Where the launcher's own translations are: built into the program.
const char kOwnTranslations[] = ":/i18n";

// "de-DE", "de_DE" and "de" all name German; the country is tried first.
QStringList candidates(const QString& language) {
    QString name = language.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // A locale's encoding or variant ("de_DE.UTF-8", "de_DE@euro") is no part of it.
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    QStringList names;
    if (name.isEmpty())
        return names;
    names << name;
    if (const int cut = name.indexOf(QLatin1Char('_')); cut > 0)
        names << name.left(cut);
    return names;
}

bool isEnglish(const QString& name) {
    return name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(QLatin1String("en_"), Qt::CaseInsensitive) ||
           name.compare(QLatin1String("C"), Qt::CaseSensitive) == 0 ||
           name.compare(QLatin1String("POSIX"), Qt::CaseSensitive) == 0;
}

// Qt's own texts: beside the program (the Windows package's translations
// folder), else where this Qt keeps them.
void installQtTranslation(const QString& language) {
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(qt);
            return;
        }
        delete qt;
    }
}

} // namespace

QString languageAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            break;
        if ((std::strcmp(arg, "--lang") == 0 || std::strcmp(arg, "-lang") == 0) && i + 1 < argc)
            return QString::fromLatin1(argv[i + 1]);
        if (std::strncmp(arg, "--lang=", 7) == 0)
            return QString::fromLatin1(arg + 7);
        if (std::strncmp(arg, "-lang=", 6) == 0)
            return QString::fromLatin1(arg + 6);
    }
    return qEnvironmentVariable("VELK_LANG");
}

QString useLanguage(const QString& asked) {
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux; the user's display
    // language on Windows.
    const QStringList wanted =
        asked.trimmed().isEmpty() ? QLocale::system().uiLanguages() : QStringList{asked};
    for (const QString& language : wanted) {
        for (const QString& name : candidates(language)) {
            if (isEnglish(name))
                return QStringLiteral("en");
            // By its whole name: the translator's own search would take
            // "velk_de" for "de_AT" and call it "de_AT".
            const QString file = QString::fromLatin1(kOwnTranslations) + QStringLiteral("/velk_") +
                                 name + QStringLiteral(".qm");
            if (!QFileInfo::exists(file))
                continue;
            auto* own = new QTranslator(QCoreApplication::instance());
            if (!own->load(file)) {
                delete own;
                continue;
            }
            QCoreApplication::installTranslator(own);
            installQtTranslation(name);
            return name;
        }
    }
    return QStringLiteral("en");
}
