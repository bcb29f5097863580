// The demo of the run command: prepared by the same script, started in its
// scratch copy, a ROM picked and GO! pressed, with the recording stand-in as
// the emulator.

#include "ui_fixture.h"

#include "core/emulator_ini.h"
#include "core/emulator_settings.h"
#include "core/option_list.h"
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
    if (!script.waitForFinished(30000))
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
        QCOMPARE(readEmulatorIni(settings, kExample + '/' + file), 1);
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
            OptionListTable table;
            int count = 0;
            QCOMPARE(readOptionList(table, kExample + '/' + feed.list, count), 1);
            QStringList entries;
            for (int e = 0; e < count; ++e)
                entries << QString::fromLatin1(table.entry(e));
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
    const QString record = fx.path("record");
    qputenv("VELK_STANDIN_RECORD", QFile::encodeName(record));
    QCOMPARE(prepareDemo(fx.path(demoName)), 0);
    DemoPlace place(fx.path(demoName));

    LauncherApp app;
    LauncherWindow dlg(app.settings, app.state, app.optionLists);
    dlg.initDialog();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));

    QCOMPARE(fx.boxes, QStringList());
    ListBox& roms = *dlg.listBox(ResId::RomList);
    QCOMPARE(itemsOf(roms), QList<QByteArray>({"Asteroid Miner.jag", "CAVERN.JAG",
                                               "comet_chase.jag", "pixel_garden.jag"}));
    QCOMPARE(dlg.itemText(ResId::StatusLine), QString("Found 4 ROMS"));
    const QByteArray romDir = QFile::encodeName(place.copy) + "/roms";
    QCOMPARE(dlg.itemText(ResId::RomDirField).toUtf8(), romDir);
    for (int id :
         {ResId::Frequency, ResId::BufferSize, ResId::Latency, ResId::Width, ResId::Height}) {
        QVERIFY2(dlg.selector(id)->curSel() >= 0, qPrintable(QString::number(id)));
    }

    // The game with a profile: it loads over vx.ini and turns on two boxes.
    clickItem(roms, 0);
    QCOMPARE(fx.boxes,
             QStringList({box("Loading game specific INI", "VELKcfg/Asteroid Miner.pti")}));
    QTest::mouseClick(dlg.button(ResId::Go), Qt::LeftButton);

    const StandinRecord started = waitForStandinRecord(record);
    QVERIFY(started.found);
    QCOMPARE(started.arguments,
             QStringList({"Asteroid Miner.jag", "-sound", "-fullscreen", "-showfps"}));
    QCOMPARE(started.workingDirectory, QFileInfo(place.copy).canonicalFilePath());
    QVERIFY(started.iniPresent);
    QCOMPARE(iniValue(started.ini, "ROMpath"), romDir);
    QCOMPARE(iniValue(started.ini, "width"), QByteArray("800"));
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
    QCOMPARE(QFile::decodeName(stored.path), standinPath());
}

void DemoTest::neverEmptiesAFolderItDidNotMake() {
    UiFixture fx;
    fx.write("mine/notes.txt", "keep me");
    QString errors;
    QVERIFY(prepareDemo(fx.path("mine"), &errors) != 0);
    QVERIFY2(errors.contains("not a demo directory"), qPrintable(errors));
    QCOMPARE(fx.read("mine/notes.txt"), QByteArray("keep me"));
}

QTEST_MAIN(DemoTest)
#include "demo_test.moc"
