#include "ui/main_selectors.h"

#include "res/resource_ids.h"

const std::array<MainSelector, 5>& mainSelectors() {
    // Each warning names the file that is actually opened.
    static const std::array<MainSelector, 5> rows = {{
        {ResId::Frequency, "frequencys.lst", &EmulatorSettings::sound_frequency,
         "Unable to open sample frequency list\n 'frequencys.lst'"},
        {ResId::BufferSize, "snd_buffer_sizes.lst", &EmulatorSettings::soundbuffer_size,
         "Unable to open sound buffer size list\n 'snd_buffer_sizes.lst'"},
        {ResId::Latency, "snd_latencys.lst", &EmulatorSettings::sound_latency,
         "Unable to open sound latencys list\n 'snd_latencys.lst'"},
        {ResId::Width, "resolutionw.lst", &EmulatorSettings::width,
         "Unable to open resolutionw list\n 'resolutionw.lst'"},
        {ResId::Height, "resolutionh.lst", &EmulatorSettings::height,
         "Unable to open resolutionh list\n 'resolutionh.lst'"},
    }};
    return rows;
}
