#include "browser/portrait.h"
#include "browser/portraitloader.h"
#include "person_data/datafile.h"
#include "person_data/kanagroup.h"
#include "person_data/trim.h"

#include <QDir>
#include <QTest>

using namespace taldoreth;

// The bundled sample, read as the program reads it.
class TestSample : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupFileIsWellFormed_data();
    void groupFileIsWellFormed();
    void holdsEnoughPersons();
};

void TestSample::groupFileIsWellFormed_data()
{
    QTest::addColumn<QString>("fileName");
    for (const KanaGroup &group : kanaGroups())
        QTest::newRow(qPrintable(group.fileName)) << group.fileName;
}

void TestSample::groupFileIsWellFormed()
{
    QFETCH(QString, fileName);
    const QDir sample(QStringLiteral(TALDORETH_SAMPLE_DIR));
    std::optional<DataFile> file = DataFile::open(sample.filePath(fileName));
    QVERIFY(file);
    int persons = 0;
    while (!file->atEnd()) {
        RowShape shape;
        const RowSpans row = file->nextRow(&shape);
        const QString where = fileName + u':' + QString::number(shape.firstLine);
        QVERIFY2(shape.itemCount == 17 && !shape.unterminatedQuote, qPrintable(where));
        QStringList fields;
        for (const ItemSpan &span : row) {
            fields.append(decodeItem(file->bytes(), span));
            QVERIFY2(!fields.last().contains(QChar(0xFFFD)), qPrintable(where));
        }
        QCOMPARE(findgroup(trimmed(fields.first())).value_or(QString()), fileName);

        const QString imageName = fields.last();
        if (imageName.size() >= shortestImageName) {
            const std::optional<QString> portrait = portraitFile(imageName);
            QVERIFY2(portrait, qPrintable(where));
            QVERIFY2(!loadPortrait(sample.filePath(*portrait)).isNull(), qPrintable(where));
        }
        ++persons;
    }
    // Every reader reaches every row: the name search reads at most 999 rows of a file.
    QVERIFY2(persons >= 150 && persons <= 999, qPrintable(QString::number(persons)));
}

void TestSample::holdsEnoughPersons()
{
    const QDir sample(QStringLiteral(TALDORETH_SAMPLE_DIR));
    int persons = 0;
    for (const KanaGroup &group : kanaGroups()) {
        std::optional<DataFile> file = DataFile::open(sample.filePath(group.fileName));
        QVERIFY(file);
        for (; !file->atEnd(); file->nextRow())
            ++persons;
    }
    QVERIFY2(persons >= 1000, qPrintable(QString::number(persons)));
}

QTEST_GUILESS_MAIN(TestSample)
#include "tst_sample.moc"
