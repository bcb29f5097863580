// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows store: the user's key is read first and is the only one
// written; the machine-wide key, which earlier versions wrote, is still read,
// in its 64-bit and then its 32-bit view.
// Each test has keys of its own (store_sandbox.h).

#include "core/file_name.h"
#include "core/system_path_win.h"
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

// Puts a value where a hive's store is, seen through view (a KEY_WOW64 flag
// or none): "-" makes only the key, "empty" an empty text, "dword:N" a
// number, "expand:TEXT" a text with %variables%, anything else that text.
void putRaw(HKEY hive, const QString& what, REGSAM view = 0) {
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(hive, storeKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_WRITE | view, nullptr, &key, nullptr),
             LONG(ERROR_SUCCESS));
    LONG set = ERROR_SUCCESS;
    if (what.startsWith(QLatin1String("dword:"))) {
        const DWORD number = what.mid(6).toUInt();
        set = RegSetValueExW(key, L"exe_path", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                             sizeof number);
    } else if (what != QLatin1String("-")) {
        const bool expand = what.startsWith(QLatin1String("expand:"));
        const std::wstring text = what == QLatin1String("empty")
                                      ? std::wstring()
                                      : (expand ? what.mid(7) : what).toStdWString();
        set = RegSetValueExW(key, L"exe_path", 0, expand ? REG_EXPAND_SZ : REG_SZ,
                             reinterpret_cast<const BYTE*>(text.c_str()),
                             DWORD((text.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
    QCOMPARE(set, LONG(ERROR_SUCCESS));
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
    putRaw(HKEY_LOCAL_MACHINE, QStringLiteral("C:\\Old\\vx.exe"), KEY_WOW64_64KEY);

    QVERIFY(saveEmulatorLocation(fileNameBytes(path)).ok());

    QCOMPARE(rawValue(HKEY_CURRENT_USER), std::optional<QString>(path));
    QCOMPARE(rawValue(HKEY_LOCAL_MACHINE), std::optional<QString>("C:\\Old\\vx.exe"));
    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, LocationReadOutcome::Found);
    QCOMPARE(fileNameText(read.path), path);
}

void LocationStoreRegistryTest::readOrder_data() {
    // Per place: "" no key, else what putRaw makes of it.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("machine");   // its 64-bit view
    QTest::addColumn<QString>("machine32"); // its 32-bit view (WOW6432Node)
    QTest::addColumn<LocationReadOutcome>("outcome");
    QTest::addColumn<QString>("path");

    const auto found = LocationReadOutcome::Found;
    const auto none = LocationReadOutcome::ValueMissing;
    QTest::newRow("no key anywhere") << ""
                                     << ""
                                     << "" << LocationReadOutcome::StoreMissing << "";
    QTest::newRow("keys without the value") << "-"
                                            << "-"
                                            << "-" << none << "";
    QTest::newRow("user key without the value, no machine key") << "-"
                                                                << ""
                                                                << "" << none << "";
    QTest::newRow("machine value of an earlier install") << ""
                                                         << "C:\\VX\\vx.exe"
                                                         << "" << found << "C:\\VX\\vx.exe";
    QTest::newRow("machine value under an empty user key") << "-"
                                                           << "C:\\VX\\vx.exe"
                                                           << "" << found << "C:\\VX\\vx.exe";
    QTest::newRow("user value overrides the machine's")
        << "D:\\Mine\\vx.exe"
        << "C:\\VX\\vx.exe"
        << "E:\\Old\\vx.exe" << found << "D:\\Mine\\vx.exe";
    QTest::newRow("user value alone") << "D:\\Mine\\vx.exe"
                                      << ""
                                      << "" << found << "D:\\Mine\\vx.exe";
    // A 32-bit version wrote Software\VELK, which Windows keeps under WOW6432Node.
    QTest::newRow("32-bit machine value of an older version")
        << ""
        << ""
        << "E:\\Old\\vx.exe" << found << "E:\\Old\\vx.exe";
    QTest::newRow("64-bit machine value before the 32-bit one")
        << ""
        << "C:\\VX\\vx.exe"
        << "E:\\Old\\vx.exe" << found << "C:\\VX\\vx.exe";
    // Values that name nothing do not hide a good one further down.
    QTest::newRow("empty user value") << "empty"
                                      << "C:\\VX\\vx.exe"
                                      << "" << found << "C:\\VX\\vx.exe";
    QTest::newRow("number as the user value") << "dword:1"
                                              << "C:\\VX\\vx.exe"
                                              << "" << found << "C:\\VX\\vx.exe";
    QTest::newRow("empty values everywhere") << "empty"
                                             << "empty"
                                             << "empty" << none << "";
    QTest::newRow("value with variables")
        << "expand:%SystemDrive%\\VX\\vx.exe"
        << ""
        << "" << found << qEnvironmentVariable("SystemDrive") + "\\VX\\vx.exe";
}

void LocationStoreRegistryTest::readOrder() {
    QFETCH(QString, user);
    QFETCH(QString, machine);
    QFETCH(QString, machine32);
    QFETCH(LocationReadOutcome, outcome);
    QFETCH(QString, path);

    const auto place = [](HKEY hive, const QString& what, REGSAM view) {
        if (!what.isEmpty())
            putRaw(hive, what, view);
    };
    place(HKEY_CURRENT_USER, user, 0);
    place(HKEY_LOCAL_MACHINE, machine, KEY_WOW64_64KEY);
    place(HKEY_LOCAL_MACHINE, machine32, KEY_WOW64_32KEY);

    const LocationRead read = readEmulatorLocation();
    QCOMPARE(read.outcome, outcome);
    QCOMPARE(fileNameText(read.path), path);
}

// Without the parent key nothing can be saved; the machine's value still reads.
void LocationStoreRegistryTest::blockedParent() {
    putRaw(HKEY_LOCAL_MACHINE, QStringLiteral("C:\\VX\\vx.exe"), KEY_WOW64_64KEY);
    store_->block();
    const IoResult saved = saveEmulatorLocation("C:\\Mine\\vx.exe");
    QVERIFY(!saved);
    QCOMPARE(saved.reason(), systemFailure(ERROR_FILE_NOT_FOUND).reason());
    QCOMPARE(readEmulatorLocation().path, QByteArray("C:\\VX\\vx.exe"));
}

QTEST_GUILESS_MAIN(LocationStoreRegistryTest)
#include "location_store_registry_test.moc"
