#include "browser/backdrop.h"
#include "fixturefolder.h"
#include "formdriver.h"
#include "person_data/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

int backgroundNumber(FormDriver &form)
{
    return form.window().findChild<taldoreth::Backdrop *>()->colourNumber();
}

QStringList entriesOf(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                | QDir::NoDotAndDotDot);
}

QByteArray junk(qsizetype size)
{
    // Deterministic, and no digit at the start.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 256);
    return bytes;
}

#ifdef Q_OS_UNIX
// The tests run as root, whom permission bits do not stop, so a read-only file or folder would
// not make the write fail. A limit on the size of written files binds root as well: with it,
// every write beyond the limit fails. The signal that such a write raises is ignored, so the
// write reports the failure instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};
#endif

} // namespace

class TestBadSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oddSettingsGiveBlack_data();
    void oddSettingsGiveBlack();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
};

void TestBadSettings::oddSettingsGiveBlack_data()
{
    QTest::addColumn<QString>("kind"); // "file", "folder" or "self link"
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("after"); // the file's bytes once the window closed

    const qsizetype twentyMegabytes = 20 * 1024 * 1024;
    QTest::newRow("20 MB of digits") << "file" << QByteArray(twentyMegabytes, '9') << 0
                                     << QByteArray("0\r\n");
    QTest::newRow("20 MB of junk") << "file" << junk(twentyMegabytes) << 0 << QByteArray("0\r\n");
    QTest::newRow("red, then 20 MB of junk")
            << "file" << "255," + junk(twentyMegabytes) << 255 << QByteArray("255\r\n");
    QTest::newRow("binary") << "file" << QByteArray("\x00\x01\xFE\xFF", 4).repeated(1000) << 0
                            << QByteArray("0\r\n");
    QTest::newRow("zero bytes") << "file" << QByteArray("", 0) << 0 << QByteArray("0\r\n");
    QTest::newRow("negative red") << "file" << QByteArray("-255\r\n") << 0 << QByteArray("0\r\n");
    QTest::newRow("red plus 2^31") << "file" << QByteArray("2147483903\r\n") << 0
                                   << QByteArray("0\r\n");
    QTest::newRow("red plus 2^32") << "file" << QByteArray("4294967551\r\n") << 0
                                   << QByteArray("0\r\n");
    QTest::newRow("red plus 2^64") << "file" << QByteArray("18446744073709551871\r\n") << 0
                                   << QByteArray("0\r\n");
    QTest::newRow("minus 2^32") << "file" << QByteArray("-4294967296\r\n") << 0
                                << QByteArray("0\r\n");
    QTest::newRow("UTF-16 digits") << "file" << QByteArray("\xFF\xFE" "2\0" "5\0" "5\0", 8) << 0
                                   << QByteArray("0\r\n");
    QTest::newRow("full-width digits") << "file" << taldoreth::encodeCp932("２５５").value() << 0
                                       << QByteArray("0\r\n");
    // Nothing can be written in a folder's place; the folder stays as it was.
    QTest::newRow("a folder") << "folder" << QByteArray() << 0 << QByteArray();
    // A link that leads back to itself cannot be read; closing puts a file in its place.
    QTest::newRow("a link to itself") << "self link" << QByteArray() << 0
                                      << QByteArray("0\r\n");
}

void TestBadSettings::oddSettingsGiveBlack()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, before);
    QFETCH(int, colour);
    QFETCH(QByteArray, after);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
    const QString settings = folder.filePath("settei.txt");
#ifndef Q_OS_UNIX
    if (kind == "self link")
        QSKIP("QFile::link makes a shortcut here, not a symbolic link");
#endif
    if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkpath("settei.txt/inside"));
    else if (kind == "self link")
        QVERIFY(QFile::link("settei.txt", settings));
    else
        folder.writeBytes("settei.txt", before);

    FormDriver form;
    QCOMPARE(backgroundNumber(form), colour);
    QCOMPARE(form.names("List1"), QStringList { "アイアス" });
    form.choose("mnuend");
    QVERIFY(!form.window().isVisible());
    QVERIFY(form.messages().isEmpty());

    if (kind == "folder")
        QCOMPARE(entriesOf(settings), QStringList { "inside" });
    else
        QCOMPARE(folder.readBytes("settei.txt"), after);
    // No half-written copy is left behind.
    QCOMPARE(entriesOf(folder.path()), (QStringList { "ao.csv", "settei.txt" }));
}

void TestBadSettings::failedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<qint64>("sizeLimit"); // bytes a file may grow to; -1: no limit set

    QTest::newRow("no file may grow at all") << "limit" << qint64(0);
    QTest::newRow("a file may grow to two bytes") << "limit" << qint64(2);
    // The file is a link into a folder that does not exist: the write cannot even start.
    QTest::newRow("a link into a missing folder") << "dangling link" << qint64(-1);
}

void TestBadSettings::failedWriteKeepsThePreviousFile()
{
    QFETCH(QString, how);
    QFETCH(qint64, sizeLimit);
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アイアス") });
#ifndef Q_OS_UNIX
    if (how == "dangling link")
        QSKIP("QFile::link makes a shortcut here, not a symbolic link");
#endif
    const QByteArray previous = how == "limit" ? QByteArray("65535\r\n") : QByteArray();
    if (how == "limit")
        folder.writeBytes("settei.txt", previous);
    else
        QVERIFY(QFile::link("missing/settei.txt", folder.filePath("settei.txt")));

    FormDriver form;
    QCOMPARE(backgroundNumber(form), how == "limit" ? 65535 : 0);
    {
#ifdef Q_OS_UNIX
        std::optional<FileSizeLimit> limit;
        if (sizeLimit >= 0) {
            limit.emplace(rlim_t(sizeLimit));
            QVERIFY(limit->isSet());
        }
#else
        if (sizeLimit >= 0)
            QSKIP("a limit on file sizes needs a Unix system");
#endif
        form.choose("mnuend");
    }
    QVERIFY(!form.window().isVisible());
    QVERIFY(form.messages().isEmpty());

    const QFileInfo settings(folder.filePath("settei.txt"));
    if (how == "limit") {
        QCOMPARE(folder.readBytes("settei.txt"), previous);
    } else {
        QVERIFY(settings.isSymLink());
        QCOMPARE(settings.symLinkTarget(), folder.filePath("missing/settei.txt"));
    }
    QCOMPARE(entriesOf(folder.path()), (QStringList { "ao.csv", "settei.txt" }));
}

QTEST_MAIN(TestBadSettings)
#include "tst_badsettings.moc"
