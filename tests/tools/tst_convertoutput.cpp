#include "fixturefolder.h"
#include "tools/convert/outputfile.h"
#include "tools/convert/outputpath.h"

#include <QTest>

using namespace taldoreth::convert;

Q_DECLARE_METATYPE(Direction)

class TestConvertOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultOutputPath_data();
    void defaultOutputPath();
    void writesWholeAndReplacesOnlyWhenAsked();
    void tellsWhyItCannotWrite();
    void sameFileHoweverSpelt();
};

void TestConvertOutput::defaultOutputPath_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("output");

    QTest::newRow("to UTF-8") << "ao.csv" << Direction::toUtf8 << "ao.utf8.csv";
    QTest::newRow("and back") << "ao.utf8.csv" << Direction::toCp932 << "ao.csv";
    QTest::newRow("folders are kept") << "data/v1.2/ao.csv" << Direction::toUtf8
                                      << "data/v1.2/ao.utf8.csv";
    // Windows paths: the dot of the folder is not the file's extension.
    QTest::newRow("backslashes") << "data\\v1.2\\ao" << Direction::toUtf8
                                 << "data\\v1.2\\ao.utf8";
    QTest::newRow("backslashes, back") << "C:\\data.old\\ao.utf8.csv" << Direction::toCp932
                                       << "C:\\data.old\\ao.csv";
    QTest::newRow("both separators") << "data.old\\v1.2/ao" << Direction::toUtf8
                                     << "data.old\\v1.2/ao.utf8";
    QTest::newRow("no extension") << "data/ao" << Direction::toUtf8 << "data/ao.utf8";
    QTest::newRow("no extension, back") << "data/ao.utf8" << Direction::toCp932 << "data/ao";
    QTest::newRow("a hidden name has no extension") << ".ao" << Direction::toUtf8 << ".ao.utf8";
    QTest::newRow("only the last extension") << "ao.csv.txt" << Direction::toUtf8
                                             << "ao.csv.utf8.txt";
    QTest::newRow("a UTF-8 name without the mark") << "notes.txt" << Direction::toCp932
                                                   << "notes.cp932.txt";
    QTest::newRow("the mark alone is a name") << ".utf8.csv" << Direction::toCp932
                                              << ".utf8.cp932.csv";
}

void TestConvertOutput::defaultOutputPath()
{
    QFETCH(QString, input);
    QFETCH(Direction, direction);
    QFETCH(QString, output);
    QCOMPARE(taldoreth::convert::defaultOutputPath(input, direction), output);
}

void TestConvertOutput::writesWholeAndReplacesOnlyWhenAsked()
{
    FixtureFolder folder;
    const QString path = folder.filePath("out.csv");
    QString errorText;
    QCOMPARE(writeWhole(path, "first", false, &errorText), WriteOutcome::written);
    QCOMPARE(writeWhole(path, "second", false, &errorText), WriteOutcome::exists);
    QCOMPARE(folder.readBytes("out.csv"), "first");
    QCOMPARE(writeWhole(path, "third", true, &errorText), WriteOutcome::written);
    QCOMPARE(folder.readBytes("out.csv"), "third");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "out.csv" });
}

void TestConvertOutput::tellsWhyItCannotWrite()
{
    FixtureFolder folder;
    QString errorText;
    QCOMPARE(writeWhole(folder.filePath("no-such-folder/out.csv"), "x", true, &errorText),
             WriteOutcome::failed);
    QVERIFY(!errorText.isEmpty());
}

void TestConvertOutput::sameFileHoweverSpelt()
{
    FixtureFolder folder;
    folder.writeBytes("ao.csv", "x");
    QDir().mkdir(folder.filePath("sub"));
    QVERIFY(sameFile("ao.csv", "./sub/../ao.csv"));
    QVERIFY(sameFile(folder.filePath("ao.csv"), "ao.csv"));
    QVERIFY(!sameFile("ao.csv", "ao.utf8.csv"));
    QVERIFY(!sameFile("missing.csv", "missing.csv"));
}

QTEST_GUILESS_MAIN(TestConvertOutput)
#include "tst_convertoutput.moc"
