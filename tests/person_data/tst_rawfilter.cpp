#include "fixturefolder.h"
#include "person_data/cp932.h"
#include "person_data/rawfilter.h"

#include <QRandomGenerator>
#include <QTest>

using namespace taldoreth;

class TestRawFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mayHold_data();
    void mayHold();
    void neverRulesOutAFieldThatHoldsTheNeedle();
};

void TestRawFilter::mayHold_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("maybe");

    const QByteArray office = *encodeCp932("執政官");
    QTest::newRow("bytes present") << "政官" << office << true;
    QTest::newRow("bytes absent") << "王" << office << false;
    QTest::newRow("ASCII inside a two-byte character is only a maybe")
            << "A" << QByteArray("\x83\x41") << true;
    QTest::newRow("a quote stands doubled in the file") << "\"" << QByteArray("\"\"") << true;
    QTest::newRow("a kanji with two byte forms") << "\u7E8A" << QByteArray("\xED\x40") << true;
    QTest::newRow("a character outside the code page") << "ς" << QByteArray("x") << true;
    QTest::newRow("the empty needle") << "" << QByteArray() << true;
}

void TestRawFilter::mayHold()
{
    QFETCH(QString, needle);
    QFETCH(QByteArray, raw);
    QFETCH(bool, maybe);
    QCOMPARE(RawFilter(needle).mayHold(raw), maybe);
}

void TestRawFilter::neverRulesOutAFieldThatHoldsTheNeedle()
{
    // Random fields from bytes that make valid, invalid and look-alike sequences; whenever the
    // decoded text holds the needle, the filter must let the field through.
    const QList<QByteArray> pieces = { "A", "B", " ", ",", "\x83\x41", "\x83\x42", "\x82\xA0",
                                       "\xED\x40", "\xFA\x5C", "\x81", "\x80", "\xB1", "\x87\x40",
                                       "\x81\x40", "\x8E\x9F" };
    QRandomGenerator random(932);
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray raw;
        for (int i = int(random.bounded(1, 8)); i > 0; --i)
            raw += pieces[random.bounded(int(pieces.size()))];
        const QString text = decodeCp932(raw);
        const qsizetype from = random.bounded(text.size() + 1);
        const QString needle = text.mid(from, random.bounded(1, 4));
        if (needle.isEmpty())
            continue;
        QVERIFY2(RawFilter(needle).mayHold(raw), raw.toHex().constData());
        ++checked;
    }
    QVERIFY(checked > 10000);
}

QTEST_GUILESS_MAIN(TestRawFilter)
#include "tst_rawfilter.moc"
