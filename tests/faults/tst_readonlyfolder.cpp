#include "fixturefolder.h"
#include "formdriver.h"
#include "unprivileged.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

// The folder keeps its files but takes no new ones: no temporary file can be made in it.
void makeReadOnly(const QString &path)
{
    if (chmod(QFile::encodeName(path).constData(), 0555) != 0)
        qFatal("cannot make a folder read-only");
}

void makeWritable(const QString &path)
{
    chmod(QFile::encodeName(path).constData(), 0755);
}

} // namespace

// settei.txt where the folder cannot take a temporary file.
class TestReadOnlyFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writableSettingsFileIsWrittenInPlace();
    void noSettingsFileIsCreatedAndNothingBreaks();
    void writableFolderReplacesTheFileWhole();
};

void TestReadOnlyFolder::writableSettingsFileIsWrittenInPlace()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    folder.writeBytes("settei.txt", "255,left over\r\n");
    makeReadOnly(folder.path());
    {
        FormDriver form;
        form.window().close();
    }
    makeWritable(folder.path());
    QCOMPARE(folder.readBytes("settei.txt"), QByteArray("255\r\n"));
}

void TestReadOnlyFolder::noSettingsFileIsCreatedAndNothingBreaks()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    makeReadOnly(folder.path());
    {
        FormDriver form;
        QCOMPARE(form.names("List1"), QStringList { "アイアス" });
        form.window().close();
        QVERIFY(!form.window().isVisible());
    }
    makeWritable(folder.path());
    QVERIFY(!QFileInfo::exists(folder.filePath("settei.txt")));
}

void TestReadOnlyFolder::writableFolderReplacesTheFileWhole()
{
    // A new file takes the old one's place, so a write cut short never leaves half a file.
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    folder.writeBytes("settei.txt", "255,left over\r\n");
    const auto inode = [&folder] {
        struct stat status {};
        stat(QFile::encodeName(folder.filePath("settei.txt")).constData(), &status);
        return status.st_ino;
    };
    const ino_t before = inode();
    {
        FormDriver form;
        form.window().close();
    }
    QCOMPARE(folder.readBytes("settei.txt"), QByteArray("255\r\n"));
    QVERIFY(inode() != before);
}

int main(int argc, char *argv[])
{
    dropRootPrivileges();
    QApplication application(argc, argv);
    TestReadOnlyFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readonlyfolder.moc"
