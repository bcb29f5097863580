<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>Un lanceur pour l&apos;émulateur VX. Sans argument, il ouvre sa fenêtre&#xa0;; il
travaille dans le dossier de l&apos;émulateur, celui qui contient vx.ini. Lancé
ailleurs, il va dans le dossier de l&apos;émulateur dont il se souvient, et demande
ce dossier au tout premier démarrage.

--launch NAME démarre un jeu sans fenêtre, comme le ferait sa sélection dans
la liste des ROM suivie de GO!&#xa0;: le profil du jeu dans VELKcfg est chargé et
enregistré, Son, Plein écran, Démarrer sur le bootrom et Afficher les FPS
suivent les réglages alors en vigueur, et le profil et vx.ini sont écrits
avant le démarrage de l&apos;émulateur. NAME est un nom de fichier du dossier des
ROM que nomme vx.ini, avec ou sans son .jag ou .zip, ou le chemin d&apos;une image
ROM de ce dossier.</translation>
    </message>
    <message>
        <source>
Try &apos;velk --help&apos; for more information.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>
&apos;velk --help&apos; en dit plus.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Run in DIR, the emulator&apos;s folder, as if started there.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Travailler dans DIR, le dossier de l&apos;émulateur, comme si lancé là.</translation>
    </message>
    <message>
        <source>Start the game NAME without a window.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Démarrer le jeu NAME sans fenêtre.</translation>
    </message>
    <message>
        <source>With --launch: start with the DSP on.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Avec --launch&#xa0;: démarrer avec le DSP activé.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only one -C DIR at a time.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Un seul -C DIR à la fois.</translation>
    </message>
    <message>
        <source>Only one --launch NAME at a time.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Un seul --launch NAME à la fois.</translation>
    </message>
    <message>
        <source>--dsp goes with --launch NAME.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>--dsp va avec --launch NAME.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be entered</source>
        <translation>on ne peut pas y entrer</translation>
    </message>
    <message>
        <source>Cannot run in &apos;%1&apos;: %2.</source>
        <translation>Impossible de travailler dans &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Usage: velk [options]</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Utilisation&#xa0;: velk [options]</translation>
    </message>
    <message>
        <source>Nothing to do without --launch NAME.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Rien à faire sans --launch NAME.</translation>
    </message>
    <message>
        <source>
Run velk in the emulator&apos;s folder, the one that holds vx.ini, or name it with -C DIR.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>
Lancez velk dans le dossier de l&apos;émulateur, celui qui contient vx.ini, ou nommez-le avec -C DIR.</translation>
    </message>
    <message>
        <source>The argument &apos;%1&apos; holds a double quote, which no Windows name does: a backslash before a closing quote keeps the quote in the argument. End a folder without its backslash (&quot;C:\Games\VX&quot;) or double it (&quot;C:\Games\VX\\&quot;).</source>
        <translation>L&apos;argument &apos;%1&apos; contient un guillemet double, ce qu&apos;aucun nom Windows ne contient&#xa0;: une barre oblique inverse avant un guillemet fermant garde le guillemet dans l&apos;argument. Terminez un dossier sans sa barre oblique inverse (&quot;C:\Games\VX&quot;) ou doublez-la (&quot;C:\Games\VX\\&quot;).</translation>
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
        <translation>Code de sortie&#xa0;:
  0  l&apos;émulateur a été démarré
  2  la ligne de commande n&apos;a pas été comprise
  3  vx.ini ne peut pas être lu dans le dossier de l&apos;émulateur
  4  aucun programme d&apos;émulateur n&apos;est enregistré (choisissez-le une fois
     dans la fenêtre)
  5  NAME n&apos;est pas une image ROM du dossier des ROM
  6  vx.ini n&apos;a pas pu être écrit&#xa0;; l&apos;émulateur n&apos;a pas été démarré
  7  l&apos;émulateur n&apos;a pas pu être démarré
  8  la fenêtre a besoin d&apos;un écran et aucun n&apos;est joignable (--launch
     n&apos;en a pas besoin)
  9  la bibliothèque de la fenêtre ne peut pas être chargée (--launch n&apos;en a
     pas besoin)</translation>
    </message>
    <message>
        <source>Show the texts in the language CODE (de, fr, en), not the system&apos;s.</source>
        <translation>Afficher les textes dans la langue CODE (de, fr, en), et non celle du système.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation>c&apos;est un lien symbolique qu&apos;un autre utilisateur a créé ou pourrait remplacer, il n&apos;est donc pas suivi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a symbolic link that another user made or could replace, so it is not followed</source>
        <translation>&apos;%1&apos; est un lien symbolique qu&apos;un autre utilisateur a créé ou pourrait remplacer, il n&apos;est donc pas suivi</translation>
    </message>
    <message>
        <source>it is a symbolic link, which the launcher does not follow for its own files</source>
        <translation>c&apos;est un lien symbolique, que le lanceur ne suit pas pour ses propres fichiers</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translation>un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>it is write-protected</source>
        <translation>il est protégé en écriture</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, far more than any settings file holds</source>
        <translation>il dépasse 1 Mio, bien plus que tout fichier de réglages</translation>
    </message>
    <message>
        <source>it is saved as UTF-16, which the emulator cannot read; save it as UTF-8 or ANSI</source>
        <translation>il est enregistré en UTF-16, que l&apos;émulateur ne sait pas lire&#xa0;; enregistrez-le en UTF-8 ou ANSI</translation>
    </message>
    <message>
        <source>no emulator executable has been chosen</source>
        <translation>aucun programme d&apos;émulateur n&apos;a été choisi</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the program that waits for the emulator said nothing</source>
        <translation>le programme qui attend l&apos;émulateur n&apos;a rien dit</translation>
    </message>
    <message>
        <source>cannot enter the folder &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;entrer dans le dossier &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is not executable</source>
        <translation>le fichier n&apos;est pas exécutable</translation>
    </message>
    <message>
        <source>, and no &apos;wine&apos; was found to run it</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>, et aucun &apos;wine&apos; n&apos;a été trouvé pour l&apos;exécuter</translation>
    </message>
    <message>
        <source>, and &apos;wine&apos; failed too: </source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>, et &apos;wine&apos; a échoué aussi&#xa0;: </translation>
    </message>
    <message>
        <source>cmd, which runs a batch file, would read the %1 of &apos;%2&apos; as part of a command; choose the emulator&apos;s program (vx.exe) to start this game</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>cmd, qui exécute les fichiers batch, lirait %1 de &apos;%2&apos; comme une partie de commande&#xa0;; choisissez le programme de l&apos;émulateur (vx.exe) pour démarrer ce jeu</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>le saut de ligne</translation>
    </message>
    <message>
        <source>the shortcut names no program</source>
        <translation>le raccourci ne nomme aucun programme</translation>
    </message>
    <message>
        <source>the program the shortcut names, &apos;%1&apos;, does not exist</source>
        <translation>le programme que nomme le raccourci, &apos;%1&apos;, n&apos;existe pas</translation>
    </message>
    <message>
        <source>its folder&apos;s path is longer than the %1 characters Windows allows a working folder</source>
        <translation>le chemin de son dossier dépasse les %1 caractères que Windows permet pour un dossier de travail</translation>
    </message>
    <message>
        <source>it is too long to be a launch record</source>
        <translation>il est trop long pour un relevé de lancement</translation>
    </message>
    <message>
        <source>Unable to get settings file %1. Please select vx.exe manually</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible de lire le fichier de réglages %1. Veuillez choisir vx.exe vous-même</translation>
    </message>
    <message>
        <source>Unable to save settings file &apos;%1&apos; (%2)</source>
        <translation>Impossible d&apos;enregistrer le fichier de réglages &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>Unable to get registry key software/VELK/exepath. Please select vx.exe manually</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible de lire la clé de registre software/VELK/exepath. Veuillez choisir vx.exe vous-même</translation>
    </message>
    <message>
        <source>Unable to save registry key &apos;software/VELK/exe_path&apos; (%1)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;enregistrer la clé de registre &apos;software/VELK/exe_path&apos; (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write-protected; it was not changed.</source>
        <translation>&apos;%1&apos; est protégé en écriture&#xa0;; il n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot lock the settings in &apos;%1&apos;: %2.</source>
        <translation>Impossible de verrouiller les réglages dans &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>le processus %1</translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n second.</source>
        <translation>
            <numerusform>Les réglages dans &apos;%1&apos; sont utilisés par %2&#xa0;; attente de %n seconde.</numerusform>
            <numerusform>Les réglages dans &apos;%1&apos; sont utilisés par %2&#xa0;; attente de %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The settings in &apos;%1&apos; are in use by %2; waited %n seconds.</source>
        <translation>
            <numerusform>Les réglages dans &apos;%1&apos; sont utilisés par %2&#xa0;; attente de %n seconde.</numerusform>
            <numerusform>Les réglages dans &apos;%1&apos; sont utilisés par %2&#xa0;; attente de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source> The emulator was not started.</source>
        <translation> L&apos;émulateur n&apos;a pas été démarré.</translation>
    </message>
    <message>
        <source> &apos;%1&apos; was not opened; </source>
        <translation> &apos;%1&apos; n&apos;a pas été ouvert&#xa0;; </translation>
    </message>
    <message>
        <source>the settings shown stay the shared ones.</source>
        <translation>les réglages affichés restent les réglages partagés.</translation>
    </message>
    <message>
        <source>the settings shown stay those of &apos;%1&apos;.</source>
        <translation>les réglages affichés restent ceux de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source> The ROM directory was not changed.</source>
        <translation> Le dossier des ROM n&apos;a pas été changé.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n ROMS</source>
        <translation>
            <numerusform>%n ROM trouvée</numerusform>
            <numerusform>%n ROM trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos;... (%1)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir &apos;vx.ini&apos;... (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open &apos;vx.ini&apos; in &apos;%1&apos;... (%2)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir &apos;vx.ini&apos; dans &apos;%1&apos;... (%2)</translation>
    </message>
    <message>
        <source>Cannot read &apos;vx.ini&apos;: %1. What changed in it since it was last read is not taken in.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible de lire &apos;vx.ini&apos;&#xa0;: %1. Ce qui y a changé depuis la dernière lecture n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It was not written over; the emulator was not started.</source>
        <translation>Impossible de lire &apos;%1&apos;&#xa0;: %2. Il n&apos;a pas été écrasé&#xa0;; l&apos;émulateur n&apos;a pas été démarré.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. What changed in &apos;vx.ini&apos; since the last launch is not taken in.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible de lire &apos;%1&apos;&#xa0;: %2. Ce qui a changé dans &apos;vx.ini&apos; depuis le dernier lancement n&apos;est pas pris en compte.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>Impossible d&apos;écrire &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2. The emulator was not started.</source>
        <translation>Impossible d&apos;écrire &apos;%1&apos;&#xa0;: %2. L&apos;émulateur n&apos;a pas été démarré.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no longer in &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; n&apos;est plus dans &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The system&apos;s code page cannot spell &apos;%1&apos;, and its volume keeps no short name for it: an emulator built for that code page cannot open it (a Unicode one can, so it was started all the same).</source>
        <translation>La page de codes du système ne peut pas écrire &apos;%1&apos;, et son volume ne garde aucun nom court pour lui&#xa0;: un émulateur fait pour cette page de codes ne peut pas l&apos;ouvrir (un émulateur Unicode le peut, il a donc été démarré quand même).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer</source>
        <translation>&apos;%1&apos; ne répond pas</translation>
    </message>
    <message>
        <source>Cannot list &apos;%1&apos;: %2</source>
        <translation>Impossible de lister &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Played once</source>
        <translation>Joué une fois</translation>
    </message>
    <message numerus="yes">
        <source>Played %n times</source>
        <translation>
            <numerusform>Joué %n fois</numerusform>
            <numerusform>Joué %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, last on %3</source>
        <translation>%1, %2, la dernière fois le %3</translation>
    </message>
    <message>
        <source>Started &apos;%1&apos;</source>
        <translation>&apos;%1&apos; démarré</translation>
    </message>
    <message>
        <source>&apos;%1&apos; changed and cannot be read now: %2.</source>
        <translation>&apos;%1&apos; a changé et ne peut pas être lu maintenant&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot copy &apos;vx.ini&apos; to &apos;vx.ini.BAK&apos;: %1.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible de copier &apos;vx.ini&apos; vers &apos;vx.ini.BAK&apos;&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The emulator velk remembers is gone: its folder &apos;%1&apos; no longer exists.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>L&apos;émulateur dont velk se souvient a disparu&#xa0;: son dossier &apos;%1&apos; n&apos;existe plus.</translation>
    </message>
    <message>
        <source> The file may be damaged: restore it from &apos;%1.BAK&apos;.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation> Le fichier est peut-être endommagé&#xa0;: restaurez-le depuis &apos;%1.BAK&apos;.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2. It is kept as it is; the settings already held stay in use.</source>
        <translation>Impossible de lire &apos;%1&apos;&#xa0;: %2. Il est gardé tel quel&#xa0;; les réglages déjà chargés restent en usage.</translation>
    </message>
    <message>
        <source> The file may be damaged.</source>
        <translation> Le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Must select rom image</source>
        <translation>Il faut choisir une image ROM</translation>
    </message>
    <message>
        <source>You must select emulator executable file and a rom image first</source>
        <translation>Choisissez d&apos;abord le programme de l&apos;émulateur et une image ROM</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>&apos;%1&apos; names %2 in &apos;%3&apos;: give the whole file name.</source>
        <translation>&apos;%1&apos; désigne %2 dans &apos;%3&apos;&#xa0;: donnez le nom de fichier complet.</translation>
    </message>
    <message>
        <source>No ROM image &apos;%1&apos; in &apos;%2&apos;</source>
        <translation>Aucune image ROM &apos;%1&apos; dans &apos;%2&apos;</translation>
    </message>
    <message>
        <source>: it cannot be listed (%1).</source>
        <translation>&#xa0;: il ne peut pas être listé (%1).</translation>
    </message>
    <message>
        <source> The closest names: %1.</source>
        <translation> Les noms les plus proches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No emulator executable has been chosen.</source>
        <translation>Aucun programme d&apos;émulateur n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2.</source>
        <translation>Impossible de démarrer &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot keep the earlier settings in &apos;%1&apos;: %2.</source>
        <translation>Impossible de garder les réglages antérieurs dans &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>ROM directory</source>
        <translation>Dossier des ROM</translation>
    </message>
    <message>
        <source>Eprom directory</source>
        <translation>Dossier des Eprom</translation>
    </message>
    <message>
        <source>Bootrom</source>
        <translation>Bootrom</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound timers</source>
        <translation>Minuteries du son</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Sortie du son</translation>
    </message>
    <message>
        <source>Frame limit</source>
        <translation>Limite d&apos;images</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Show FPS</source>
        <translation>Afficher les FPS</translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation>Démarrer sur le bootrom</translation>
    </message>
    <message>
        <source>Sound frequency</source>
        <translation>Fréquence du son</translation>
    </message>
    <message>
        <source>Sound buffer size</source>
        <translation>Taille du tampon du son</translation>
    </message>
    <message>
        <source>Sound latency</source>
        <translation>Latence du son</translation>
    </message>
    <message>
        <source>Pad left</source>
        <translation>Pad gauche</translation>
    </message>
    <message>
        <source>Pad right</source>
        <translation>Pad droite</translation>
    </message>
    <message>
        <source>Pad up</source>
        <translation>Pad haut</translation>
    </message>
    <message>
        <source>Pad down</source>
        <translation>Pad bas</translation>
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
        <translation>Pad pause</translation>
    </message>
    <message>
        <source>Pad option</source>
        <translation>Pad option</translation>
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
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Cannot read the earlier settings in &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire les réglages antérieurs dans &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>velk: the window cannot open: its library &apos;%1&apos; cannot be loaded (%2). Install velk again; &apos;velk --launch NAME&apos; starts a game without it.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>velk&#xa0;: la fenêtre ne peut pas s&apos;ouvrir&#xa0;: sa bibliothèque &apos;%1&apos; ne peut pas être chargée (%2). Réinstallez velk&#xa0;; &apos;velk --launch NAME&apos; démarre un jeu sans elle.</translation>
    </message>
    <message>
        <source>The emulator&apos;s output could not be kept in &apos;%1&apos;: %2.</source>
        <translation>La sortie de l&apos;émulateur n&apos;a pas pu être gardée dans &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game&apos;s run could not be added to &apos;%1&apos;: %2.</source>
        <translation>La partie n&apos;a pas pu être ajoutée à &apos;%1&apos;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>was ended by signal %1</source>
        <translation>a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>ended with status %1</source>
        <translation>s&apos;est terminé avec le statut %1</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>s&apos;est terminé</translation>
    </message>
    <message>
        <source>The emulator %1 at once.</source>
        <translation>L&apos;émulateur %1, dès son démarrage.</translation>
    </message>
    <message>
        <source>The emulator %1 after %2 s.</source>
        <translation>L&apos;émulateur %1, après %2 s.</translation>
    </message>
    <message>
        <source> It wrote: </source>
        <translation> Il a écrit&#xa0;: </translation>
    </message>
    <message>
        <source> (all of it in &apos;%1&apos;)</source>
        <translation> (tout est dans &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>it is too large to be a play history</source>
        <translation>il est trop grand pour un historique de parties</translation>
    </message>
    <message>
        <source>it is too long to be a settings history</source>
        <translation>il est trop long pour un historique de réglages</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it is of another version than velk %1</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>elle est d&apos;une autre version que velk %1</translation>
    </message>
    <message>
        <source>% signs</source>
        <translation>les signes %</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>it is too large to be a list of favourites</source>
        <translation>il est trop grand pour une liste de favoris</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>&amp;About VELK...</source>
        <translation>À &amp;propos de VELK...</translation>
    </message>
    <message>
        <source>Galedrift Front-End version %1</source>
        <translation>Galedrift Front-End version %1</translation>
    </message>
    <message>
        <source>A launcher for VX</source>
        <translation>Un lanceur pour VX</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>About VELK</source>
        <translation>À propos de VELK</translation>
    </message>
    <message>
        <source>Controller Configuration</source>
        <translation>Configuration des manettes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Controller 1</source>
        <translation>Manette 1</translation>
    </message>
    <message>
        <source>Controller 2</source>
        <translation>Manette 2</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select emulator executable file &quot;vx.exe&quot;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Choisissez le programme de l&apos;émulateur &quot;vx.exe&quot;</translation>
    </message>
    <message>
        <source>Choose ROM image to play</source>
        <translation>Choisissez l&apos;image ROM à jouer</translation>
    </message>
    <message>
        <source>Choose executable</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>DSP </source>
        <translation>DSP </translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Show FPS </source>
        <translation>Afficher les FPS </translation>
    </message>
    <message>
        <source>Boot from bootrom</source>
        <translation>Démarrer sur le bootrom</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Choose ROM directory</source>
        <translation>Choisir le dossier des ROM</translation>
    </message>
    <message>
        <source>include zipped roms </source>
        <translation>inclure les ROM zippées </translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Command line options</source>
        <translation>Options de ligne de commande</translation>
    </message>
    <message>
        <source>Sound options</source>
        <translation>Options du son</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Taille du tampon</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation>Choisir le dossier des Eprom</translation>
    </message>
    <message>
        <source>Choose bootrom (only choose if you have a Jaguar boot rom image)</source>
        <translation>Choisir le bootrom (seulement si vous avez une image de boot ROM de Jaguar)</translation>
    </message>
    <message>
        <source>Choose bootrom directory</source>
        <translation>Choisir le bootrom</translation>
    </message>
    <message>
        <source>Controller Config</source>
        <translation>Manettes</translation>
    </message>
    <message>
        <source>Configure Controllers</source>
        <translation>Configurer les manettes</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Settings per game</source>
        <translation>Réglages par jeu</translation>
    </message>
    <message>
        <source>Settings history</source>
        <translation>Historique des réglages</translation>
    </message>
    <message>
        <source>&amp;Earlier settings:</source>
        <translation>Réglages &amp;antérieurs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;What bringing it back changes:</source>
        <translation>Ce que la restauration &amp;modifie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Reset to &amp;shared settings</source>
        <translation>Revenir aux réglages &amp;partagés</translation>
    </message>
    <message>
        <source>Copy from another &amp;game:</source>
        <translation>Copier depuis un autre &amp;jeu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy its settings</source>
        <translation>&amp;Copier ses réglages</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>NOTICE</source>
        <translation>AVIS</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>Loading game specific INI</source>
        <translation>Chargement de l&apos;INI du jeu</translation>
    </message>
    <message>
        <source>No saved INI found</source>
        <translation>Aucune INI enregistrée trouvée</translation>
    </message>
    <message>
        <source>Settings directory &apos;VELKcfg&apos; not found...
It will be created.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Dossier de réglages &apos;VELKcfg&apos; introuvable...
Il va être créé.</translation>
    </message>
    <message>
        <source>Unable to open sample frequency list
 &apos;frequencys.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des fréquences d&apos;échantillonnage
 &apos;frequencys.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open sound buffer size list
 &apos;snd_buffer_sizes.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des tailles de tampon du son
 &apos;snd_buffer_sizes.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open sound latencys list
 &apos;snd_latencys.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des latences du son
 &apos;snd_latencys.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open resolutionw list
 &apos;resolutionw.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des largeurs
 &apos;resolutionw.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open resolutionh list
 &apos;resolutionh.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des hauteurs
 &apos;resolutionh.lst&apos;</translation>
    </message>
    <message>
        <source>Unable to open controler list
 &apos;controls.lst&apos;</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Impossible d&apos;ouvrir la liste des touches de manette
 &apos;controls.lst&apos;</translation>
    </message>
    <message>
        <source>VELK works in the emulator&apos;s folder, the one that holds vx.ini, and does not know yet where that is.
The folder it was started in holds no vx.ini.

Choose the emulator&apos;s folder now?</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>VELK travaille dans le dossier de l&apos;émulateur, celui qui contient vx.ini, et ne sait pas encore où il se trouve.
Le dossier où il a été lancé ne contient pas de vx.ini.

Choisir le dossier de l&apos;émulateur maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>Choisir le dossier...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no &apos;vx.ini&apos;: it is not the emulator&apos;s folder.
Choose the folder that holds vx.ini.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; ne contient pas de &apos;vx.ini&apos;&#xa0;: ce n&apos;est pas le dossier de l&apos;émulateur.
Choisissez le dossier qui contient vx.ini.</translation>
    </message>
    <message>
        <source>Scanning &apos;%1&apos;...</source>
        <translation>Lecture de &apos;%1&apos;...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not answer; still waiting...</source>
        <translation>&apos;%1&apos; ne répond pas&#xa0;; attente...</translation>
    </message>
    <message>
        <source>Filter: type words of a name (Ctrl+F)</source>
        <translation>Filtre&#xa0;: tapez des mots d&apos;un nom (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter the ROM list</source>
        <translation>Filtrer la liste des ROM</translation>
    </message>
    <message>
        <source>%1, %2 shown</source>
        <translation>%1, %2 affichées</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 affichées</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1; &apos;%2&apos; is picked, hidden by the filter</source>
        <translation>%1&#xa0;; &apos;%2&apos; est choisi, masqué par le filtre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds a line break, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; contient un saut de ligne, que &apos;vx.ini&apos; ne peut pas enregistrer. Rien n&apos;a été changé&#xa0;; choisissez-en un autre ou renommez-le.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ends in a blank or tab, which &apos;vx.ini&apos; cannot store. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; se termine par une espace ou une tabulation, que &apos;vx.ini&apos; ne peut pas enregistrer. Rien n&apos;a été changé&#xa0;; choisissez-en un autre ou renommez-le.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds characters that &apos;vx.ini&apos; cannot store in this system&apos;s code page. Nothing was changed; choose or rename another.</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>&apos;%1&apos; contient des caractères que &apos;vx.ini&apos; ne peut pas enregistrer dans la page de codes de ce système. Rien n&apos;a été changé&#xa0;; choisissez-en un autre ou renommez-le.</translation>
    </message>
    <message>
        <source>Choose emulator executable file (vx.exe)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Choisir le programme de l&apos;émulateur (vx.exe)</translation>
    </message>
    <message>
        <source>Choose rom directory</source>
        <translation>Choisir le dossier des ROM</translation>
    </message>
    <message>
        <source>Choose Eprom directory</source>
        <translation>Choisir le dossier des Eprom</translation>
    </message>
    <message>
        <source>Choose bootrom file (i.e. jagboot.rom)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Choisir le fichier bootrom (p. ex. jagboot.rom)</translation>
    </message>
    <message>
        <source>executable file</source>
        <translation>fichier exécutable</translation>
    </message>
    <message>
        <source>bootrom file</source>
        <translation>fichier bootrom</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too long: its path takes %2 bytes, and at most %3 can be stored. Nothing was changed; choose or rename another.</source>
        <translation>&apos;%1&apos; est trop long&#xa0;: son chemin prend %2 octets, et %3 au plus peuvent être enregistrés. Rien n&apos;a été changé&#xa0;; choisissez-en un autre ou renommez-le.</translation>
    </message>
    <message>
        <source>The file type &apos;%1&apos; is too long for the chooser: at most 10 characters for the extension and 100 for its description.</source>
        <translation>Le type de fichier &apos;%1&apos; est trop long pour le sélecteur&#xa0;: 10 caractères au plus pour l&apos;extension et 100 pour sa description.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Previous item</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>Next item</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>Choose the emulator&apos;s folder (it holds vx.ini)</source>
        <translatorcomment>Keep as they are: vx.ini, VELKcfg, file names, the switches (--launch, -C, --dsp, --lang), NAME, DIR, CODE, wine, GO! and velk.</translatorcomment>
        <translation>Choisir le dossier de l&apos;émulateur (il contient vx.ini)</translation>
    </message>
    <message>
        <source>Settings &amp;history...</source>
        <translation>&amp;Historique des réglages...</translation>
    </message>
    <message>
        <source>&amp;Earlier settings of %1:</source>
        <translation>Réglages &amp;antérieurs de %1&#xa0;:</translation>
    </message>
    <message>
        <source>Pick a game in the ROM list first: its earlier settings show here.</source>
        <translation>Choisissez d&apos;abord un jeu dans la liste des ROM&#xa0;: ses réglages antérieurs s&apos;affichent ici.</translation>
    </message>
    <message>
        <source>(none kept yet)</source>
        <translation>(aucun gardé pour l&apos;instant)</translation>
    </message>
    <message>
        <source>(the same as now)</source>
        <translation>(identiques à maintenant)</translation>
    </message>
    <message>
        <source>%1  used until then</source>
        <translation>%1  utilisés jusque-là</translation>
    </message>
    <message>
        <source>%1  held before a restore, copy or reset</source>
        <translation>%1  avant une restauration, copie ou réinitialisation</translation>
    </message>
    <message>
        <source>%1  the emulator changed %2 at its exit</source>
        <translation>%1  l&apos;émulateur a changé %2 en quittant</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1; &apos;%2&apos; is picked, not a favourite</source>
        <translation>%1&#xa0;; &apos;%2&apos; est choisi, ce n&apos;est pas un favori</translation>
    </message>
    <message>
        <source>&amp;Order:</source>
        <translation>&amp;Ordre&#xa0;:</translation>
    </message>
    <message>
        <source>Order of the ROM list</source>
        <translation>Ordre de la liste des ROM</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Joué en dernier</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Le plus joué</translation>
    </message>
    <message>
        <source>&amp;Favourites only</source>
        <translation>&amp;Favoris seulement</translation>
    </message>
    <message>
        <source>Favourites only</source>
        <translation>Favoris seulement</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be marked or unmarked as a favourite: %2</source>
        <translation>&apos;%1&apos; n&apos;a pas pu être marqué ou retiré des favoris&#xa0;: %2</translation>
    </message>
</context>
</TS>
