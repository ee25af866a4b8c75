#include "tools/convert/conversion.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace taldoreth;

namespace {

const QString sampleFolder = QStringLiteral(TALDORETH_SAMPLE_DIR);

} // namespace

// The bundled sample is what a new data keeper looks at first: the tools must agree with it.
class TestSampleData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundTripThroughUtf8GivesBackTheSameBytes_data();
    void roundTripThroughUtf8GivesBackTheSameBytes();
    void checkFindsNoFaultAndOnlyTheNoticesTheSampleMeansToHave();
};

void TestSampleData::initTestCase()
{
    // The collection ships with the program: a tree without it is broken.
    QVERIFY2(QDir(sampleFolder).exists(), qPrintable(sampleFolder));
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

void TestSampleData::checkFindsNoFaultAndOnlyTheNoticesTheSampleMeansToHave()
{
    // The sample's README lists these on purpose, for trying out the program's trimming of
    // names and its handling of a shared name.
    const QStringList deliberate {
        "notice duplicate-name アグリッピナ", "notice name-blanks アリストテレス ",
        "notice duplicate-name カトー", "notice name-blanks  ソクラテス ",
        "notice name-blanks ネロ ", "notice name-blanks  プラトン",
        "notice duplicate-name プリニウス", "notice name-blanks  ユリウス・カエサル ",
    };
    // Run as a data keeper runs it, so that the exit status is the one a script would see.
    QProcess check;
    check.start(TALDORETH_CHECK_PROGRAM, { "--json", sampleFolder });
    QVERIFY(check.waitForFinished(-1));
    QCOMPARE(check.exitStatus(), QProcess::NormalExit);
    QCOMPARE(check.exitCode(), 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(check.readAllStandardOutput(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value("ok").toBool(false), true);
    QStringList found;
    for (const QJsonValue &value : root.value("findings").toArray()) {
        const QJsonObject finding = value.toObject();
        found.append(finding.value("severity").toString() + u' ' + finding.value("code").toString()
                     + u' ' + finding.value("subject").toString());
    }
    QCOMPARE(found.join(u'\n'), deliberate.join(u'\n'));
}

QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
