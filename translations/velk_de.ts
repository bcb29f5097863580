<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Ein Starter für den Emulator VX. Ohne Argumente öffnet er sein Fenster; er
arbeitet im Ordner des Emulators, dem Ordner mit der vx.ini. Anderswo
gestartet, wechselt er in den Ordner des Emulators, den er sich gemerkt hat,
und fragt beim allerersten Start nach diesem Ordner.

--launch NAME startet ein Spiel ohne Fenster, so wie Auswählen in der
ROM-Liste und ein Klick auf GO!: Das Profil des Spiels in VELKcfg wird geladen
und gespeichert, Ton, Vollbild, Vom Bootrom starten und FPS anzeigen folgen
den dann geltenden Einstellungen, und Profil und vx.ini werden geschrieben,
bevor der Emulator startet. NAME ist ein Dateiname im ROM-Verzeichnis, das
die vx.ini nennt, mit oder ohne .jag oder .zip, oder der Pfad eines
ROM-Abbilds in diesem Verzeichnis.</translation>
    </message>
    <message>
        <source>
Try &apos;velk --help&apos; for more information.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>
&apos;velk --help&apos; zeigt mehr dazu.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Run in DIR, the emulator&apos;s folder, as if started there.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>In DIR arbeiten, dem Ordner des Emulators, als wäre dort gestartet.</translation>
    </message>
    <message>
        <source>Start the game NAME without a window.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Das Spiel NAME ohne Fenster starten.</translation>
    </message>
    <message>
        <source>With --launch: start with the DSP on.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Mit --launch: mit eingeschaltetem DSP starten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one -C DIR at a time.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Nur ein -C DIR auf einmal.</translation>
    </message>
    <message>
        <source>Only one --launch NAME at a time.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Nur ein --launch NAME auf einmal.</translation>
    </message>
    <message>
        <source>--dsp goes with --launch NAME.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>--dsp gehört zu --launch NAME.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es gibt ihn nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>er lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot run in &apos;%1&apos;: %2.</source>
        <translation>Kann nicht in &apos;%1&apos; arbeiten: %2.</translation>
    </message>
    <message>
        <source>Usage: velk [options]</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Aufruf: velk [Optionen]</translation>
    </message>
    <message>
        <source>Nothing to do without --launch NAME.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Ohne --launch NAME gibt es nichts zu tun.</translation>
    </message>
    <message>
        <source>
Run velk in the emulator&apos;s folder, the one that holds vx.ini, or name it with -C DIR.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>
Starten Sie velk im Ordner des Emulators, dem Ordner mit der vx.ini, oder nennen Sie ihn mit -C DIR.</translation>
    </message>
    <message>
        <source>The argument &apos;%1&apos; holds a double quote, which no Windows name does: a backslash before a closing quote keeps the quote in the argument. End a folder without its backslash (&quot;C:\Games\VX&quot;) or double it (&quot;C:\Games\VX\\&quot;).</source>
        <translation>Das Argument &apos;%1&apos; enthält ein doppeltes Anführungszeichen, das kein Windows-Name enthält: Ein Backslash vor dem schließenden Anführungszeichen behält das Zeichen im Argument. Schreiben Sie einen Ordner ohne seinen Backslash am Ende (&quot;C:\Games\VX&quot;) oder verdoppeln Sie ihn (&quot;C:\Games\VX\\&quot;).</translation>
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
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Exit-Status:
  0  der Emulator wurde gestartet
  2  die Befehlszeile wurde nicht verstanden
  3  vx.ini im Ordner des Emulators ist nicht lesbar
  4  kein Emulatorprogramm gespeichert (einmal im Fenster wählen)
  5  NAME ist kein ROM-Abbild im ROM-Verzeichnis
  6  vx.ini konnte nicht geschrieben werden; der Emulator wurde nicht gestartet
  7  der Emulator konnte nicht gestartet werden
  8  das Fenster braucht eine Anzeige, und keine ist erreichbar (--launch
     braucht keine)
  9  die Bibliothek des Fensters lässt sich nicht laden (--launch braucht
     sie nicht)</translation>
    </message>
    <message>
        <source>Show the texts in the language CODE (de, fr, en), not the system&apos;s.</source>
        <translation>Die Texte in der Sprache CODE zeigen (de, fr, en), nicht in der des Systems.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation>es ist ein symbolischer Link, den ein anderer Benutzer angelegt hat oder ersetzen könnte, und wird deshalb nicht verfolgt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation>&apos;%1&apos; ist ein symbolischer Link, den ein anderer Benutzer angelegt hat oder ersetzen könnte, und wird deshalb nicht verfolgt</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the launcher does not follow for its own files</source>
        <translation>es ist ein symbolischer Link, und für seine eigenen Dateien folgt der Starter keinen Links</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>ein anderes Programm benutzt sie</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>sie ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any settings file holds</source>
        <translation>sie ist größer als 1 MiB, weit mehr als jede Einstellungsdatei</translation>
    </message>
    <message>
        <source>it is saved as UTF-16, which the emulator cannot read; save it as UTF-8 or ANSI</source>
        <translation>sie ist als UTF-16 gespeichert, was der Emulator nicht lesen kann; speichern Sie sie als UTF-8 oder ANSI</translation>
    </message>
    <message>
        <source>no emulator executable has been chosen</source>
        <translation>es wurde kein Emulatorprogramm gewählt</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the program that waits for the emulator said nothing</source>
        <translation>das Programm, das auf den Emulator wartet, hat nichts gemeldet</translation>
    </message>
    <message>
        <source>cannot enter the folder &apos;%1&apos;: %2</source>
        <translation>der Ordner &apos;%1&apos; lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the file is not executable</source>
        <translation>die Datei ist nicht ausführbar</translation>
    </message>
    <message>
        <source>, and no &apos;wine&apos; was found to run it</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>, und es wurde kein &apos;wine&apos; gefunden, um sie auszuführen</translation>
    </message>
    <message>
        <source>, and &apos;wine&apos; failed too: </source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>, und auch &apos;wine&apos; scheiterte: </translation>
    </message>
    <message>
        <source>cmd, which runs a batch file, would read the %1 of &apos;%2&apos; as part of a command; choose the emulator&apos;s program (vx.exe) to start this game</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>cmd, das Batchdateien ausführt, würde %1 in &apos;%2&apos; als Teil eines Befehls lesen; wählen Sie das Programm des Emulators (vx.exe), um dieses Spiel zu starten</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>den Zeilenumbruch</translation>
    </message>
    <message>
        <source>the shortcut names no program</source>
        <translation>die Verknüpfung nennt kein Programm</translation>
    </message>
    <message>
        <source>the program the shortcut names, &apos;%1&apos;, does not exist</source>
        <translation>das Programm der Verknüpfung, &apos;%1&apos;, existiert nicht</translation>
    </message>
    <message>
        <source>its folder&apos;s path is longer than the %1 characters Windows allows a working folder</source>
        <translation>der Pfad seines Ordners ist länger als die %1 Zeichen, die Windows einem Arbeitsordner erlaubt</translation>
    </message>
    <message>
        <source>it is too long to be a launch record</source>
        <translation>sie ist zu lang für einen Startvermerk</translation>
    </message>
    <message>
        <source>Unable to get settings file %1. Please select vx.exe manually</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Einstellungsdatei %1 ist nicht lesbar. Bitte wählen Sie vx.exe von Hand</translation>
    </message>
    <message>
        <source>Unable to save settings file &apos;%1&apos; (%2)</source>
        <translation>Die Einstellungsdatei &apos;%1&apos; lässt sich nicht speichern (%2)</translation>
    </message>
    <message>
        <source>Unable to get registry key software/VELK/exepath. Please select vx.exe manually</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Der Registrierungsschlüssel software/VELK/exepath ist nicht lesbar. Bitte wählen Sie vx.exe von Hand</translation>
    </message>
    <message>
        <source>Unable to save registry key &apos;software/VELK/exe_path&apos; (%1)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Der Registrierungsschlüssel &apos;software/VELK/exe_path&apos; lässt sich nicht speichern (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write-protected; it was not changed.</source>
        <translation>&apos;%1&apos; ist schreibgeschützt; die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Cannot lock the settings in &apos;%1&apos;: %2.</source>
        <translation>Die Einstellungen in &apos;%1&apos; lassen sich nicht sperren: %2.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n second.</source>
        <translation>
            <numerusform>Die Einstellungen in &apos;%1&apos; werden von %2 benutzt; %n Sekunde gewartet.</numerusform>
            <numerusform>Die Einstellungen in &apos;%1&apos; werden von %2 benutzt; %n Sekunden gewartet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n seconds.</source>
        <translation>
            <numerusform>Die Einstellungen in &apos;%1&apos; werden von %2 benutzt; %n Sekunde gewartet.</numerusform>
            <numerusform>Die Einstellungen in &apos;%1&apos; werden von %2 benutzt; %n Sekunden gewartet.</numerusform>
        </translation>
    </message>
    <message>
        <source> The emulator was not started.</source>
        <translation> Der Emulator wurde nicht gestartet.</translation>
    </message>
    <message>
        <source> &apos;%1&apos; was not opened; </source>
        <translation> &apos;%1&apos; wurde nicht geöffnet; </translation>
    </message>
    <message>
        <source>the settings shown stay the shared ones.</source>
        <translation>es bleiben die gemeinsamen Einstellungen angezeigt.</translation>
    </message>
    <message>
        <source>the settings shown stay those of &apos;%1&apos;.</source>
        <translation>es bleiben die Einstellungen von &apos;%1&apos; angezeigt.</translation>
    </message>
    <message>
        <source> The ROM directory was not changed.</source>
        <translation> Das ROM-Verzeichnis wurde nicht geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n ROMS</source>
        <translation>
            <numerusform>%n ROM gefunden</numerusform>
            <numerusform>%n ROMs gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos;... (%1)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;vx.ini&apos; lässt sich nicht öffnen... (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos; in &apos;%1&apos;... (%2)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;vx.ini&apos; in &apos;%1&apos; lässt sich nicht öffnen... (%2)</translation>
    </message>
    <message>
        <source>Cannot read &apos;vx.ini&apos;: %1. What changed in it since it was last read is not taken in.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;vx.ini&apos; ist nicht lesbar: %1. Was sich seit dem letzten Lesen darin geändert hat, wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It was not written over; the emulator was not started.</source>
        <translation>&apos;%1&apos; ist nicht lesbar: %2. Die Datei wurde nicht überschrieben; der Emulator wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. What changed in &apos;vx.ini&apos; since the last launch is not taken in.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; ist nicht lesbar: %2. Was sich seit dem letzten Start in &apos;vx.ini&apos; geändert hat, wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; lässt sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2. The emulator was not started.</source>
        <translation>&apos;%1&apos; lässt sich nicht schreiben: %2. Der Emulator wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no longer in &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; ist nicht mehr in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The system&apos;s code page cannot spell &apos;%1&apos;, and its volume keeps no short name for it: an emulator built for that code page cannot open it (a Unicode one can, so it was started all the same).</source>
        <translation>Die Codepage des Systems kann &apos;%1&apos; nicht schreiben, und sein Laufwerk führt keinen Kurznamen dafür: Ein Emulator für diese Codepage kann es nicht öffnen (einer für Unicode kann es, daher wurde er trotzdem gestartet).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>&apos;%1&apos; antwortet nicht</translation>
    </message>
    <message>
        <source>Cannot list &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; lässt sich nicht auflisten: %2</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Einmal gespielt</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>%n-mal gespielt</numerusform>
            <numerusform>%n-mal gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, last on %3</source>
        <translation>%1, %2, zuletzt am %3</translation>
    </message>
    <message>
        <source>Started &apos;%1&apos;</source>
        <translation>&apos;%1&apos; gestartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; changed and cannot be read now: %2.</source>
        <translation>&apos;%1&apos; wurde geändert und ist jetzt nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>Cannot copy &apos;vx.ini&apos; to &apos;vx.ini.BAK&apos;: %1.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;vx.ini&apos; lässt sich nicht nach &apos;vx.ini.BAK&apos; kopieren: %1.</translation>
    </message>
    <message>
        <source>The emulator velk remembers is gone: its folder &apos;%1&apos; no longer exists.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Der Emulator, den sich velk gemerkt hat, ist fort: Sein Ordner &apos;%1&apos; existiert nicht mehr.</translation>
    </message>
    <message>
        <source> The file may be damaged: restore it from &apos;%1.BAK&apos;.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation> Die Datei ist vielleicht beschädigt: Stellen Sie sie aus &apos;%1.BAK&apos; wieder her.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It is kept as it is; the settings already held stay in use.</source>
        <translation>&apos;%1&apos; ist nicht lesbar: %2. Die Datei bleibt, wie sie ist; die schon geladenen Einstellungen bleiben in Gebrauch.</translation>
    </message>
    <message>
        <source> The file may be damaged.</source>
        <translation> Die Datei ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>Must select rom image</source>
        <translation>Bitte ein ROM-Abbild wählen</translation>
    </message>
    <message>
        <source>You must select emulator executable file and a rom image first</source>
        <translation>Wählen Sie zuerst das Programm des Emulators und ein ROM-Abbild</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 in &apos;%3&apos;: give the whole file name.</source>
        <translation>&apos;%1&apos; passt auf %2 in &apos;%3&apos;: Geben Sie den ganzen Dateinamen an.</translation>
    </message>
    <message>
        <source>No ROM image &apos;%1&apos; in &apos;%2&apos;</source>
        <translation>Kein ROM-Abbild &apos;%1&apos; in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>: it cannot be listed (%1).</source>
        <translation>: Das Verzeichnis lässt sich nicht auflisten (%1).</translation>
    </message>
    <message>
        <source> The closest names: %1.</source>
        <translation> Die ähnlichsten Namen: %1.</translation>
    </message>
    <message>
        <source>No emulator executable has been chosen.</source>
        <translation>Es wurde kein Emulatorprogramm gewählt.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; lässt sich nicht starten: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the earlier settings in &apos;%1&apos;: %2.</source>
        <translation>Die früheren Einstellungen lassen sich nicht in &apos;%1&apos; aufbewahren: %2.</translation>
    </message>
    <message>
        <source>ROM directory</source>
        <translation>ROM-Verzeichnis</translation>
    </message>
    <message>
        <source>Eprom directory</source>
        <translation>Eprom-Verzeichnis</translation>
    </message>
    <message>
        <source>Bootrom</source>
        <translation>Bootrom</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound timers</source>
        <translation>Ton-Timer</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Bildratenbegrenzung</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>FPS anzeigen</translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation>Vom Bootrom starten</translation>
    </message>
    <message>
        <source>Sound frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>Sound buffer size</source>
        <translation>Ton-Puffergröße</translation>
    </message>
    <message>
        <source>Sound latency</source>
        <translation>Tonlatenz</translation>
    </message>
    <message>
        <source>Pad left</source>
        <translation>Pad links</translation>
    </message>
    <message>
        <source>Pad right</source>
        <translation>Pad rechts</translation>
    </message>
    <message>
        <source>Pad up</source>
        <translation>Pad oben</translation>
    </message>
    <message>
        <source>Pad down</source>
        <translation>Pad unten</translation>
    </message>
    <message>
        <source>Pad A</source>
        <translation>Pad A</translation>
    </message>
    <message>
        <source>Pad B</source>
        <translation>Pad B</translation>
    </message>
    <message>
        <source>Pad C</source>
        <translation>Pad C</translation>
    </message>
    <message>
        <source>Pad pause</source>
        <translation>Pad Pause</translation>
    </message>
    <message>
        <source>Pad option</source>
        <translation>Pad Option</translation>
    </message>
    <message>
        <source>Pad 0</source>
        <translation>Pad 0</translation>
    </message>
    <message>
        <source>Pad 1</source>
        <translation>Pad 1</translation>
    </message>
    <message>
        <source>Pad 2</source>
        <translation>Pad 2</translation>
    </message>
    <message>
        <source>Pad 3</source>
        <translation>Pad 3</translation>
    </message>
    <message>
        <source>Pad 4</source>
        <translation>Pad 4</translation>
    </message>
    <message>
        <source>Pad 5</source>
        <translation>Pad 5</translation>
    </message>
    <message>
        <source>Pad 6</source>
        <translation>Pad 6</translation>
    </message>
    <message>
        <source>Pad 7</source>
        <translation>Pad 7</translation>
    </message>
    <message>
        <source>Pad 8</source>
        <translation>Pad 8</translation>
    </message>
    <message>
        <source>Pad 9</source>
        <translation>Pad 9</translation>
    </message>
    <message>
        <source>Pad *</source>
        <translation>Pad *</translation>
    </message>
    <message>
        <source>Pad #</source>
        <translation>Pad #</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <source>Cannot read the earlier settings in &apos;%1&apos;: %2.</source>
        <translation>Die früheren Einstellungen in &apos;%1&apos; sind nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>velk: the window cannot open: its library &apos;%1&apos; cannot be loaded (%2). Install velk again; &apos;velk --launch NAME&apos; starts a game without it.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>velk: Das Fenster kann nicht öffnen: Seine Bibliothek &apos;%1&apos; lässt sich nicht laden (%2). Installieren Sie velk neu; &apos;velk --launch NAME&apos; startet ein Spiel auch ohne sie.</translation>
    </message>
    <message>
        <source>The emulator&apos;s output could not be kept in &apos;%1&apos;: %2.</source>
        <translation>Die Ausgabe des Emulators konnte nicht in &apos;%1&apos; aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s run could not be added to &apos;%1&apos;: %2.</source>
        <translation>Die Spielrunde konnte nicht in &apos;%1&apos; eingetragen werden: %2.</translation>
    </message>
    <message>
        <source>was ended by signal %1</source>
        <translation>wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>endete mit Status %1</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>endete</translation>
    </message>
    <message>
        <source>The emulator %1 at once.</source>
        <translation>Der Emulator %1, gleich nach dem Start.</translation>
    </message>
    <message>
        <source>The emulator %1 after %2 s.</source>
        <translation>Der Emulator %1, nach %2 Sek.</translation>
    </message>
    <message>
        <source> It wrote: </source>
        <translation> Seine Ausgabe: </translation>
    </message>
    <message>
        <source> (all of it in &apos;%1&apos;)</source>
        <translation> (vollständig in &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>it is too large to be a play history</source>
        <translation>sie ist zu groß für einen Spielverlauf</translation>
    </message>
    <message>
        <source>it is too long to be a settings history</source>
        <translation>sie ist zu lang für einen Einstellungsverlauf</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is of another version than velk %1</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>sie gehört zu einer anderen Version als velk %1</translation>
    </message>
    <message>
        <source>% signs</source>
        <translation>die %-Zeichen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>it is too large to be a list of favourites</source>
        <translation>sie ist zu groß für eine Favoritenliste</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;About VELK...</source>
        <translation>&amp;Über VELK...</translation>
    </message>
    <message>
        <source>Galedrift Front-End version %1</source>
        <translation>Galedrift Front-End Version %1</translation>
    </message>
    <message>
        <source>A launcher for VX</source>
        <translation>Ein Starter für VX</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>About VELK</source>
        <translation>Über VELK</translation>
    </message>
    <message>
        <source>Controller Configuration</source>
        <translation>Controller-Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Controller 1</source>
        <translation>Controller 1</translation>
    </message>
    <message>
        <source>Controller 2</source>
        <translation>Controller 2</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OBEN</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>UNTEN</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select emulator executable file &quot;vx.exe&quot;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Bitte das Emulatorprogramm &quot;vx.exe&quot; wählen</translation>
    </message>
    <message>
        <source>Choose ROM image to play</source>
        <translation>ROM-Abbild zum Spielen wählen</translation>
    </message>
    <message>
        <source>Choose executable</source>
        <translation>Programm wählen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>DSP </source>
        <translation>DSP </translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Show FPS </source>
        <translation>FPS anzeigen </translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation>Vom Bootrom starten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Choose ROM directory</source>
        <translation>ROM-Verzeichnis wählen</translation>
    </message>
    <message>
        <source>include zipped roms </source>
        <translation>ZIP-ROMs anzeigen </translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Command line options</source>
        <translation>Befehlszeilenoptionen</translation>
    </message>
    <message>
        <source>Sound options</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Puffergröße</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation>Eprom-Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Choose bootrom (only choose if you have a Jaguar boot rom image)</source>
        <translation>Bootrom wählen (nur, wenn Sie ein Boot-ROM-Abbild des Jaguar haben)</translation>
    </message>
    <message>
        <source>Choose bootrom directory</source>
        <translation>Bootrom wählen</translation>
    </message>
    <message>
        <source>Controller Config</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Configure Controllers</source>
        <translation>Controller einstellen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Settings per game</source>
        <translation>Einstellungen je Spiel</translation>
    </message>
    <message>
        <source>Settings history</source>
        <translation>Einstellungsverlauf</translation>
    </message>
    <message>
        <source>&amp;Earlier settings:</source>
        <translation>&amp;Frühere Einstellungen:</translation>
    </message>
    <message>
        <source>&amp;What bringing it back changes:</source>
        <translation>Was das &amp;Zurückholen ändert:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Reset to &amp;shared settings</source>
        <translation>Auf gemeinsame &amp;Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Copy from another &amp;game:</source>
        <translation>Von anderem &amp;Spiel kopieren:</translation>
    </message>
    <message>
        <source>&amp;Copy its settings</source>
        <translation>Einstellungen &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Loading game specific INI</source>
        <translation>Lade die INI des Spiels</translation>
    </message>
    <message>
        <source>No saved INI found</source>
        <translation>Keine gespeicherte INI gefunden</translation>
    </message>
    <message>
        <source>Settings directory &apos;VELKcfg&apos; not found...
It will be created.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Einstellungsverzeichnis &apos;VELKcfg&apos; nicht gefunden...
Es wird angelegt.</translation>
    </message>
    <message>
        <source>Unable to open sample frequency list
 &apos;frequencys.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Abtastraten lässt sich nicht öffnen
 &apos;frequencys.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open sound buffer size list
 &apos;snd_buffer_sizes.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Ton-Puffergrößen lässt sich nicht öffnen
 &apos;snd_buffer_sizes.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open sound latencys list
 &apos;snd_latencys.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Tonlatenzen lässt sich nicht öffnen
 &apos;snd_latencys.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open resolutionw list
 &apos;resolutionw.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Breiten lässt sich nicht öffnen
 &apos;resolutionw.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open resolutionh list
 &apos;resolutionh.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Höhen lässt sich nicht öffnen
 &apos;resolutionh.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open controler list
 &apos;controls.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Die Liste der Controller-Tasten lässt sich nicht öffnen
 &apos;controls.lst&apos;</translation>
    </message>
    <message>
        <source>VELK works in the emulator&apos;s folder, the one that holds vx.ini, and does not know yet where that is.
The folder it was started in holds no vx.ini.

Choose the emulator&apos;s folder now?</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>VELK arbeitet im Ordner des Emulators, dem Ordner mit der vx.ini, und weiß noch nicht, wo er liegt.
Der Ordner, in dem VELK gestartet wurde, enthält keine vx.ini.

Den Ordner des Emulators jetzt wählen?</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no &apos;vx.ini&apos;: it is not the emulator&apos;s folder.
Choose the folder that holds vx.ini.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; enthält keine &apos;vx.ini&apos;: Es ist nicht der Ordner des Emulators.
Wählen Sie den Ordner mit der vx.ini.</translation>
    </message>
    <message>
        <source>Scanning &apos;%1&apos;...</source>
        <translation>Lese &apos;%1&apos; ein...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer; still waiting...</source>
        <translation>&apos;%1&apos; antwortet nicht; warte weiter...</translation>
    </message>
    <message>
        <source>Filter: type words of a name (Ctrl+F)</source>
        <translation>Filter: Wörter eines Namens tippen (Strg+F)</translation>
    </message>
    <message>
        <source>Filter the ROM list</source>
        <translation>ROM-Liste filtern</translation>
    </message>
    <message>
        <source>%1, %2 shown</source>
        <translation>%1, %2 angezeigt</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 angezeigt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1; &apos;%2&apos; is picked, hidden by the filter</source>
        <translation>%1; &apos;%2&apos; ist gewählt, vom Filter verborgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a line break, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; enthält einen Zeilenumbruch, den &apos;vx.ini&apos; nicht speichern kann. Nichts wurde geändert; wählen Sie einen anderen Namen oder benennen Sie um.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends in a blank or tab, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; endet mit einem Leerzeichen oder Tabulator, den &apos;vx.ini&apos; nicht speichern kann. Nichts wurde geändert; wählen Sie einen anderen Namen oder benennen Sie um.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds characters that &apos;vx.ini&apos; cannot store in this system&apos;s code page. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; enthält Zeichen, die &apos;vx.ini&apos; in der Codepage dieses Systems nicht speichern kann. Nichts wurde geändert; wählen Sie einen anderen Namen oder benennen Sie um.</translation>
    </message>
    <message>
        <source>Choose emulator executable file (vx.exe)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Emulatorprogramm wählen (vx.exe)</translation>
    </message>
    <message>
        <source>Choose rom directory</source>
        <translation>ROM-Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation>Eprom-Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Choose bootrom file (i.e. jagboot.rom)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Bootrom-Datei wählen (z. B. jagboot.rom)</translation>
    </message>
    <message>
        <source>executable file</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>bootrom file</source>
        <translation>Bootrom-Datei</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long: its path takes %2 bytes, and at most %3 can be stored. Nothing was changed; choose or rename another.</source>
        <translation>&apos;%1&apos; ist zu lang: Sein Pfad braucht %2 Bytes, gespeichert werden können höchstens %3. Nichts wurde geändert; wählen Sie einen anderen Namen oder benennen Sie um.</translation>
    </message>
    <message>
        <source>The file type &apos;%1&apos; is too long for the chooser: at most 10 characters for the extension and 100 for its description.</source>
        <translation>Der Dateityp &apos;%1&apos; ist zu lang für die Auswahl: höchstens 10 Zeichen für die Endung und 100 für ihre Beschreibung.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Previous item</source>
        <translation>Voriger Eintrag</translation>
    </message>
    <message>
        <source>Next item</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Choose the emulator&apos;s folder (it holds vx.ini)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Ordner des Emulators wählen (er enthält vx.ini)</translation>
    </message>
    <message>
        <source>Settings &amp;history...</source>
        <translation>Einstellungs&amp;verlauf...</translation>
    </message>
    <message>
        <source>&amp;Earlier settings of %1:</source>
        <translation>&amp;Frühere Einstellungen von %1:</translation>
    </message>
    <message>
        <source>Pick a game in the ROM list first: its earlier settings show here.</source>
        <translation>Wählen Sie zuerst ein Spiel in der ROM-Liste: Seine früheren Einstellungen erscheinen hier.</translation>
    </message>
    <message>
        <source>(none kept yet)</source>
        <translation>(noch keine aufbewahrt)</translation>
    </message>
    <message>
        <source>(the same as now)</source>
        <translation>(wie jetzt)</translation>
    </message>
    <message>
        <source>%1  used until then</source>
        <translation>%1  bis dahin benutzt</translation>
    </message>
    <message>
        <source>%1  held before a restore, copy or reset</source>
        <translation>%1  vor einem Wiederherstellen, Kopieren oder Zurücksetzen</translation>
    </message>
    <message>
        <source>%1  the emulator changed %2 at its exit</source>
        <translation>%1  der Emulator änderte %2 beim Beenden</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1; &apos;%2&apos; is picked, not a favourite</source>
        <translation>%1; &apos;%2&apos; ist gewählt, kein Favorit</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>Order of the ROM list</source>
        <translation>Reihenfolge der ROM-Liste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Am meisten gespielt</translation>
    </message>
    <message>
        <source>&amp;Favourites only</source>
        <translation>Nur &amp;Favoriten</translation>
    </message>
    <message>
        <source>Favourites only</source>
        <translation>Nur Favoriten</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be marked or unmarked as a favourite: %2</source>
        <translation>&apos;%1&apos; konnte nicht als Favorit markiert oder entfernt werden: %2</translation>
    </message>
</context>
</TS>
