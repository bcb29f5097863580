// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_watch.h"
#include "platform_expect.h"
#include "ui/layer/choosers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Every chooser asked while installed is recorded and answered with answer.
class ChooserScript {
public:
    // An empty optional plays a user who cancels. The handler keeps this, so the script must stay
    // in place for as long as it is installed.
    explicit ChooserScript(std::optional<QString> answer) {
        setChooserHandler([this, answer](const ChooserRequest& r) {
            requests << r;
            return answer;
        });
    }
    // The handler is shared by the whole program. Left set, it would write to a destroyed script
    // and keep the real dialog from opening in later tests. For the same reason two scripts must
    // not be alive at once.
    ~ChooserScript() { setChooserHandler(nullptr); }

    // In the order asked. A call refused before it reaches the chooser leaves no entry, which
    // argumentLimits relies on.
    QList<ChooserRequest> requests;
};

namespace {

// A chooser's answer as one value to compare: the path, kNone for a cancel,
// or kRefused for a refusal (which must give its reason).
const QByteArray kNone("(nothing)");
const QByteArray kRefused("(refused)");
QByteArray answer(const ChooserAnswer& answer) {
    switch (answer.outcome) {
    case ChooserOutcome::Picked:
        return answer.path;
    case ChooserOutcome::Refused:
        return answer.reason.isEmpty() ? QByteArray("(refused without a reason)") : kRefused;
    case ChooserOutcome::Cancelled:
        break;
    }
    return kNone;
}

bool makeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Makes folder (and those above it) holding count empty files more.
bool fillFolder(const QString& folder, int count) {
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!makeFile(QDir(folder).filePath(QStringLiteral("game %1.jag").arg(i))))
            return false;
    }
    return true;
}

bool onWindows() {
    return QSysInfo::productType() == QLatin1String("windows");
}

// The file chooser's filters for programs and for all files, as the platform
// names them: on Linux and macOS a program has no extension to filter by, and
// "*.*" would hide every name without a dot.
QStringList programFilters() {
    return onWindows() ? QStringList{"executable file ( *.exe )", "All Files (*.*)"}
                       : QStringList{"executable file (*)", "All Files (*)"};
}
QString allFiles() {
    return onWindows() ? QStringLiteral("All Files (*.*)") : QStringLiteral("All Files (*)");
}

// The names the file dialog's list shows in its folder, once it has read it.
QStringList listedNames(QFileDialog& dialog, int expected) {
    // "listView" is the name Qt gives the list in its own dialog. A native dialog has no such
    // child, and the marker returned then makes the comparison fail with a clear reason.
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return {QStringLiteral("<no list>")};
    // The model is a tree of the file system, so rows are counted under the view's root index,
    // which is the folder shown, and not at the top.
    QAbstractItemModel* model = view->model();
    QStringList names;
    // The folder is read in the background; what was listed by then shows in a failure.
    if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == expected; }, 5000))
        names << QStringLiteral("<not all listed>");
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    // Sorted, so the view's own order does not matter. Capitals come before small letters, which
    // is why README is expected ahead of notes.txt.
    names.sort();
    return names;
}

} // namespace

class ChoosersTest : public QObject {
    Q_OBJECT

private:
    // A member, so the folder lasts through all the tests and is removed with the test object.
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // A home of our own, so that the desktop folder is ours to make and remove.
        qputenv("HOME", QFile::encodeName(home_.path()));
        // On Linux a file in the configuration folder can place the desktop elsewhere. Moving this
        // folder too keeps the user's own setting from leading out of the temporary home.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    }

    void argumentLimits_data() {
        QTest::addColumn<int>("extensionLength");
        QTest::addColumn<int>("descriptionLength");
        QTest::addColumn<int>("expected");
        QTest::newRow("both at their limits") << 10 << 100 << 1;
        QTest::newRow("extension too long") << 11 << 5 << 0;
        QTest::newRow("description too long") << 3 << 101 << 0;
    }
    void argumentLimits() {
        QFETCH(int, extensionLength);
        QFETCH(int, descriptionLength);
        QFETCH(int, expected);
        ChooserScript script(QStringLiteral("/roms/a.jag"));
        const ChooserAnswer out =
            chooseFile(nullptr, QStringLiteral("t"), QString(extensionLength, QLatin1Char('e')),
                       QString(descriptionLength, QLatin1Char('d')), 260);
        QCOMPARE(script.requests.size(), expected); // no dialog for refused arguments
        QCOMPARE(answer(out), expected ? nativePath("/roms/a.jag").toUtf8() : kRefused);
    }

    void fileChooserRequest() {
        ChooserScript script(QStringLiteral("/opt/vx/readme.txt"));
        const ChooserAnswer out =
            chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                       QStringLiteral("exe"), QStringLiteral("executable file"), 260);
        QCOMPARE(script.requests.size(), 1);
        const ChooserRequest& r = script.requests.first();
        QCOMPARE(r.kind, ChooserRequest::File);
        QCOMPARE(r.owner, nullptr);
        QCOMPARE(r.title, QStringLiteral("Choose emulator executable file (vx.exe)"));
        QCOMPARE(r.filters, programFilters());
        QCOMPARE(r.programs, !onWindows());
        // The emulator's folder, where vx.exe typed alone is found.
        QCOMPARE(r.startDirectory, QDir::currentPath());
        // A file of another type is returned as picked.
        QCOMPARE(answer(out), nativePath("/opt/vx/readme.txt").toUtf8());

        QVERIFY(chooseFile(nullptr, QStringLiteral("any"), QString(), QStringLiteral("unused"), 260)
                    .ok());
        QCOMPARE(script.requests.last().filters, QStringList{allFiles()});
        QVERIFY(!script.requests.last().programs);
        QVERIFY(chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"),
                           QStringLiteral("bootrom file"), 260)
                    .ok());
        QCOMPARE(script.requests.last().filters,
                 (QStringList{QStringLiteral("bootrom file ( *.rom )"), allFiles()}));
    }

    void startsOnTheDesktopOrAtHome() {
        if (!desktopFollowsHome())
            QSKIP("The desktop folder here is the user's own, which a test must not change.");
        const QString desktop = home_.filePath(QStringLiteral("Desktop"));
        {
            ChooserScript script(std::nullopt);
            QVERIFY(QDir().mkpath(desktop));
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"),
                       QStringLiteral("bootrom file"), 260);
            chooseFolder(nullptr, QStringLiteral("Choose rom directory"), 260);
            // The same script goes on without the desktop folder. The third request must start at
            // home, so the folder has to be looked up for each call and not remembered from the
            // first.
            QVERIFY(QDir(desktop).removeRecursively());
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"),
                       QStringLiteral("bootrom file"), 260);
            QCOMPARE(script.requests.size(), 3);
            QCOMPARE(script.requests[0].startDirectory, desktop);
            QCOMPARE(script.requests[1].startDirectory, desktop);
            QCOMPARE(script.requests[1].kind, ChooserRequest::Folder);
            QCOMPARE(script.requests[2].startDirectory, home_.path());
        }
    }

    void cancelGivesNothing() {
        ChooserScript script(std::nullopt);
        QCOMPARE(answer(chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("exe"),
                                   QStringLiteral("d"), 260)),
                 kNone);
        QCOMPARE(answer(chooseFolder(nullptr, QStringLiteral("Choose Eprom directory"), 260)),
                 kNone);
        // Both choosers did ask, so the empty answers come from the cancel and not from refused
        // arguments.
        QCOMPARE(script.requests.size(), 2);
    }

    void pathMustFitCapacity_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("259 bytes fit 260") << 259 << 1;
        QTest::newRow("260 bytes do not") << 260 << 0;
    }
    void pathMustFitCapacity() {
        QFETCH(int, length);
        QFETCH(int, expected);
        const QString path = QLatin1Char('/') + QString(length - 1, QLatin1Char('r'));
        ChooserScript script(path);
        const QByteArray fitted = expected ? nativePath(path).toUtf8() : kRefused;
        QCOMPARE(answer(chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("exe"),
                                   QStringLiteral("d"), 260)),
                 fitted);
        QCOMPARE(answer(chooseFolder(nullptr, QStringLiteral("t"), 260)), fitted);
    }

    // As the launcher holds file names: UTF-8 on Windows whatever its code
    // page, the file system's bytes (UTF-8 here) elsewhere.
    void pathComesAsFileSystemBytes() {
        // The name has one character of two UTF-8 bytes and two of three bytes, so a conversion
        // through a one-byte code page would show.
        const QString path = QString::fromUtf8("/roms/Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac");
        ChooserScript script(path);
        QCOMPARE(answer(chooseFolder(nullptr, QStringLiteral("t"), 260)),
                 nativePath(path).toUtf8());
    }

    void realFileDialog() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vx.exe"));
        // The file has to exist, because a dialog for existing files does not accept a name that
        // is not there.
        QFile touch(file);
        QVERIFY(touch.open(QIODevice::WriteOnly));
        touch.close();

        QString title, selectedFilter, directory;
        QStringList filters;
        // Mode and modality start with values other than those expected, so the test fails if the
        // lambda below never reaches the dialog.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        Qt::WindowModality modality = Qt::NonModal;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Some other modal window is closed, so that the blocked chooser can return and the
            // comparisons fail instead of the test hanging.
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            mode = dialog->fileMode();
            modality = dialog->windowModality();
            directory = dialog->directory().absolutePath();
            dialog->selectFile(file);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(
            answer(chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                              QStringLiteral("exe"), QStringLiteral("executable file"), 260)),
            nativePath(file).toUtf8());
        QCOMPARE(title, QStringLiteral("Choose emulator executable file (vx.exe)"));
        QCOMPARE(filters, programFilters());
        // Linux and macOS show the program type by its name alone: its "*" is no help.
        QCOMPARE(selectedFilter, onWindows() ? programFilters().first() : "executable file");
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(modality, Qt::ApplicationModal);
        // The emulator is looked for where the launcher works, elsewhere on the
        // desktop (which follows HOME only where the platform takes it from there).
        if (!onWindows())
            QCOMPARE(directory, QDir::currentPath());
        else if (desktopFollowsHome())
            QCOMPARE(directory, QDir(home_.path()).absolutePath());
    }

    // The real dialog in a folder of programs and other files: the program
    // type lists "vx" and "vx.exe" and no other file; all files lists them all.
    void realProgramChooserListsPrograms() {
        if (onWindows())
            QSKIP("Windows names its programs *.exe, and its filters say so.");
        QTemporaryDir dir;
        const auto make = [&](const QString& name, bool executable) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // Rights are set outright, so whether a file can be run depends on the flag alone and
            // not on the defaults for new files.
            QFileDevice::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
            if (executable)
                permissions |= QFile::ExeOwner;
            QVERIFY(file.setPermissions(permissions));
        };
        make(QStringLiteral("vx"), true);
        // "vx" counts as a program by its execute right and "vx.exe" by its name alone, while
        // README and notes.txt have neither. The folder stays listed under each filter, so that
        // the user can move into it.
        make(QStringLiteral("vx.exe"), false);
        make(QStringLiteral("README"), false);
        make(QStringLiteral("notes.txt"), false);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("roms")));
        const QString previous = QDir::currentPath();
        // The program chooser opens in the current folder, so the test moves there to have its own
        // files listed.
        QDir::setCurrent(dir.path());

        QStringList programs, all;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            // Three entries: roms, vx and vx.exe.
            programs = listedNames(*dialog, 3);
            // The user picks "All Files" from the filter box.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (types) {
                // Down moves from the first filter to the second, which is all files. Were the box
                // not found, the listing below would stay at three names and the test would fail.
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Down);
            }
            // The three from before, and now README and notes.txt as well.
            all = listedNames(*dialog, 5);
            dialog->reject();
        });
        QCOMPARE(
            answer(chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                              QStringLiteral("exe"), QStringLiteral("executable file"), 260)),
            kNone);
        // Set back before the lists are compared: a failed QCOMPARE returns at once, and later
        // tests would then run in a folder already removed.
        QDir::setCurrent(previous);
        QCOMPARE(programs, (QStringList{"roms", "vx", "vx.exe"}));
        QCOMPARE(all, (QStringList{"README", "notes.txt", "roms", "vx", "vx.exe"}));
    }

    // A chooser given the value its caller holds opens where that value is:
    // a folder that exists, a file's folder with the file selected; a value
    // that is not there leaves the usual start. "@TOP@" is the folder above
    // all of them.
    void startsWhereTheCurrentValueIs_data() {
        QTest::addColumn<bool>("folder"); // folder chooser, else file chooser
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("selected");
        QTest::newRow("folder") << true << "roms"
                                << "roms"
                                << "";
        QTest::newRow("folder missing") << true << "gone"
                                        << "@DEFAULT@"
                                        << "";
        QTest::newRow("no folder held") << true << ""
                                        << "@DEFAULT@"
                                        << "";
        QTest::newRow("file") << false << "boot/jagboot.rom"
                              << "boot"
                              << "boot/jagboot.rom";
        QTest::newRow("file missing, folder there") << false << "boot/other.rom"
                                                    << "boot"
                                                    << "";
        QTest::newRow("file and folder missing") << false << "gone/x.rom"
                                                 << "@DEFAULT@"
                                                 << "";
        // A folder too long to list opens in the one above it, itself (or
        // the file within it) selected there.
        QTest::newRow("folder too long to list") << true << "big"
                                                 << "@TOP@"
                                                 << "big";
        QTest::newRow("file in a folder too long to list") << false << "big/jagboot.rom"
                                                           << "@TOP@"
                                                           << "big/jagboot.rom";
        QTest::newRow("missing file in a folder too long to list") << false << "big/other.rom"
                                                                   << "@TOP@"
                                                                   << "big";
        QTest::newRow("a folder too long in another") << true << "big/bigger"
                                                      << "@TOP@"
                                                      << "big/bigger";
        QTest::newRow("folder just short enough") << true << "full"
                                                  << "full"
                                                  << "";
    }

    void startsWhereTheCurrentValueIs() {
        QFETCH(bool, folder);
        QFETCH(QString, current);
        QFETCH(QString, start);
        QFETCH(QString, selected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("roms")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("boot")));
        QFile rom(dir.filePath(QStringLiteral("boot/jagboot.rom")));
        QVERIFY(rom.open(QIODevice::WriteOnly));
        rom.close();
        // "big" and "big/bigger" one entry over the list's length, "full" at it.
        QVERIFY(fillFolder(dir.filePath(QStringLiteral("big/bigger")), kChooserListedEntries + 1));
        QVERIFY(fillFolder(dir.filePath(QStringLiteral("big")), kChooserListedEntries - 1));
        QVERIFY(makeFile(dir.filePath(QStringLiteral("big/jagboot.rom"))));
        QVERIFY(fillFolder(dir.filePath(QStringLiteral("full")), kChooserListedEntries));
        const auto placed = [&](const QString& relative) {
            return relative.isEmpty()                   ? QString()
                   : relative == QLatin1String("@TOP@") ? dir.path()
                                                        : dir.filePath(relative);
        };
        ChooserScript script(std::nullopt);
        if (folder) {
            chooseFolder(nullptr, QStringLiteral("t"), 260,
                         chooserStartFor(ChooserRequest::Folder, placed(current)));
            chooseFolder(nullptr, QStringLiteral("t"), 260);
        } else {
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"), QStringLiteral("d"),
                       260, chooserStartFor(ChooserRequest::File, placed(current)));
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"), QStringLiteral("d"),
                       260);
        }
        QCOMPARE(script.requests.size(), 2);
        // The second request, without a value, shows the usual start.
        const QString usual = script.requests[1].startDirectory;
        QCOMPARE(script.requests[0].startDirectory,
                 start == QLatin1String("@DEFAULT@") ? usual : placed(start));
        QCOMPARE(script.requests[0].selectedFile, placed(selected));
        QCOMPARE(script.requests[1].selectedFile, QString());
    }

    // The real dialog opens where the start says, with the held file or
    // folder selected or named there, and accepted as it opened it answers
    // the value held.
    void realDialogOpensAtTheValue_data() {
        QTest::addColumn<bool>("folder"); // folder chooser, else file chooser
        QTest::addColumn<int>("entries"); // empty files besides, in "boot"
        QTest::addColumn<QString>("opensIn");
        QTest::newRow("file") << false << 0 << "boot";
        QTest::newRow("file in a folder too long to list") << false << kChooserListedEntries << "";
        QTest::newRow("folder too long to list") << true << kChooserListedEntries << "";
    }

    void realDialogOpensAtTheValue() {
        QFETCH(bool, folder);
        QFETCH(int, entries);
        QFETCH(QString, opensIn);
        QTemporaryDir dir;
        QVERIFY(fillFolder(dir.filePath(QStringLiteral("boot")), entries));
        const QString file = dir.filePath(QStringLiteral("boot/jagboot.rom"));
        QVERIFY(makeFile(file));
        const QString held = folder ? dir.filePath(QStringLiteral("boot")) : file;
        QString directory;
        QStringList selected;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            directory = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            static_cast<QDialog*>(dialog)->accept();
        });
        const ChooserStart start =
            chooserStartFor(folder ? ChooserRequest::Folder : ChooserRequest::File, held);
        const ChooserAnswer out =
            folder ? chooseFolder(nullptr, QStringLiteral("Choose rom directory"), 260, start)
                   : chooseFile(nullptr, QStringLiteral("Choose bootrom file (i.e. jagboot.rom)"),
                                QStringLiteral("rom"), QStringLiteral("bootrom file"), 260, start);
        QCOMPARE(directory, opensIn.isEmpty() ? dir.path() : dir.filePath(opensIn));
        QCOMPARE(selected, QStringList{held});
        QCOMPARE(answer(out), nativePath(held).toUtf8());
    }

    // A chooser is first put where the last one was left, and reads that
    // folder whole: each is left where it opened, however far the user went.
    void realDialogIsLeftWhereItOpened() {
        QTemporaryDir dir;
        const QString opened = dir.filePath(QStringLiteral("opened"));
        const QString visited = dir.filePath(QStringLiteral("visited"));
        QVERIFY(QDir().mkpath(opened) && QDir().mkpath(visited));
        QString first;
        for (int i = 0; i < 2; ++i) {
            whenModalOpens([&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    if (first.isEmpty())
                        first = dialog->directory().absolutePath();
                    dialog->setDirectory(visited);
                }
                modal->close();
            });
            QCOMPARE(answer(chooseFolder(nullptr, QStringLiteral("t"), 260, {opened, {}})), kNone);
        }
        QCOMPARE(first, opened);
        const QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        QCOMPARE(qtSettings.value(QStringLiteral("FileDialog/lastVisited")).toString(),
                 QUrl::fromLocalFile(opened).toString());
    }

    void realFolderDialogCancelled() {
        QString title;
        // Not the mode expected, so a dialog that was never seen fails the comparison at the end.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog) {
                title = dialog->windowTitle();
                mode = dialog->fileMode();
            }
            // Closing is a cancel, so the chooser gives nothing. It is done for any modal window,
            // since the call below returns only when that window ends.
            modal->close();
        });
        QCOMPARE(answer(chooseFolder(nullptr, QStringLiteral("Choose rom directory"), 260)), kNone);
        QCOMPARE(title, QStringLiteral("Choose rom directory"));
        QCOMPARE(mode, QFileDialog::Directory);
    }
};

QTEST_MAIN(ChoosersTest)
#include "choosers_test.moc"
