#include "ui/layer/choosers.h"

#include "core/file_name.h"
#include "ui/layer/file_types.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardPaths>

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
    QFileDialog dialog(request.owner, request.title, request.startDirectory);
    if (!request.selectedFile.isEmpty())
        dialog.selectFile(request.selectedFile);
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

// The path as file-system bytes, or nothing when it does not fit capacity
// with its terminator.
std::optional<QByteArray> fitPath(const QString& path, int capacity) {
    const QByteArray bytes = fileNameBytes(QDir::toNativeSeparators(path));
    if (bytes.isEmpty() || bytes.size() > capacity - 1)
        return std::nullopt;
    return bytes;
}

// Runs the chooser: the picked path, or nothing.
std::optional<QByteArray> choose(const ChooserRequest& request, int capacity) {
    const std::optional<QString> path = runDialog(request);
    if (!path)
        return std::nullopt;
    return fitPath(*path, capacity);
}

} // namespace

void setChooserHandler(Handler replacement) {
    handler() = std::move(replacement);
}

std::optional<QByteArray> chooseFile(QWidget* owner, const QString& title, const QString& extension,
                                     const QString& description, int capacity,
                                     const QString& current) {
    if (!extension.isEmpty() &&
        (extension.size() > kMaxExtension || description.size() > kMaxDescription))
        return std::nullopt;
    const FileTypes types = fileTypes(extension, description);
    ChooserRequest request{ChooserRequest::File,
                           owner,
                           title,
                           types.filters,
                           types.startHere ? QDir::currentPath() : startDirectory(),
                           types.programs,
                           {}};
    // Where the value is, the user most likely wants to look first.
    const QFileInfo file(current);
    if (!current.isEmpty() && file.isFile()) {
        request.startDirectory = file.absolutePath();
        request.selectedFile = file.absoluteFilePath();
    } else if (!current.isEmpty() && QFileInfo(file.absolutePath()).isDir()) {
        request.startDirectory = file.absolutePath();
    }
    return choose(request, capacity);
}

std::optional<QByteArray> chooseFolder(QWidget* owner, const QString& title, int capacity,
                                       const QString& current) {
    const QFileInfo folder(current);
    const QString start =
        !current.isEmpty() && folder.isDir() ? folder.absoluteFilePath() : startDirectory();
    return choose({ChooserRequest::Folder, owner, title, {}, start, false, {}}, capacity);
}
