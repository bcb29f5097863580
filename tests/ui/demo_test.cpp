// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo of the run command: prepared by the same script, started in its
// scratch copy, a ROM picked and GO! pressed, with the recording stand-in as
// the emulator.

#include "ui_fixture.h"

#include "core/emulator_ini.h"
#include "core/emulator_settings.h"
#include "core/option_list.h"
#include "modal_watch.h"
#include "process_end.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "standin.h"
#include "store_sandbox.h"
#include "test_files.h"
#include "ui/layer/list_box.h"
#include "ui/layer/selector.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

namespace {

const QString kExample = QStringLiteral(VELK_SOURCE_DIR "/examples/emulator");

// Runs the run command's preparation; returns its exit status.
int prepareDemo(const QString& demoDir, QString* errors = nullptr) {
    QProcess script;
    script.start(
        QStringLiteral("bash"),
        {QStringLiteral(VELK_SOURCE_DIR "/scripts/prepare_demo.sh"), demoDir, standinPath()});
    if (!waitForEnd(script, 30000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(script.readAllStandardError());
    return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
}

// Every file below dir by relative path, with its bytes.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(dir).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// The demo as the run command leaves it: current directory in the copy and
// the demo's own settings store in use, until the test ends.
struct DemoPlace {
    explicit DemoPlace(const QString& demoDir)
        : copy(demoDir + QStringLiteral("/emulator")), store(demoDir + QStringLiteral("/config")) {
        QDir::setCurrent(copy);
    }
    QString copy;
    StoreSandbox store;
};

} // namespace

class DemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exampleIsCompleteAndFitsItsFields();
    void startsFilledWithoutBoxAndLaunchesPickedRom_data();
    void startsFilledWithoutBoxAndLaunchesPickedRom();
    void preparingAgainStartsAfresh();
    void neverEmptiesAFolderItDidNotMake();
    void startedElsewhere_data();
    void startedElsewhere();
};

void DemoTest::initTestCase() {
    // Only there can the demo's settings store be kept apart from the user's.
    const QString os = QSysInfo::productType();
    if (os == QLatin1String("macos") || os == QLatin1String("windows"))
        QSKIP("The demo runs on Linux and other XDG systems only.");
}

void DemoTest::exampleIsCompleteAndFitsItsFields() {
    // Every key of vx.ini and of the profile set, each value whole with its
    // line end (a value cut to its field would have lost it), and every value
    // a selector shows one of its list's entries.
    const QStringList files{"vx.ini", "VELKcfg/Asteroid Miner.pti"};
    for (const QString& file : files) {
        EmulatorSettings settings;
        QVERIFY(readEmulatorIni(settings, kExample + '/' + file));
        for (int i = 0; i < kSettingsKeyCount; ++i) {
            const QByteArray value = settingsValue(settings, i);
            QVERIFY2(value.size() > 1 && value.endsWith('\n'),
                     qPrintable(file + ": " + settingsKeys()[i].name));
        }

        const struct {
            const char* list;
            int first, last; // key indexes the list feeds
        } feeds[] = {{"frequencys.lst", 12, 12},   {"snd_buffer_sizes.lst", 13, 13},
                     {"snd_latencys.lst", 14, 14}, {"resolutionw.lst", 8, 8},
                     {"resolutionh.lst", 9, 9},    {"controls.lst", 15, 35}};
        for (const auto& feed : feeds) {
            const OptionList list = readOptionList(kExample + '/' + feed.list);
            QVERIFY(list.read.ok());
            QStringList entries;
            for (const QByteArray& entry : list.entries)
                entries << QString::fromLatin1(entry);
            for (int i = feed.first; i <= feed.last; ++i) {
                QVERIFY2(entries.contains(QString::fromLatin1(settingsValue(settings, i))),
                         qPrintable(file + ": " + settingsKeys()[i].name));
            }
        }
    }
}

void DemoTest::startsFilledWithoutBoxAndLaunchesPickedRom_data() {
    QTest::addColumn<QString>("demoName");
    QTest::newRow("plain path") << "demo";
    // A clone below "My Projects": the paths keep their blanks.
    QTest::newRow("path with a blank") << "my demo";
}

void DemoTest::startsFilledWithoutBoxAndLaunchesPickedRom() {
    QFETCH(QString, demoName);
    const QMap<QString, QByteArray> example = snapshot(kExample);
    QVERIFY(example.contains("vx.ini"));
    UiFixture fx;
    const QString record = fx.standinRecord();
    QCOMPARE(prepareDemo(fx.path(demoName)), 0);
    DemoPlace place(fx.path(demoName));

    LauncherApp app;
    LauncherWindow dlg(app.session);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(waitForRomScan(dlg));

    QCOMPARE(fx.boxes, QStringList());
    ListBox& roms = *dlg.listBox(ResId::RomList);
    QCOMPARE(itemsOf(roms), QList<QByteArray>({"Asteroid Miner.jag", "CAVERN.JAG",
                                               "comet_chase.jag", "pixel_garden.jag"}));
    QCOMPARE(dlg.text(ResId::StatusLine), QString("Found 4 ROMS"));
    const QByteArray romDir = QFile::encodeName(place.copy) + "/roms";
    QCOMPARE(dlg.text(ResId::RomDirField).toUtf8(), romDir);
    for (int id :
         {ResId::Frequency, ResId::BufferSize, ResId::Latency, ResId::Width, ResId::Height}) {
        QVERIFY2(dlg.selector(id)->currentRow() >= 0, qPrintable(QString::number(id)));
    }

    // The game with a profile: it loads over vx.ini and turns on two boxes.
    clickItem(roms, 0);
    QCOMPARE(fx.boxes,
             QStringList({box("Loading game specific INI", "VELKcfg/Asteroid Miner.pti")}));
    QTest::mouseClick(dlg.button(ResId::Go), Qt::LeftButton);
    QVERIFY(waitForGo(dlg));

    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments,
             QStringList({"Asteroid Miner.jag", "-sound", "-fullscreen", "-showfps"}));
    QCOMPARE(started.workingDirectory, QFileInfo(place.copy).canonicalFilePath());
    QVERIFY(started.iniPresent);
    QCOMPARE(configValue(started.ini, "ROMpath"), romDir);
    QCOMPARE(configValue(started.ini, "width"), QByteArray("800"));
    QCOMPARE(fx.boxes.size(), 1);

    QCOMPARE(snapshot(kExample), example);
}

void DemoTest::preparingAgainStartsAfresh() {
    UiFixture fx;
    const QString demo = fx.path("demo");
    QCOMPARE(prepareDemo(demo), 0);
    const QMap<QString, QByteArray> prepared = snapshot(demo);
    // What a session leaves behind: a backup, a rewritten vx.ini, a new profile.
    fx.write("demo/emulator/vx.ini.BAK", "old");
    fx.write("demo/emulator/vx.ini", "sound\t\t\t0\n");
    fx.write("demo/emulator/VELKcfg/CAVERN.pti", "width\t\t\t320\n");

    QCOMPARE(prepareDemo(demo), 0);

    QCOMPARE(snapshot(demo), prepared);
    DemoPlace place(demo);
    const LocationRead stored = readEmulatorLocation();
    QCOMPARE(stored.outcome, LocationReadOutcome::Found);
    // The stand-in sits in the emulator's folder as "vx", a link to the built one.
    QCOMPARE(QFile::decodeName(stored.path), place.copy + QStringLiteral("/vx"));
    QCOMPARE(QFileInfo(place.copy + QStringLiteral("/vx")).canonicalFilePath(),
             QFileInfo(standinPath()).canonicalFilePath());
}

void DemoTest::neverEmptiesAFolderItDidNotMake() {
    UiFixture fx;
    fx.write("mine/notes.txt", "keep me");
    QString errors;
    QVERIFY(prepareDemo(fx.path("mine"), &errors) != 0);
    QVERIFY2(errors.contains("not a demo directory"), qPrintable(errors));
    QCOMPARE(fx.read("mine/notes.txt"), QByteArray("keep me"));
}

// The launcher started from a desktop menu: in the empty home folder of a
// new user, with the demo's emulator stored or nothing stored at all.
void DemoTest::startedElsewhere_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("questionAnswers");    // y: choose a folder, n: cancel
    QTest::addColumn<QStringList>("chooserAnswers"); // "": cancel
    QTest::addColumn<QStringList>("boxes");          // "question" for the first-start question
    QTest::addColumn<QString>("stored");             // the emulator stored at the end
    QTest::addColumn<bool>("filled");                // the window shows the demo's ROMs
    QTest::addColumn<QString>("held");               // the emulator the window shows

    const QString question = QStringLiteral("question");
    const QString demoVx = QStringLiteral("@COPY@/vx");
    QTest::newRow("stored emulator")
        << ""
        << "" << QStringList() << QStringList() << demoVx << true << demoVx;
    QTest::newRow("first start, demo folder chosen")
        << "forget"
        << "y" << QStringList{"@COPY@"} << QStringList{question} << demoVx << true << demoVx;
    // A cancel at the question ends the launcher: no window, nothing made.
    QTest::newRow("first start, cancelled")
        << "forget"
        << "n" << QStringList() << QStringList{question} << "" << false << "";
    QTest::newRow("first start, folder without vx.ini refused")
        << "forget"
        << "yn" << QStringList{"@HOME@"}
        << QStringList{question,
                       box("Warning", "'@HOME@' holds no 'vx.ini': it is not the emulator's "
                                      "folder.\nChoose the folder that holds vx.ini."),
                       question}
        << "" << false << "";
    QTest::newRow("first start, folder chooser cancelled")
        << "forget"
        << "yn" << QStringList{""} << QStringList{question, question} << "" << false << "";
    // No vx beside vx.ini: the user picks the emulator, the window starts filled.
    QTest::newRow("first start, emulator picked")
        << "forget, no vx"
        << "y" << QStringList{"@COPY@", "@COPY@/bin/emulator"} << QStringList{question}
        << "@COPY@/bin/emulator" << true << "@COPY@/bin/emulator";
    QTest::newRow("first start, emulator not picked")
        << "forget, no vx"
        << "y" << QStringList{"@COPY@", ""}
        << QStringList{question,
                       box("NOTICE", "Unable to get settings file @STORE@. Please select vx.exe "
                                     "manually")}
        << "" << true << "";
    // The emulator picked at the first start is held for the run when it
    // cannot be stored: told, not asked for again, not replaced by the one
    // beside vx.ini. (The window's place cannot be kept at its close either.)
    QTest::newRow("first start, emulator picked, store blocked")
        << "forget, no vx, store blocked"
        << "y" << QStringList{"@COPY@", "@COPY@/bin/emulator"}
        << QStringList{question,
                       box("ERROR", "Unable to save settings file '@STORE@' (Not a directory)"),
                       box("ERROR", "Unable to save settings file '@STORE@' (Not a directory)")}
        << "" << true << "@COPY@/bin/emulator";
    // The stored emulator's folder lost its vx.ini: asked again.
    QTest::newRow("stored folder without vx.ini")
        << "no vx.ini"
        << "n" << QStringList() << QStringList{question} << demoVx << false << "";
}

void DemoTest::startedElsewhere() {
    QFETCH(QString, setup);
    QFETCH(QString, questionAnswers);
    QFETCH(QStringList, chooserAnswers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, stored);
    QFETCH(bool, filled);
    QFETCH(QString, held);
    UiFixture fx;
    QCOMPARE(prepareDemo(fx.path("demo")), 0);
    const QString copy = fx.path("demo/emulator");
    const QString home = fx.path("home");
    const QString store = fx.path("demo/config/VELK/VELK.conf");
    QVERIFY(QDir().mkpath(home));
    if (setup.contains("forget"))
        QVERIFY(QFile::remove(store));
    if (setup.contains("no vx")) {
        QVERIFY(QFile::remove(copy + "/vx"));
        fx.write("demo/emulator/bin/emulator", "");
        QVERIFY(QFile::setPermissions(copy + "/bin/emulator",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    if (setup == "no vx.ini")
        QVERIFY(QFile::remove(copy + "/vx.ini"));
    const auto placed = [&](QString text) {
        return text.replace("@COPY@", copy).replace("@HOME@", home).replace("@STORE@", store);
    };
    for (const QChar answer : questionAnswers)
        fx.questionAnswers << (answer == 'y');
    for (const QString& answer : chooserAnswers)
        fx.chooserAnswers << (answer.isEmpty() ? std::optional<QString>() : placed(answer));
    DemoPlace place(fx.path("demo"));
    if (setup.contains("store blocked"))
        place.store.block();
    QDir::setCurrent(home);

    QList<QByteArray> roms;
    bool windowShown = false;
    QString shownEmulator;
    // Every start ends in the main window, the only modal the fixture lets open.
    whenModalOpens([&](QWidget* modal) {
        auto* dlg = qobject_cast<LauncherWindow*>(modal);
        if (!dlg) {
            closeModal(modal);
            QFAIL("the modal window that opened is not the main window");
        }
        windowShown = true;
        if (!waitForRomScan(*dlg))
            qWarning("the ROM scan did not end");
        roms = itemsOf(*dlg->listBox(ResId::RomList));
        shownEmulator = dlg->text(ResId::ExePathField);
        dlg->button(ResId::Cancel)->click();
    });
    LauncherApp app;
    app.runWindow();
    // A start that ends without its window leaves the watch waiting.
    cancelModalWatches();

    QStringList shown = fx.boxes;
    for (QString& text : shown) {
        if (text.startsWith("VELK | ")) {
            QVERIFY2(text.contains("emulator's folder") && text.contains("vx.ini"),
                     qPrintable(text));
            text = QStringLiteral("question");
        }
    }
    QStringList expected;
    for (const QString& text : boxes)
        expected << placed(text);
    QCOMPARE(shown.join("\n"), expected.join("\n"));
    const LocationRead location = readEmulatorLocation();
    QCOMPARE(QFile::decodeName(location.path), placed(stored));
    QCOMPARE(roms.isEmpty(), !filled);
    QCOMPARE(shownEmulator, placed(held));
    // The window opens on the emulator's folder, or not at all.
    QCOMPARE(windowShown, filled);
    QCOMPARE(QDir::currentPath(), filled ? copy : home);
    if (filled)
        QCOMPARE(roms.size(), 4);
    // Nothing was made in the folder the launcher was started in.
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    if (fx.chooserRequests.size() > 1) {
        // The emulator is looked for in its folder, now the current one.
        const ChooserRequest& pick = fx.chooserRequests[1];
        QCOMPARE(pick.kind, ChooserRequest::File);
        QCOMPARE(pick.startDirectory, copy);
    }
}

QTEST_MAIN(DemoTest)
#include "demo_test.moc"
