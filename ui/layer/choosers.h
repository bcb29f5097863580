#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct ChooserRequest {
    enum Kind { File, Folder } kind;
    QWidget* owner;
    QString title;
    QStringList filters; // file chooser: "executable file ( *.exe )", "All Files (*.*)"
    QString startDirectory;
};

// Picks an existing file; the first filter is the type given by extension and
// description, the second all files. Returns 1 and the full path (file system
// bytes) in out, or 0 leaving out untouched: cancelled, an extension over 10
// or a description over 100 characters (no dialog then), or a path that does
// not fit capacity with its terminator.
int chooseFile(QWidget* owner, const QString& title, const QString& extension,
               const QString& description, QByteArray& out, int capacity);

// Picks a folder. Returns 1 with its path in out, or 0 with out emptied.
int chooseFolder(QWidget* owner, const QString& title, QByteArray& out, int capacity);

// Test seam: while a handler is installed it answers every chooser instead of
// a dialog: a path, or nullopt for a cancel.
void setChooserHandler(std::function<std::optional<QString>(const ChooserRequest&)> handler);
