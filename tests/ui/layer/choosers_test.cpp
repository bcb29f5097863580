#include "modal_watch.h"
#include "platform_expect.h"
#include "ui/layer/choosers.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

// Every chooser asked while installed is recorded and answered with answer.
class ChooserScript {
public:
    explicit ChooserScript(std::optional<QString> answer) {
        setChooserHandler([this, answer](const ChooserRequest& r) {
            requests << r;
            return answer;
        });
    }
    ~ChooserScript() { setChooserHandler(nullptr); }

    QList<ChooserRequest> requests;
};

class ChoosersTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // A home of our own, so that the desktop folder is ours to make and remove.
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    }

    void argumentLimits_data() {
        QTest::addColumn<int>("extensionLength");
        QTest::addColumn<int>("descriptionLength");
        QTest::addColumn<int>("expected");
        QTest::newRow("both at their limits") << 10 << 100 << 1;
        QTest::newRow("extension too long") << 11 << 5 << 0;
        QTest::newRow("description too long") << 3 << 101 << 0;
    }
    void argumentLimits() {
        QFETCH(int, extensionLength);
        QFETCH(int, descriptionLength);
        QFETCH(int, expected);
        ChooserScript script(QStringLiteral("/roms/a.jag"));
        QByteArray out("untouched");
        QCOMPARE(chooseFile(nullptr, QStringLiteral("t"),
                            QString(extensionLength, QLatin1Char('e')),
                            QString(descriptionLength, QLatin1Char('d')), out, 260),
                 expected);
        QCOMPARE(script.requests.size(), expected); // no dialog for refused arguments
        QCOMPARE(out, expected ? nativePath("/roms/a.jag").toUtf8() : QByteArray("untouched"));
    }

    void fileChooserRequest() {
        ChooserScript script(QStringLiteral("/opt/vx/readme.txt"));
        QByteArray out;
        QCOMPARE(chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                            QStringLiteral("exe"), QStringLiteral("executable file"), out, 260),
                 1);
        QCOMPARE(script.requests.size(), 1);
        const ChooserRequest& r = script.requests.first();
        QCOMPARE(r.kind, ChooserRequest::File);
        QCOMPARE(r.owner, nullptr);
        QCOMPARE(r.title, QStringLiteral("Choose emulator executable file (vx.exe)"));
        QCOMPARE(r.filters, (QStringList{QStringLiteral("executable file ( *.exe )"),
                                         QStringLiteral("All Files (*.*)")}));
        // A file of another type is returned as picked.
        QCOMPARE(out, nativePath("/opt/vx/readme.txt").toUtf8());

        QCOMPARE(chooseFile(nullptr, QStringLiteral("any"), QString(), QStringLiteral("unused"),
                            out, 260),
                 1);
        QCOMPARE(script.requests.last().filters, QStringList{QStringLiteral("All Files (*.*)")});
    }

    void startsOnTheDesktopOrAtHome() {
        if (!desktopFollowsHome())
            QSKIP("The desktop folder here is the user's own, which a test must not change.");
        const QString desktop = home_.filePath(QStringLiteral("Desktop"));
        QByteArray out;
        {
            ChooserScript script(std::nullopt);
            QVERIFY(QDir().mkpath(desktop));
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"),
                       QStringLiteral("bootrom file"), out, 260);
            chooseFolder(nullptr, QStringLiteral("Choose rom directory"), out, 260);
            QVERIFY(QDir(desktop).removeRecursively());
            chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("rom"),
                       QStringLiteral("bootrom file"), out, 260);
            QCOMPARE(script.requests.size(), 3);
            QCOMPARE(script.requests[0].startDirectory, desktop);
            QCOMPARE(script.requests[1].startDirectory, desktop);
            QCOMPARE(script.requests[1].kind, ChooserRequest::Folder);
            QCOMPARE(script.requests[2].startDirectory, home_.path());
        }
    }

    void cancelLeavesFileOutAndEmptiesFolderOut() {
        ChooserScript script(std::nullopt);
        QByteArray out("before");
        QCOMPARE(chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("exe"),
                            QStringLiteral("d"), out, 260),
                 0);
        QCOMPARE(out, QByteArray("before"));
        QCOMPARE(chooseFolder(nullptr, QStringLiteral("Choose Eprom directory"), out, 260), 0);
        QCOMPARE(out, QByteArray());
    }

    void pathMustFitCapacity_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        QTest::newRow("259 bytes fit 260") << 259 << 1;
        QTest::newRow("260 bytes do not") << 260 << 0;
    }
    void pathMustFitCapacity() {
        QFETCH(int, length);
        QFETCH(int, expected);
        const QString path = QLatin1Char('/') + QString(length - 1, QLatin1Char('r'));
        ChooserScript script(path);
        QByteArray out("before");
        QCOMPARE(chooseFile(nullptr, QStringLiteral("t"), QStringLiteral("exe"),
                            QStringLiteral("d"), out, 260),
                 expected);
        QCOMPARE(out, expected ? nativePath(path).toUtf8() : QByteArray("before"));
        QCOMPARE(chooseFolder(nullptr, QStringLiteral("t"), out, 260), expected);
        QCOMPARE(out, expected ? nativePath(path).toUtf8() : QByteArray());
    }

    // As the launcher holds file names: UTF-8 on Windows whatever its code
    // page, the file system's bytes (UTF-8 here) elsewhere.
    void pathComesAsFileSystemBytes() {
        const QString path = QString::fromUtf8("/roms/Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac");
        ChooserScript script(path);
        QByteArray out;
        QCOMPARE(chooseFolder(nullptr, QStringLiteral("t"), out, 260), 1);
        QCOMPARE(out, nativePath(path).toUtf8());
    }

    void realFileDialog() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vx.exe"));
        QFile touch(file);
        QVERIFY(touch.open(QIODevice::WriteOnly));
        touch.close();

        QString title, selectedFilter, directory;
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        Qt::WindowModality modality = Qt::NonModal;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            mode = dialog->fileMode();
            modality = dialog->windowModality();
            directory = dialog->directory().absolutePath();
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        QByteArray out;
        QCOMPARE(chooseFile(nullptr, QStringLiteral("Choose emulator executable file (vx.exe)"),
                            QStringLiteral("exe"), QStringLiteral("executable file"), out, 260),
                 1);
        QCOMPARE(out, nativePath(file).toUtf8());
        QCOMPARE(title, QStringLiteral("Choose emulator executable file (vx.exe)"));
        QCOMPARE(filters, (QStringList{QStringLiteral("executable file ( *.exe )"),
                                       QStringLiteral("All Files (*.*)")}));
        QCOMPARE(selectedFilter, QStringLiteral("executable file ( *.exe )"));
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(modality, Qt::ApplicationModal);
        if (desktopFollowsHome())
            QCOMPARE(directory, QDir(home_.path()).absolutePath());
    }

    void realFolderDialogCancelled() {
        QString title;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog) {
                title = dialog->windowTitle();
                mode = dialog->fileMode();
            }
            modal->close();
        });
        QByteArray out("before");
        QCOMPARE(chooseFolder(nullptr, QStringLiteral("Choose rom directory"), out, 260), 0);
        QCOMPARE(out, QByteArray());
        QCOMPARE(title, QStringLiteral("Choose rom directory"));
        QCOMPARE(mode, QFileDialog::Directory);
    }
};

QTEST_MAIN(ChoosersTest)
#include "choosers_test.moc"
