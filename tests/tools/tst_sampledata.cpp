#include "tools/check/foldercheck.h"
#include "tools/convert/conversion.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace taldoreth;

namespace {

const QString sampleFolder = QStringLiteral(TALDORETH_SAMPLE_FOLDER);

} // namespace

// The bundled sample is what a new data keeper looks at first: the tools must agree with it.
class TestSampleData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTripThroughUtf8GivesBackTheSameBytes_data();
    void roundTripThroughUtf8GivesBackTheSameBytes();
    void checkFindsOnlyTheFaultsTheSampleMeansToHave();
};

void TestSampleData::initTestCase()
{
    if (!QDir(sampleFolder).exists())
        QSKIP("no sample folder in this tree");
}

void TestSampleData::roundTripThroughUtf8GivesBackTheSameBytes_data()
{
    QTest::addColumn<QString>("fileName");
    for (const char *fileName : { "ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv" })
        QTest::newRow(fileName) << QString::fromLatin1(fileName);
}

void TestSampleData::roundTripThroughUtf8GivesBackTheSameBytes()
{
    QFETCH(QString, fileName);
    QFile file(QDir(sampleFolder).filePath(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    QVERIFY(!original.isEmpty());

    const convert::Conversion utf8 = convert::toUtf8(original);
    QVERIFY(utf8.output);
    QCOMPARE(utf8.problems.size(), 0);
    const convert::Conversion back = convert::toCp932(*utf8.output);
    QCOMPARE(back.problems.size(), 0);
    QCOMPARE(back.output, original);
}

void TestSampleData::checkFindsOnlyTheFaultsTheSampleMeansToHave()
{
    // The sample's README lists these on purpose, for trying out the program's trimming of
    // names and its handling of a shared name.
    const QStringList deliberate {
        "duplicate-name アグリッピナ", "name-blanks アリストテレス ", "duplicate-name カトー",
        "name-blanks  ソクラテス ", "name-blanks ネロ ", "name-blanks  プラトン",
        "duplicate-name プリニウス",
        "name-blanks  ユリウス・カエサル ",
    };
    const std::optional<check::Report> report = check::checkFolder(sampleFolder);
    QVERIFY(report);
    QStringList found;
    for (const check::Finding &finding : report->findings)
        found.append(check::faultCode(finding.fault) + u' ' + finding.subject);
    QCOMPARE(found.join(u'\n'), deliberate.join(u'\n'));
}

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
