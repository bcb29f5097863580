// Copyright (C) 2026 The VELK developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layer/choosers.h"

#include "core/file_name.h"
#include "ui/layer/file_types.h"
#include "ui/texts.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

using Handler = std::function<std::optional<QString>(const ChooserRequest&)>;

Handler& handler() {
    static Handler installed;
    return installed;
}

constexpr int kMaxExtension = 10;
constexpr int kMaxDescription = 100;

// The user's desktop, or the home directory where there is no desktop folder.
QString startDirectory() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return desktop;
    return QDir::homePath();
}

// Keeps folders and, while on, only the programs among files: executable
// files and Windows programs (*.exe). A name filter cannot tell "vx" the
// program from "readme" the text.
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setOn(bool on) {
        on_ = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!on_ || !files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable() ||
               info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0;
    }

private:
    bool on_ = true;
};

// Screen readers on Windows name a combo box only by the label whose buddy it
// is, and the dialog leaves "Look in" and "Files of type" without one.
void nameComboBoxesByTheirLabels(QFileDialog& dialog) {
    const std::pair<const char*, const char*> pairs[] = {{"lookInLabel", "lookInCombo"},
                                                         {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& [labelName, comboName] : pairs) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(labelName));
        auto* combo = dialog.findChild<QComboBox*>(QLatin1String(comboName));
        if (label && combo && !label->buddy())
            label->setBuddy(combo);
    }
}

std::optional<QString> runDialog(const ChooserRequest& request) {
    if (handler())
        return handler()(request);
    // The toolkit's chooser is first put where the last one was left (its
    // settings' "lastVisited", or the process's last chooser's folder), and
    // reads that folder whole even as it moves on to the one asked for: a
    // ROM folder of a million entries, left there once, would hold the
    // window. So it is left, and remembered, where it opened.
    {
        QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        const QString key = QStringLiteral("FileDialog/lastVisited");
        const QString start = QUrl::fromLocalFile(request.startDirectory).toString();
        // Written (and synced) only when it changes.
        if (qtSettings.childGroups().contains(QLatin1String("FileDialog")) &&
            qtSettings.value(key).toString() != start)
            qtSettings.setValue(key, start);
    }
    QFileDialog dialog(request.owner, request.title, request.startDirectory);
    const struct LeftWhereOpened {
        QFileDialog& dialog;
        QString folder;
        ~LeftWhereOpened() { dialog.setDirectory(folder); }
    } leftWhereOpened{dialog, request.startDirectory};
    if (!request.selectedFile.isEmpty()) {
        // An entry of the folder is selected in the list. One deeper is named
        // from the folder, as the file name typed would be: selecting it
        // would open (and list) the folder holding it.
        const QString relative =
            QDir(request.startDirectory).relativeFilePath(request.selectedFile);
        dialog.selectFile(relative.contains(QLatin1Char('/')) ? relative : request.selectedFile);
    }
    // Without an owner the chooser is modal over the whole application, so a
    // second chooser cannot be opened on top of it.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (request.kind == ChooserRequest::File) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (request.programs) {
            // Only the toolkit's own dialog takes the filter; a platform's
            // dialog then lists every file under the first filter's "*".
            auto* programs = new ProgramFilter(&dialog);
            dialog.setProxyModel(programs);
            // The filters show without their patterns, "*" for both.
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            const QString first = request.filters.value(0);
            QObject::connect(&dialog, &QFileDialog::filterSelected, programs,
                             [programs, first](const QString& shown) {
                                 programs->setOn(first == shown ||
                                                 first.startsWith(shown + QLatin1String(" (")));
                             });
        }
        dialog.setNameFilters(request.filters);
        dialog.selectNameFilter(request.filters.value(0));
    } else {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
    nameComboBoxesByTheirLabels(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList picked = dialog.selectedFiles();
    if (picked.isEmpty())
        return std::nullopt;
    return picked.first();
}

ChooserAnswer refused(const QString& reason) {
    ChooserAnswer answer;
    answer.fail(ChooserOutcome::Refused, reason);
    return answer;
}

// Runs the chooser: the picked path as file-system bytes when it fits
// capacity with its terminator.
ChooserAnswer choose(const ChooserRequest& request, int capacity) {
    const std::optional<QString> path = runDialog(request);
    ChooserAnswer answer;
    if (!path || path->isEmpty()) {
        answer.outcome = ChooserOutcome::Cancelled;
        return answer;
    }
    const QString shown = QDir::toNativeSeparators(*path);
    const QByteArray bytes = fileNameBytes(shown);
    if (bytes.size() > capacity - 1)
        return refused(
            UiText::tr(UiText::PathTooLong).arg(shown).arg(bytes.size()).arg(capacity - 1));
    answer.path = bytes;
    return answer;
}

} // namespace

void setChooserHandler(Handler replacement) {
    handler() = std::move(replacement);
}

namespace {

// Whether folder holds more than limit entries, read no further than that.
bool holdsMoreThan(const QString& folder, int limit) {
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (int seen = 0; entries.hasNext(); ++seen) {
        if (seen == limit)
            return true;
        entries.next();
    }
    return false;
}

// The chooser opens in folder, with shown selected there, unless folder is
// too long to list: then in the nearest folder above it that is not, with
// folder (or shown, within it) named there.
ChooserStart startAt(QString folder, QString shown) {
    while (holdsMoreThan(folder, kChooserListedEntries)) {
        QDir above(folder);
        if (!above.cdUp())
            break;
        if (shown.isEmpty())
            shown = folder;
        folder = above.absolutePath();
    }
    return {folder, shown};
}

} // namespace

ChooserStart chooserStartFor(ChooserRequest::Kind kind, const QString& current) {
    if (!current.isEmpty()) {
        // Where the value is, the user most likely wants to look first.
        const QFileInfo held(current);
        if (kind == ChooserRequest::Folder && held.isDir())
            return startAt(held.absoluteFilePath(), {});
        if (kind == ChooserRequest::File && held.isFile())
            return startAt(held.absolutePath(), held.absoluteFilePath());
        if (kind == ChooserRequest::File && QFileInfo(held.absolutePath()).isDir())
            return startAt(held.absolutePath(), {});
    }
    return {startDirectory(), {}};
}

bool ChooserStartLookup::start(ChooserRequest::Kind kind, const QString& current,
                               std::function<void(const ChooserStart&)> done) {
    if (call_.isRunning())
        return false;
    // The folder has not answered: the chooser opens where nothing can stall.
    call_.start(
        [kind, current](const std::atomic<bool>&) { return chooserStartFor(kind, current); },
        kChooserStartWaitMs, ChooserStart{QDir::homePath(), {}},
        [done = std::move(done)](const ChooserStart& start) { done(start); });
    return true;
}

ChooserAnswer chooseFile(QWidget* owner, const QString& title, const QString& extension,
                         const QString& description, int capacity, const ChooserStart& start) {
    if (!extension.isEmpty() &&
        (extension.size() > kMaxExtension || description.size() > kMaxDescription))
        return refused(UiText::tr(UiText::FileTypeTooLong).arg(extension));
    const FileTypes types = fileTypes(extension, description);
    ChooserRequest request{ChooserRequest::File, owner,        title,
                           types.filters,        start.folder, types.programs,
                           start.selectedFile};
    if (request.startDirectory.isEmpty())
        request.startDirectory = types.startHere ? QDir::currentPath() : startDirectory();
    return choose(request, capacity);
}

ChooserAnswer chooseFolder(QWidget* owner, const QString& title, int capacity,
                           const ChooserStart& start) {
    if (start.folder.isEmpty())
        return choose({ChooserRequest::Folder, owner, title, {}, startDirectory(), false, {}},
                      capacity);
    return choose(
        {ChooserRequest::Folder, owner, title, {}, start.folder, false, start.selectedFile},
        capacity);
}
