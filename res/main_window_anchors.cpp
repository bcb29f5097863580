#include "res/dialog_templates.h"

// The main window grown: the ROM list takes the extra width and height, the
// path fields the extra width; the buttons beside the fields and everything
// right of the list move with the right edge, the buttons and the status line
// below the list with the bottom.
const std::vector<unsigned>& mainWindowAnchors() {
    constexpr unsigned Stretch = AnchorLeft | AnchorRight | AnchorTop | AnchorBottom;
    constexpr unsigned Wide = AnchorLeft | AnchorRight | AnchorTop;
    constexpr unsigned WideBottom = AnchorLeft | AnchorRight | AnchorBottom;
    static const std::vector<unsigned> anchors{
        AnchorBottomRight, // "GO!"
        AnchorBottomRight, // "Cancel"
        AnchorTopLeft,     // label of the executable
        AnchorTopLeft,     // "Choose ROM image to play"
        Wide,              // executable field
        AnchorTopRight,    // "Choose executable"
        AnchorTopRight,    // "Sound"
        AnchorTopRight,    // "DSP "
        AnchorTopRight,    // "Fullscreen"
        AnchorTopRight,    // "Show FPS "
        AnchorTopRight,    // "Boot from bootrom"
        AnchorBottomRight, // "About"
        AnchorTopLeft,     // label "Choose ROM directory"
        Wide,              // ROM directory field
        AnchorTopRight,    // "Choose ROM directory"
        Stretch,           // ROM list
        AnchorTopLeft,     // "include zipped roms "
        WideBottom,        // status line
        AnchorTopLeft,     // "Rescan"
        AnchorTopRight,    // group "Command line options"
        AnchorTopRight,    // group "Sound options"
        AnchorTopRight,    // "Frequency"
        AnchorTopRight,    // Frequency selector
        AnchorTopRight,    // "Buffer Size"
        AnchorTopRight,    // Buffer Size selector
        AnchorTopRight,    // "Latency"
        AnchorTopRight,    // Latency selector
        AnchorTopLeft,     // label "Choose Eprom directory"
        Wide,              // EEPROM field
        AnchorTopRight,    // "Choose Eprom directory"
        AnchorTopLeft,     // label of the boot ROM
        Wide,              // boot ROM field
        AnchorTopRight,    // "Choose bootrom directory"
        AnchorBottomRight, // group "Controller Config"
        AnchorBottomRight, // "Configure Controllers"
        AnchorTopRight,    // group "Display"
        AnchorTopRight,    // "Width"
        AnchorTopRight,    // Width selector
        AnchorTopRight,    // "Height"
        AnchorTopRight,    // Height selector
        AnchorTopRight,    // "Settings per game"
    };
    return anchors;
}
