// The Windows store: the user's key is read first and is the only one
// written; the machine-wide key, which earlier versions wrote, is still read.
// Each test has keys of its own (store_sandbox.h).

#include "core/file_name.h"
#include "services/location_store.h"
#include "store_sandbox.h"

#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(LocationReadOutcome)

namespace {

std::wstring storeKey() {
    return qEnvironmentVariable("VELK_REGISTRY_PARENT").toStdWString() + L"\\VELK";
}

// Puts the value (or, with no path, only the key) where a hive's store is.
void putRaw(HKEY hive, const std::optional<QString>& path) {
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(hive, storeKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_WRITE, nullptr, &key, nullptr),
             LONG(ERROR_SUCCESS));
    if (path) {
        const std::wstring text = path->toStdWString();
        QCOMPARE(RegSetValueExW(key, L"exe_path", 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(text.c_str()),
                                DWORD((text.size() + 1) * sizeof(wchar_t))),
                 LONG(ERROR_SUCCESS));
    }
    RegCloseKey(key);
}

// The hive's stored text, or nothing.
std::optional<QString> rawValue(HKEY hive) {
    wchar_t data[600] = {};
    DWORD size = sizeof(data) - sizeof(wchar_t);
    if (RegGetValueW(hive, storeKey().c_str(), L"exe_path", RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(data);
}

} // namespace

class LocationStoreRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedToUserKeyOnly_data();
    void savedToUserKeyOnly();
    void readOrder_data();
    void readOrder();
    void blockedParent();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<StoreSandbox> store_;
};

void LocationStoreRegistryTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<StoreSandbox>(dir_->path());
}

void LocationStoreRegistryTest::cleanup() {
    store_.reset();
    dir_.reset();
}

void LocationStoreRegistryTest::savedToUserKeyOnly_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringLiteral("C:\\Games\\VX\\vx.exe");
    // Outside every ANSI code page of Western Windows: kept whole in UTF-16.
    QTest::newRow("outside the code page") << QString::fromUtf8("C:\\ゲーム\\Café\\vx.exe");
}

void LocationStoreRegistryTest::savedToUserKeyOnly() {
    QFETCH(QString, path);
    putRaw(HKEY_LOCAL_MACHINE, QStringLiteral("C:\\Old\\vx.exe"));

    QCOMPARE(saveEmulatorLocation(fileNameBytes(path)), LocationSaveOutcome::Saved);

    QCOMPARE(rawValue(HKEY_CURRENT_USER), std::optional<QString>(path));
    QCOMPARE(rawValue(HKEY_LOCAL_MACHINE), std::optional<QString>("C:\\Old\\vx.exe"));
    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, LocationReadOutcome::Found);
    QCOMPARE(fileNameText(read.path), path);
}

void LocationStoreRegistryTest::readOrder_data() {
    // Per hive: "" no key, "-" the key without the value, else the value.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<LocationReadOutcome>("outcome");
    QTest::addColumn<QString>("path");

    const auto found = LocationReadOutcome::Found;
    QTest::newRow("neither key") << ""
                                 << "" << LocationReadOutcome::StoreMissing << "";
    QTest::newRow("keys without the value") << "-"
                                            << "-" << LocationReadOutcome::ValueMissing << "";
    QTest::newRow("user key without the value, no machine key")
        << "-"
        << "" << LocationReadOutcome::ValueMissing << "";
    QTest::newRow("machine value of an earlier install")
        << ""
        << "C:\\VX\\vx.exe" << found << "C:\\VX\\vx.exe";
    QTest::newRow("machine value under an empty user key")
        << "-"
        << "C:\\VX\\vx.exe" << found << "C:\\VX\\vx.exe";
    QTest::newRow("user value overrides the machine's")
        << "D:\\Mine\\vx.exe"
        << "C:\\VX\\vx.exe" << found << "D:\\Mine\\vx.exe";
    QTest::newRow("user value alone") << "D:\\Mine\\vx.exe"
                                      << "" << found << "D:\\Mine\\vx.exe";
}

void LocationStoreRegistryTest::readOrder() {
    QFETCH(QString, user);
    QFETCH(QString, machine);
    QFETCH(LocationReadOutcome, outcome);
    QFETCH(QString, path);

    const auto place = [](HKEY hive, const QString& what) {
        if (what == QLatin1String("-"))
            putRaw(hive, std::nullopt);
        else if (!what.isEmpty())
            putRaw(hive, what);
    };
    place(HKEY_CURRENT_USER, user);
    place(HKEY_LOCAL_MACHINE, machine);

    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, outcome);
    QCOMPARE(fileNameText(read.path), path);
}

// Without the parent key nothing can be saved; the machine's value still reads.
void LocationStoreRegistryTest::blockedParent() {
    putRaw(HKEY_LOCAL_MACHINE, QStringLiteral("C:\\VX\\vx.exe"));
    store_->block();
    QCOMPARE(saveEmulatorLocation("C:\\Mine\\vx.exe"), LocationSaveOutcome::StoreUnavailable);
    QCOMPARE(readEmulatorLocation().path, QByteArray("C:\\VX\\vx.exe"));
}

QTEST_GUILESS_MAIN(LocationStoreRegistryTest)
#include "location_store_registry_test.moc"
