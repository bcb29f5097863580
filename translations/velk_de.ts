<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>A launcher for the VX emulator. Without arguments it opens its window; it
works in the emulator&apos;s folder, the one that holds vx.ini. Started elsewhere,
it goes to the folder of the emulator it remembers, and asks for that folder
at the very first start.

--launch NAME starts one game without a window, as selecting it in the ROM
list and pressing GO! would: the game&apos;s profile in VELKcfg is loaded and
saved, Sound, Fullscreen, Boot from bootrom and Show FPS follow the settings
then held, and the profile and vx.ini are written before the emulator starts.
NAME is a file name in the ROM directory that vx.ini names, with or without
its .jag or .zip, or a path to a ROM image in that directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;velk --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in DIR, the emulator&apos;s folder, as if started there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the game NAME without a window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --launch: start with the DSP on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one -C DIR at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one --launch NAME at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dsp goes with --launch NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot run in &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: velk [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do without --launch NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Run velk in the emulator&apos;s folder, the one that holds vx.ini, or name it with -C DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The argument &apos;%1&apos; holds a double quote, which no Windows name does: a backslash before a closing quote keeps the quote in the argument. End a folder without its backslash (&quot;C:\Games\VX&quot;) or double it (&quot;C:\Games\VX\\&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0  the emulator was started
  2  the command line was not understood
  3  vx.ini cannot be read in the emulator&apos;s folder
  4  no emulator executable is stored (choose it once in the window)
  5  NAME is not a ROM image in the ROM directory
  6  vx.ini could not be written; the emulator was not started
  7  the emulator could not be started
  8  the window needs a display and none can be reached (--launch needs none)
  9  the window&apos;s library cannot be loaded (--launch needs none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, which the launcher does not follow for its own files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any settings file holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is saved as UTF-16, which the emulator cannot read; save it as UTF-8 or ANSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no emulator executable has been chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program that waits for the emulator said nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot enter the folder &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and no &apos;wine&apos; was found to run it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and &apos;wine&apos; failed too: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cmd, which runs a batch file, would read the %1 of &apos;%2&apos; as part of a command; choose the emulator&apos;s program (vx.exe) to start this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shortcut names no program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program the shortcut names, &apos;%1&apos;, does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder&apos;s path is longer than the %1 characters Windows allows a working folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too long to be a launch record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get settings file %1. Please select vx.exe manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save settings file &apos;%1&apos; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to get registry key software/VELK/exepath. Please select vx.exe manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save registry key &apos;software/VELK/exe_path&apos; (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write-protected; it was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the settings in &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>process %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n second.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n seconds.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> The emulator was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &apos;%1&apos; was not opened; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings shown stay the shared ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings shown stay those of &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The ROM directory was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Found %n ROMS</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos;... (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos; in &apos;%1&apos;... (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;vx.ini&apos;: %1. What changed in it since it was last read is not taken in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It was not written over; the emulator was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. What changed in &apos;vx.ini&apos; since the last launch is not taken in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2. The emulator was not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no longer in &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s code page cannot spell &apos;%1&apos;, and its volume keeps no short name for it: an emulator built for that code page cannot open it (a Unicode one can, so it was started all the same).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played once</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, last on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; changed and cannot be read now: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy &apos;vx.ini&apos; to &apos;vx.ini.BAK&apos;: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator velk remembers is gone: its folder &apos;%1&apos; no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file may be damaged: restore it from &apos;%1.BAK&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It is kept as it is; the settings already held stay in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must select rom image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select emulator executable file and a rom image first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 in &apos;%3&apos;: give the whole file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No ROM image &apos;%1&apos; in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: it cannot be listed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The closest names: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No emulator executable has been chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the earlier settings in &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROM directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eprom directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound timers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound buffer size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the earlier settings in &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velk: the window cannot open: its library &apos;%1&apos; cannot be loaded (%2). Install velk again; &apos;velk --launch NAME&apos; starts a game without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator&apos;s output could not be kept in &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s run could not be added to &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator %1 at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emulator %1 after %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> It wrote: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (all of it in &apos;%1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be a play history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too long to be a settings history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is of another version than velk %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;About VELK...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galedrift Front-End version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A launcher for VX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>About VELK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select emulator executable file &quot;vx.exe&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose ROM image to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose executable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show FPS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose ROM directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>include zipped roms </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command line options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose bootrom (only choose if you have a Jaguar boot rom image)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose bootrom directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What bringing it back changes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to &amp;shared settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy from another &amp;game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy its settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading game specific INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved INI found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings directory &apos;VELKcfg&apos; not found...
It will be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open sample frequency list
 &apos;frequencys.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open sound buffer size list
 &apos;snd_buffer_sizes.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open sound latencys list
 &apos;snd_latencys.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open resolutionw list
 &apos;resolutionw.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open resolutionh list
 &apos;resolutionh.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open controler list
 &apos;controls.lst&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELK works in the emulator&apos;s folder, the one that holds vx.ini, and does not know yet where that is.
The folder it was started in holds no vx.ini.

Choose the emulator&apos;s folder now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no &apos;vx.ini&apos;: it is not the emulator&apos;s folder.
Choose the folder that holds vx.ini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning &apos;%1&apos;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer; still waiting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: type words of a name (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the ROM list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; &apos;%2&apos; is picked, hidden by the filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a line break, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends in a blank or tab, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds characters that &apos;vx.ini&apos; cannot store in this system&apos;s code page. Nothing was changed; choose or rename another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose emulator executable file (vx.exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose rom directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose bootrom file (i.e. jagboot.rom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>executable file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bootrom file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long: its path takes %2 bytes, and at most %3 can be stored. Nothing was changed; choose or rename another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file type &apos;%1&apos; is too long for the chooser: at most 10 characters for the extension and 100 for its description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the emulator&apos;s folder (it holds vx.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &amp;history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier settings of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a game in the ROM list first: its earlier settings show here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none kept yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the same as now)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  used until then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  held before a restore, copy or reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  the emulator changed %2 at its exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
