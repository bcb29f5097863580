// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_selectors.h"

#include "res/resource_ids.h"
#include "ui/texts.h"

const std::array<MainSelector, 5>& mainSelectors() {
    // Each warning names the file that is actually opened.
    static const std::array<MainSelector, 5> rows = {{
        {ResId::Frequency, "frequencys.lst", &EmulatorSettings::sound_frequency,
         UiText::ListFrequency},
        {ResId::BufferSize, "snd_buffer_sizes.lst", &EmulatorSettings::soundbuffer_size,
         UiText::ListBufferSize},
        {ResId::Latency, "snd_latencys.lst", &EmulatorSettings::sound_latency, UiText::ListLatency},
        {ResId::Width, "resolutionw.lst", &EmulatorSettings::width, UiText::ListWidth},
        {ResId::Height, "resolutionh.lst", &EmulatorSettings::height, UiText::ListHeight},
    }};
    return rows;
}
