// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped translations against the sources: every message translated,
// with the placeholders of its English; every text the sources mark is in
// each .ts file; and no text handed to a call that shows it left unmarked.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One message of a .ts file, filled by readTs() and then judged by translationFaults() or reduced
// to a comparison key by sourceTexts(). A file that cannot be parsed is carried the same way, as
// an entry of type "unreadable", so it comes out as a fault and not as a short or empty list.
struct TsMessage {
    QString context;
    QString source;
    // Decides where forms comes from: the numerusform elements when true, the translation's own
    // text when false.
    bool numerus = false;
    QString type; // the translation's type: empty when finished
    // One entry for a plain message, one per numerusform for a plural one.
    QStringList forms;
};

// Reads in one forward pass. A context's name is kept until the next name replaces it, so the
// messages that follow share it. A message is built up from its children and appended at its own
// end tag, when they have all been read.
QList<TsMessage> readTs(const QByteArray& xml) {
    QList<TsMessage> messages;
    QXmlStreamReader reader(xml);
    QString context;
    TsMessage message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            // readElementText() leaves the reader on the end tag of the element it read, so the
            // next readNext() passes over that tag. A message is not read that way, so its end tag
            // does arrive here.
            if (reader.isEndElement() && reader.name() == QLatin1String("message"))
                messages << message;
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context,
                                {},
                                reader.attributes().value(QLatin1String("numerus")) ==
                                    QLatin1String("yes"),
                                {},
                                {}};
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = reader.attributes().value(QLatin1String("type")).toString();
            // The text of a plural must stay unread here: readElementText() raises an error at a
            // child element, and the forms are children. The loop goes on into them instead.
            if (!message.numerus)
                message.forms << reader.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.forms << reader.readElementText();
        }
    }
    // What was read before the error is kept and the error is added behind it. Empty input is an
    // error as well, so a path that fileBytes() could not open also ends up here.
    if (reader.hasError())
        messages << TsMessage{QStringLiteral("(file)"),
                              reader.errorString(),
                              false,
                              QStringLiteral("unreadable"),
                              {}};
    return messages;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// %1 to %9 and %n, sorted, repeats kept.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation change the word order: "%2: %1" and "%1: %2" both give %1, %2. A
    // repeat still counts, so "%1: %2 %2" gives three entries and differs.
    std::sort(found.begin(), found.end());
    return found;
}

// What is wrong with the messages of one .ts file, one line each.
QStringList translationFaults(const QList<TsMessage>& messages) {
    QStringList faults;
    for (const TsMessage& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // A message with a type is reported for that alone. Its forms are not looked at, so it
        // yields one line even if they are empty or differ too.
        if (!m.type.isEmpty()) {
            faults << where + QStringLiteral(" is ") + m.type;
            continue;
        }
        // No form at all counts as empty, and several empty forms still give one line.
        if (m.forms.isEmpty() || std::any_of(m.forms.cbegin(), m.forms.cend(),
                                             [](const QString& form) { return form.isEmpty(); }))
            faults << where + QStringLiteral(" has an empty translation");
        for (const QString& form : m.forms) {
            // An empty form was reported above and would otherwise be reported again for its lost
            // placeholders. Each plural form is held to the source by itself: "ROMs" for "Found %n
            // ROMS" is a fault even when the other form has its %n.
            if (!form.isEmpty() && placeholders(form) != placeholders(m.source))
                faults << where + QStringLiteral(" translated with other placeholders: \"") + form +
                              QLatin1Char('"');
        }
    }
    return faults;
}

// The keys look like "Messages|Kept". The context is part of the key because the same English may
// occur in two contexts. Translations are left out, so rewording one does not make a file stale.
QSet<QString> sourceTexts(const QList<TsMessage>& messages) {
    QSet<QString> texts;
    for (const TsMessage& m : messages)
        texts << m.context + QLatin1Char('|') + m.source;
    return texts;
}

// The texts lupdate finds in folders that the .ts file lacks, or holds that
// they no longer have: a copy is brought up to date and the two compared.
QStringList staleTexts(const QString& tsPath, const QStringList& folders) {
    // lupdate rewrites the file it is given, so it gets a copy here. The folder is deleted with
    // its contents when the function returns.
    QTemporaryDir work;
    const QString copy = work.filePath(QFileInfo(tsPath).fileName());
    if (!QFile::copy(tsPath, copy))
        return {QStringLiteral("cannot copy ") + tsPath};
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Without -no-obsolete, lupdate would keep texts gone from the sources as old entries in the
    // copy, and the second comparison below would miss them. The folders come before -ts because
    // the names after it are taken as .ts files.
    lupdate.start(QStringLiteral(VELK_LUPDATE),
                  QStringList{QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-no-obsolete"), QStringLiteral("-silent")} +
                      folders + QStringList{QStringLiteral("-ts"), copy});
    // Covers a program that does not start, one still running after 60 seconds and one that
    // reports failure. Each comes back as a line of the result, so the calling test fails and
    // shows the output, error channel included.
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        return {QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAll())};
    const QSet<QString> before = sourceTexts(readTs(fileBytes(tsPath)));
    const QSet<QString> after = sourceTexts(readTs(fileBytes(copy)));
    QStringList stale;
    for (const QString& text : after - before)
        stale << QStringLiteral("not in the .ts file: ") + text;
    for (const QString& text : before - after)
        stale << QStringLiteral("no longer in the sources: ") + text;
    // A QSet has no fixed order. Sorting gives the same list on each run, with "no longer" ahead
    // of "not in", as staleTextsFound() expects.
    stale.sort();
    return stale;
}

// The end of the call whose argument list opens at open (the index of its
// "("), string and character literals skipped; -1 when it does not end.
qsizetype closingParen(const QString& code, qsizetype open) {
    // The bracket at open raises this to 1, and the call ends where it returns to 0. In "(a,
    // g(b))" the first ")" takes it from 2 to 1 and the second ends the call.
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Runs to the same kind of quote that opened the literal, so an apostrophe inside a
            // string does not end it and brackets inside are not counted.
            for (++i; i < code.size() && code[i] != c; ++i) {
                // Steps over the escaped character, so \" does not close the string.
                if (code[i] == QLatin1Char('\\'))
                    ++i;
            }
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// The string literals handed, unmarked, to a call that shows its text: a
// literal with a word in it, outside any translate(), tr() or marker.
QStringList unmarkedTexts(const QString& code) {
    // The match ends with the opening bracket, which is how the loop below finds it. A new
    // function that shows text must be added to this list to be checked.
    static const QRegularExpression shown(QStringLiteral(
        "\\b(setText|setWindowTitle|setPlaceholderText|setAccessibleName|"
        "setAccessibleDescription|setToolTip|setStatusTip|setWhatsThis|setTitle|addButton|"
        "showMessageBox|askInMessageBox|printText|printArgumentText|printParserText|printError|"
        "refusal|message|MessageBoxW|QAction)\\s*\\("));
    static const QRegularExpression marked(
        QStringLiteral("\\b(translate|tr|QT_TRANSLATE_NOOP|QT_TR_NOOP)\\s*\\("));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    // Two letters in a row make a word, so "%1, %2" passes as layout and needs no translation.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    // The search resumes just behind the bracket, so a listed call nested in another is examined
    // too, and a literal inside it is reported for both.
    for (auto it = shown.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch call = it.next();
        const qsizetype open = call.capturedEnd() - 1;
        const qsizetype close = closingParen(code, open);
        if (close < 0)
            continue;
        QString arguments = code.mid(open, close - open + 1);
        // What is marked is blanked, whatever it holds.
        for (auto m = marked.match(arguments); m.hasMatch(); m = marked.match(arguments)) {
            const qsizetype end = closingParen(arguments, m.capturedEnd() - 1);
            // A marked call that does not end is blanked to the end of the arguments.
            const qsizetype cut = end < 0 ? arguments.size() : end + 1;
            // The marker's name is blanked with its arguments, so the next match finds another one
            // and the loop ends. In tr("Title") + QLatin1String(" copy") only " copy" is left to
            // be found.
            arguments.replace(m.capturedStart(), cut - m.capturedStart(),
                              QString(cut - m.capturedStart(), QLatin1Char(' ')));
        }
        for (auto l = literal.globalMatch(arguments); l.hasNext();) {
            const QString text = l.next().captured(1);
            if (text.contains(word)) {
                // The line on which the call starts, which may be above that of the literal: the
                // line breaks before it, plus one.
                const qsizetype line = code.left(call.capturedStart()).count(QLatin1Char('\n')) + 1;
                // The name and the text go in with one arg() call, so a %1 inside the text is not
                // taken for a place to fill.
                found
                    << QStringLiteral("line %1: %2(\"%3\")").arg(line).arg(call.captured(1), text);
            }
        }
    }
    return found;
}

QStringList shippedTsFiles() {
    return QString::fromUtf8(VELK_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Both lupdate and the search for unmarked texts work from this list, so a source folder left out
// of it is covered by neither.
QStringList textFolders() {
    QStringList folders;
    for (const char* name : {"core", "res", "services", "cli", "ui", "app"})
        folders << QDir(QStringLiteral(VELK_SOURCE_DIR)).filePath(QLatin1String(name));
    return folders;
}

// The messages are joined on, not inserted with arg(), because they hold placeholders of their own
// that arg() would fill.
QString tsWith(const QString& messages) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"de_DE\" sourcelanguage=\"en\">\n"
                          "<context>\n<name>Messages</name>\n") +
           messages + QStringLiteral("</context>\n</TS>\n");
}

} // namespace

// The checks run twice: on the shipped files and sources, where they must find nothing, and on
// small made-up input, where they must find what was planted. A change to a check should keep both
// halves passing.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void shippedTranslationsAreComplete_data() {
        QTest::addColumn<QString>("ts");
        for (const QString& ts : shippedTsFiles())
            QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
    }
    void shippedTranslationsAreComplete() {
        QFETCH(QString, ts);
        const QList<TsMessage> messages = readTs(fileBytes(ts));
        // A well-formed file without messages has no faults either and would pass the check below.
        QVERIFY2(!messages.isEmpty(), qPrintable(ts));
        const QStringList faults = translationFaults(messages);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void translationFaultsFound_data() {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("fault");
        // A message of the English "Cannot read '%1': %2.", its translation's
        // attributes and text.
        const auto plain = [](const char* attributes, const char* translation) {
            // The reader turns &apos; back into an apostrophe. The attributes bring their own
            // leading blank, and the translation goes in as raw XML.
            return QStringLiteral("<message><source>Cannot read &apos;%1&apos;: %2.</source>") +
                   QStringLiteral("<translation") + QLatin1String(attributes) + QLatin1Char('>') +
                   QString::fromUtf8(translation) + QStringLiteral("</translation></message>\n");
        };
        // An empty fault stands for a message that must pass.
        QTest::newRow("finished") << plain("", "'%1': %2.") << "";
        QTest::newRow("unfinished")
            << plain(" type=\"unfinished\"", "'%1': %2.") << "is unfinished";
        QTest::newRow("vanished") << plain(" type=\"vanished\"", "'%1': %2.") << "is vanished";
        QTest::newRow("empty") << plain("", "") << "empty translation";
        QTest::newRow("%1 dropped") << plain("", "'': %2.") << "other placeholders";
        QTest::newRow("%3 added") << plain("", "'%1': %2 %3.") << "other placeholders";
        QTest::newRow("%2 twice") << plain("", "'%1': %2 %2.") << "other placeholders";
        // arg() fills the two numbered places and leaves %n alone, so it reaches the message as
        // written.
        const QString plural =
            QStringLiteral("<message numerus=\"yes\"><source>Found %n ROMS</source><translation>"
                           "<numerusform>%1</numerusform><numerusform>%2</numerusform>"
                           "</translation></message>\n");
        QTest::newRow("plural") << plural.arg(QStringLiteral("%n ROM"), QStringLiteral("%n ROMs"))
                                << "";
        QTest::newRow("%n dropped from a form")
            << plural.arg(QStringLiteral("%n ROM"), QStringLiteral("ROMs")) << "other placeholders";
        QTest::newRow("a form empty")
            << plural.arg(QStringLiteral("%n ROM"), QString()) << "empty translation";
    }
    void translationFaultsFound() {
        QFETCH(QString, messages);
        QFETCH(QString, fault);
        const QStringList faults = translationFaults(readTs(tsWith(messages).toUtf8()));
        // Exactly one fault is required, so a message reported twice for the same mistake fails as
        // well.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault),
                     qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Uses the same rows, one for each shipped file, and so the same "ts" column.
    void shippedTranslationsUpToDate_data() { shippedTranslationsAreComplete_data(); }
    void shippedTranslationsUpToDate() {
        QFETCH(QString, ts);
        const QStringList stale = staleTexts(ts, textFolders());
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    }

    // A text added to the sources, or one gone from them, is found.
    void staleTextsFound() {
        QTemporaryDir dir;
        const QString sources = dir.filePath(QStringLiteral("src"));
        QVERIFY(QDir().mkpath(sources));
        QFile code(QDir(sources).filePath(QStringLiteral("texts.cpp")));
        QVERIFY(code.open(QIODevice::WriteOnly));
        // "Kept" stands in both the source and the .ts file and must not be reported. "Added" is
        // missing from the .ts file, and "Gone" from the source.
        code.write("const char* a = QT_TRANSLATE_NOOP(\"Messages\", \"Kept\");\n"
                   "const char* b = QT_TRANSLATE_NOOP(\"Messages\", \"Added\");\n");
        // Closing writes out what is buffered, so lupdate, a separate process, sees the whole
        // file.
        code.close();
        const QString ts = dir.filePath(QStringLiteral("velk_de.ts"));
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tsWith(QStringLiteral(
                              "<message><source>Kept</source><translation>Behalten</translation>"
                              "</message>\n<message><source>Gone</source><translation>Fort"
                              "</translation></message>\n"))
                       .toUtf8());
        file.close();
        QCOMPARE(staleTexts(ts, {sources}),
                 QStringList({QStringLiteral("no longer in the sources: Messages|Gone"),
                              QStringLiteral("not in the .ts file: Messages|Added")}));
    }

    void noUnmarkedTexts() {
        QStringList found;
        for (const QString& folder : textFolders()) {
            for (QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                                 QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString path = it.next();
                // Each file is searched by itself, so the line numbers count within it. The path
                // put in front is relative to the source folder.
                for (const QString& text : unmarkedTexts(QString::fromUtf8(fileBytes(path))))
                    found << QDir(QStringLiteral(VELK_SOURCE_DIR)).relativeFilePath(path) +
                                 QLatin1Char(' ') + text;
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void unmarkedTextsFound_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("unmarked");
        QTest::newRow("literal") << "label->setText(QStringLiteral(\"Choose a folder\"));" << true;
        QTest::newRow("bare literal") << "showMessageBox(this, \"Gone\", caption);" << true;
        QTest::newRow("printed") << "printError(QStringLiteral(\"Cannot run in '%1'.\").arg(d));"
                                 << true;
        QTest::newRow("beside a marked one")
            << "setWindowTitle(tr(\"Title\") + QLatin1String(\" copy\"));" << true;
        QTest::newRow("translated")
            << "printError(QCoreApplication::translate(\"Messages\", \"Cannot run\"));" << false;
        // The argument is an identifier and not a literal, so nothing would be found even without
        // the blanking.
        QTest::newRow("one of the two places")
            << "setPlaceholderText(UiText::tr(UiText::FilterPlaceholder));" << false;
        QTest::newRow("no word") << "setText(QStringLiteral(\"%1, %2\").arg(a, b));" << false;
        // The text has a word in it but the call is not among those listed as showing text.
        QTest::newRow("not shown") << "setObjectName(QStringLiteral(\"goButton\"));" << false;
    }
    void unmarkedTextsFound() {
        QFETCH(QString, code);
        QFETCH(bool, unmarked);
        QCOMPARE(!unmarkedTexts(code).isEmpty(), unmarked);
    }
};

// Runs with a core application only, so these tests need no display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
