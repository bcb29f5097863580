// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/answer.h"
#include "services/detached_call.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The room the callers give a chosen path: 511 bytes and the newline a path
// field adds fit its 512 bytes. Paths today run well past the old limit of 259.
constexpr int kChosenPathCapacity = 511;

struct ChooserRequest {
    enum Kind { File, Folder } kind;
    QWidget* owner;
    QString title;
    QStringList filters; // file chooser: "executable file ( *.exe )", "All Files (*.*)"
    QString startDirectory;
    bool programs = false; // the first filter lists executable files, by their execute bit
    QString selectedFile;  // file chooser: the file shown selected at the start, or none
};

// What a chooser answers: the path picked, a cancel, or a refusal with its
// reason (a sentence for a box), which leaves the caller's value as it was.
enum class ChooserOutcome { Picked, Cancelled, Refused };
struct ChosenPath {
    QByteArray path; // picked: the full path, as file system bytes
};
using ChooserAnswer = Answer<ChooserOutcome, ChosenPath>;

// Where a chooser opens: a folder, and the file or folder shown selected
// there (one deeper is named from the folder, not selected). An empty folder
// means the usual start.
struct ChooserStart {
    QString folder;
    QString selectedFile;
};

// The entries a chooser lists at most where it opens. The toolkit's chooser
// takes in every entry of the folder it shows on the window's thread (about
// 25 us an entry, folders only or not): 250 entries and the chooser's own
// making stay within a frame, where a ROM folder of a million entries would
// hold the window for half a minute.
constexpr int kChooserListedEntries = 250;

// The start of a chooser for the path its caller holds (current): a folder
// chooser opens in current when it is a folder; a file chooser in current's
// folder with current selected when it is a file, else in that folder when it
// exists; anything else, the user's desktop (or home). A folder of more than
// kChooserListedEntries entries is not opened: the chooser opens in the
// folder above it, with that folder selected (or the file named within it,
// "roms/jagboot.rom", so that the chooser's Open takes it). This looks at the
// file system, and a folder on a share that stopped answering blocks whoever
// asks: a window asks through ChooserStartLookup.
ChooserStart chooserStartFor(ChooserRequest::Kind kind, const QString& current);

// How long a window waits for chooserStartFor's answer, beside its event
// loop, before its chooser opens at home: a folder that answers opens a
// chooser at once, one that does not cannot hold the window.
constexpr int kChooserStartWaitMs = 500;

// Runs chooserStartFor on a thread of its own and hands the start to done on
// this object's thread, through its event loop; after kChooserStartWaitMs
// without an answer done gets the home folder, and the answer, when it comes,
// is dropped (services/detached_call.h). One lookup at a time: start()
// answers false, doing nothing, while one is under way.
class ChooserStartLookup : public QObject {
    Q_OBJECT

public:
    explicit ChooserStartLookup(QObject* parent = nullptr) : QObject(parent), call_(this) {}

    bool start(ChooserRequest::Kind kind, const QString& current,
               std::function<void(const ChooserStart&)> done);
    bool isRunning() const { return call_.isRunning(); }

private:
    DetachedCall<ChooserStart> call_;
};

// Picks an existing file; the first filter is the type given by extension and
// description, the second all files. On Linux and macOS the type "exe" means
// programs, with or without the extension, found from the current folder.
// Picked: the full path (file system bytes). Refused, with no dialog, for an
// extension over 10 or a description over 100 characters; refused after the
// dialog for a path that does not fit capacity with its terminator. start:
// where it opens (chooserStartFor); by default the desktop, or for programs
// the current folder.
ChooserAnswer chooseFile(QWidget* owner, const QString& title, const QString& extension,
                         const QString& description, int capacity,
                         const ChooserStart& start = ChooserStart());

// Picks a folder, answering as chooseFile does; by default it opens on the desktop.
ChooserAnswer chooseFolder(QWidget* owner, const QString& title, int capacity,
                           const ChooserStart& start = ChooserStart());

// Test seam: while a handler is installed it answers every chooser instead of
// a dialog: a path, or nullopt for a cancel.
void setChooserHandler(std::function<std::optional<QString>(const ChooserRequest&)> handler);
