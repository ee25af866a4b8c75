#include "fixturefolder.h"
#include "formdriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A system in dark mode hands the application light text on dark bases.
QPalette darkPalette()
{
    QPalette palette;
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button,
                                      QPalette::AlternateBase })
        palette.setColor(role, QColor(32, 32, 32));
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text,
                                      QPalette::ButtonText, QPalette::HighlightedText })
        palette.setColor(role, QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(200, 200, 255));
    return palette;
}

bool isDark(const QColor &colour)
{
    return colour.lightnessF() < 0.3;
}

bool isLight(const QColor &colour)
{
    return colour.lightnessF() > 0.7;
}

} // namespace

// The window keeps its own colours under a dark system theme.
class TestDarkTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesKeepTheirBase_data();
    void boxesKeepTheirBase();
    void everyBoxHasDarkTextOnItsLightBase();
    void captionsStayWhite();
};

void TestDarkTheme::boxesKeepTheirBase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("base");

    QTest::newRow("namae") << "namae" << QColor(224, 224, 224);
    QTest::newRow("setu") << "setu" << QColor(224, 224, 224);
    QTest::newRow("List1") << "List1" << QColor(255, 239, 192);
    QTest::newRow("List2") << "List2" << QColor(255, 224, 192);
}

void TestDarkTheme::boxesKeepTheirBase()
{
    QFETCH(QString, name);
    QFETCH(QColor, base);
    FixtureFolder folder;
    FormDriver form;
    QCOMPARE(form.control(name)->palette().color(QPalette::Base), base);
}

void TestDarkTheme::everyBoxHasDarkTextOnItsLightBase()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アキレウス") });
    FormDriver form;
    form.clickName("List1", 0);
    QList<QWidget *> boxes;
    for (QLineEdit *box : form.window().findChildren<QLineEdit *>())
        boxes.append(box);
    boxes.append(form.control("setu"));
    boxes.append(form.control("List1"));
    boxes.append(form.control("List2"));
    for (QWidget *box : boxes) {
        const QPalette palette = box->palette();
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            const char *name = qPrintable(box->objectName());
            QVERIFY2(isLight(palette.color(group, QPalette::Base)), name);
            QVERIFY2(isLight(palette.color(group, QPalette::Window)), name);
            QVERIFY2(isDark(palette.color(group, QPalette::Text)), name);
            QVERIFY2(isDark(palette.color(group, QPalette::WindowText)), name);
            QVERIFY2(isDark(palette.color(group, QPalette::ButtonText)), name);
            QVERIFY2(isLight(palette.color(group, QPalette::HighlightedText)), name);
            QVERIFY2(!isLight(palette.color(group, QPalette::Highlight)), name);
        }
    }
}

void TestDarkTheme::captionsStayWhite()
{
    FixtureFolder folder;
    FormDriver form;
    for (const char *name : { "label1_0", "label1_13", "lblken" }) {
        auto *label = qobject_cast<QLabel *>(form.control(QString::fromLatin1(name)));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
    }
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Before the window is made, as a system theme is in place before the program starts.
    QApplication::setPalette(darkPalette());
    TestDarkTheme test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_darktheme.moc"
