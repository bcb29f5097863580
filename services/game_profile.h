#pragma once

#include "core/emulator_settings.h"
#include "core/io_result.h"
#include "core/launcher_state.h"

#include <QByteArray>
#include <QByteArrayView>

// The profile path of a ROM list entry: the settings directory "VELKcfg", the
// platform's separator, the entry less its last four characters, then ".pti".
QByteArray profilePathForEntry(QByteArrayView entry);

// Reads state.profile_path over the settings and derives the four check-box
// flags from the values now held. A profile that is not there answers
// isMissing(); one that is there but cannot be read changes no setting.
IoResult readGameProfile(EmulatorSettings& settings, LauncherState& state);

// Writes the settings to state.profile_path; once written, they are the
// profile's base (state.profileBase).
IoResult writeGameProfile(const EmulatorSettings& settings, LauncherState& state);

// The texts for a profile that cannot be read or written, with the reason.
QString profileUnreadableMessage(const QByteArray& profilePath, const IoResult& result);
QString profileNotWrittenMessage(const QByteArray& profilePath, const IoResult& result);
