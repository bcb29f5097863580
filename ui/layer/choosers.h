#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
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

// Picks an existing file; the first filter is the type given by extension and
// description, the second all files. On Linux and macOS the type "exe" means
// programs, with or without the extension, found from the current folder. Returns the full path
// (file system bytes), or nothing: cancelled, an extension over 10 or a description over 100
// characters (no dialog then), or a path that does not fit capacity with its terminator.
// current: the file the caller holds now; when it exists the chooser opens in
// its folder with it selected, else in that folder when it exists.
std::optional<QByteArray> chooseFile(QWidget* owner, const QString& title, const QString& extension,
                                     const QString& description, int capacity,
                                     const QString& current = QString());

// Picks a folder. Returns its path, or nothing as chooseFile does.
// current: the folder the caller holds now; the chooser opens there when it exists.
std::optional<QByteArray> chooseFolder(QWidget* owner, const QString& title, int capacity,
                                       const QString& current = QString());

// Test seam: while a handler is installed it answers every chooser instead of
// a dialog: a path, or nullopt for a cancel.
void setChooserHandler(std::function<std::optional<QString>(const ChooserRequest&)> handler);
