#include "ui_fixture.h"

#include "platform_expect.h"
#include "res/resource_ids.h"
#include "services/location_store.h"
#include "standin.h"
#include "test_files.h"
#include "ui/layer/list_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

UiFixture::UiFixture()
    : previousDir_(QDir::currentPath()), store_(dir_.filePath(QStringLiteral("config"))) {
    QDir::setCurrent(dir_.path());
    setMessageBoxHandler([this](const MessageBoxRecord& record) {
        boxes << box(record.caption, record.text);
        boxOwners << record.owner;
    });
    setQuestionHandler([this](const MessageBoxRecord& record) {
        boxes << box(record.caption, record.text);
        boxOwners << record.owner;
        return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
    });
    setChooserHandler([this](const ChooserRequest& request) -> std::optional<QString> {
        chooserRequests << request;
        if (chooserAnswers.isEmpty())
            return std::nullopt;
        return chooserAnswers.takeFirst();
    });
}

UiFixture::~UiFixture() {
    setMessageBoxHandler(nullptr);
    setQuestionHandler(nullptr);
    setChooserHandler(nullptr);
    QDir::setCurrent(previousDir_);
}

QString UiFixture::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

void UiFixture::write(const QString& relative, const QByteArray& bytes) const {
    if (!writeBytes(path(relative), bytes))
        qFatal("cannot write fixture file %s", qPrintable(path(relative)));
}

QByteArray UiFixture::read(const QString& relative) const {
    return readBytes(path(relative));
}

bool UiFixture::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void UiFixture::writeConfig(const QByteArray& extraLines) const {
    // Every key set, so that a written file reads back the same.
    write(QStringLiteral("vx.ini"), completeConfig(romDir()) + extraLines);
}

void UiFixture::writeOptionLists() const {
    write(QStringLiteral("frequencys.lst"), "22050\n44100\n48000\n");
    write(QStringLiteral("snd_buffer_sizes.lst"), "1024\n2048\n4096\n");
    write(QStringLiteral("snd_latencys.lst"), "10\n20\n40\n");
    write(QStringLiteral("resolutionw.lst"), "320\n640\n800\n");
    write(QStringLiteral("resolutionh.lst"), "240\n480\n600\n");
    write(QStringLiteral("controls.lst"), "K1\nK2\nK3\n");
}

void UiFixture::addRoms(const QStringList& names) const {
    QDir().mkpath(path(QStringLiteral("roms")));
    for (const QString& name : names)
        write(QStringLiteral("roms/") + name, QByteArray());
}

QByteArray UiFixture::romDir() const {
    return QFile::encodeName(path(QStringLiteral("roms")));
}

QString UiFixture::standinRecord() const {
    const QString record = path(QStringLiteral("record"));
    qputenv("VELK_STANDIN_RECORD", QFile::encodeName(record));
    return record;
}

void UiFixture::blockLocationStore() const {
    store_.block();
}

QString box(const QString& caption, const QString& text) {
    return caption + QStringLiteral(" | ") + text;
}

QString noStoredEmulatorBox(const UiFixture& fx, bool storeExists) {
    // Windows' registry always exists: its box is an error.
    const bool error = storeExists || QSysInfo::productType() == QLatin1String("windows");
    return box(error ? QStringLiteral("Error") : QStringLiteral("NOTICE"),
               noStoredEmulatorText(fx.path(QStringLiteral("config"))));
}

QList<QByteArray> itemsOf(const ListBox& list) {
    QList<QByteArray> items;
    for (int i = 0; i < list.count(); ++i)
        items << list.text(i);
    return items;
}

void clickItem(ListBox& list, int index) {
    const QModelIndex item = list.model()->index(index, 0);
    list.scrollTo(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(item).center());
}

void doubleClickItem(ListBox& list, int index) {
    const QModelIndex item = list.model()->index(index, 0);
    list.scrollTo(item);
    QWidget* window = list.window();
    const QPoint at = list.viewport()->mapTo(window, list.visualRect(item).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void chooseStandin(UiFixture& fx, LauncherWindow& dlg) {
    fx.chooserAnswers << standinPath();
    dlg.button(ResId::ChooseExecutable)->click();
}

bool waitForRomScan(const LauncherWindow& dlg) {
    return QTest::qWaitFor([&dlg] { return !dlg.isScanningRoms(); }, 10000);
}

StartedWindow::StartedWindow(UiFixture& fx, const QByteArray& extraConfig) {
    QDir().mkdir(fx.path(QStringLiteral("VELKcfg")));
    fx.writeConfig(extraConfig);
    fx.writeOptionLists();
    fx.addRoms({QStringLiteral("one.jag"), QStringLiteral("two.jag"), QStringLiteral("three.zip")});
    if (saveEmulatorLocation("/opt/vx/vx.exe") != LocationSaveOutcome::Saved)
        qFatal("cannot store the emulator location");
    dlg = std::make_unique<LauncherWindow>(app.settings, app.state);
    dlg->show();
    if (!QTest::qWaitForWindowActive(dlg.get()))
        qFatal("main window not shown");
    if (!waitForRomScan(*dlg))
        qFatal("the ROM scan did not end");
    fx.boxes.clear();
    fx.boxOwners.clear();
}
