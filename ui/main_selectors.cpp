// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_selectors.h"

#include "core/emulator_settings.h"
#include "res/resource_ids.h"
#include "ui/texts.h"

namespace {

// The fields are filled by position, and id and key are both ints, so swapping them would still
// compile. The key's name is turned into its index here, once, as a table is built.
SettingsSelector row(int id, const char* key, std::size_t width, const char* listFile,
                     const char* warning) {
    return {id, settingsKeyIndex(key), width, listFile, warning};
}

// The pad rows differ in control and key alone; width, list file and warning are shared.
SettingsSelector pad(int id, const char* key) {
    return row(id, key, TextField<16>::width, "controls.lst", UiText::ListControls);
}

} // namespace

// Built on the first call and kept until exit, so the reference stays valid for callers that hold
// it.
const std::array<SettingsSelector, 5>& mainSelectors() {
    // Each warning names the file that is actually opened.
    static const std::array<SettingsSelector, 5> rows = {{
        row(ResId::Frequency, "sound_frequency", TextField<8>::width, "frequencys.lst",
            UiText::ListFrequency),
        row(ResId::BufferSize, "soundbuffer_size", TextField<8>::width, "snd_buffer_sizes.lst",
            UiText::ListBufferSize),
        row(ResId::Latency, "sound_latency", TextField<8>::width, "snd_latencys.lst",
            UiText::ListLatency),
        row(ResId::Width, "width", TextField<8>::width, "resolutionw.lst", UiText::ListWidth),
        row(ResId::Height, "height", TextField<8>::width, "resolutionh.lst", UiText::ListHeight),
    }};
    return rows;
}

// The count is part of the type: a row too many does not compile, but a row too few leaves a
// zeroed one at the end, with id 0 and null texts. Change the count here, at the table and in the
// header together with the rows.
const std::array<SettingsSelector, 19>& padSelectors() {
    // In fill order. The ids do not follow the labels: this table binds them.
    static const std::array<SettingsSelector, 19> rows = {{
        pad(ResId::PadUp, "joypad1_up"),       pad(ResId::PadDown, "joypad1_down"),
        pad(ResId::PadLeft, "joypad1_left"),   pad(ResId::PadRight, "joypad1_right"),
        pad(ResId::PadA, "joypad1_a"),         pad(ResId::PadB, "joypad1_b"),
        pad(ResId::PadC, "joypad1_c"),         pad(ResId::PadOption, "joypad1_option"),
        pad(ResId::PadPause, "joypad1_pause"), pad(ResId::Pad1, "joypad1_1"),
        pad(ResId::Pad2, "joypad1_2"),         pad(ResId::Pad3, "joypad1_3"),
        pad(ResId::Pad4, "joypad1_4"),         pad(ResId::Pad5, "joypad1_5"),
        pad(ResId::Pad6, "joypad1_6"),         pad(ResId::Pad7, "joypad1_7"),
        pad(ResId::Pad8, "joypad1_8"),         pad(ResId::Pad9, "joypad1_9"),
        pad(ResId::Pad0, "joypad1_0"),
    }};
    return rows;
}
