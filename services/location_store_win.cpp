#include "services/location_store.h"

#include <QFile>
#include <QString>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const wchar_t kParentKey[] = L"Software";
const wchar_t kStoreKey[] = L"Software\\VELK";
const wchar_t kValueName[] = L"exe_path";

} // namespace

LocationRead readEmulatorLocation() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kStoreKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {LocationReadOutcome::StoreMissing, {}};

    DWORD type = 0;
    DWORD size = 0;
    LocationRead result{LocationReadOutcome::ValueMissing, {}};
    if (RegQueryValueExW(key, kValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                             &size) == ERROR_SUCCESS) {
            // The text up to the first zero; whatever follows carries no meaning.
            result = {LocationReadOutcome::Found,
                      QFile::encodeName(QString::fromWCharArray(data.data()))};
        }
    }
    RegCloseKey(key);
    return result;
}

LocationSaveOutcome saveEmulatorLocation(QByteArrayView path) {
    HKEY parent = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kParentKey, 0, KEY_CREATE_SUB_KEY, &parent) !=
        ERROR_SUCCESS)
        return LocationSaveOutcome::StoreUnavailable;

    LocationSaveOutcome outcome = LocationSaveOutcome::WriteFailed;
    HKEY key = nullptr;
    wchar_t emptyClass[] = L"";
    if (RegCreateKeyExW(parent, L"VELK", 0, emptyClass, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key, nullptr) == ERROR_SUCCESS) {
        const std::wstring text = QFile::decodeName(path.toByteArray()).toStdWString();
        const DWORD bytes = DWORD((text.size() + 1) * sizeof(wchar_t));
        if (RegSetValueExW(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           bytes) == ERROR_SUCCESS)
            outcome = LocationSaveOutcome::Saved;
        RegCloseKey(key);
    }
    RegCloseKey(parent);
    return outcome;
}

QString locationUnreadableMessage() {
    return QStringLiteral(
        "Unable to get registry key software/VELK/exepath. Please select vx.exe manually");
}

QString locationUnreadableCaption() {
    return QStringLiteral("Error");
}

QString locationNotSavedMessage() {
    return QStringLiteral("Unable to save registry key 'software/VELK/exe_path'");
}
