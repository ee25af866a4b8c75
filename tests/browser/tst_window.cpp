#include "fixturefolder.h"
#include "formdriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnTheAGroupInNameMode();
    void hasFixedSizeAndCaption();
    void controlsStandWhereDrawn_data();
    void controlsStandWhereDrawn();
    void captionsReadAsDrawn();
    void menusHoldTheirItems();
    void facesAreAskedForFirst_data();
    void facesAreAskedForFirst();
};

void TestWindow::startsOnTheAGroupInNameMode()
{
    FixtureFolder folder;
    folder.writeRows("ao.csv", { person("アキレウス"), person(""), person("イカロス") });
    FormDriver form;
    QCOMPARE(form.window().fname(), "ao.csv");
    QCOMPARE(form.window().kop(), "1");
    QCOMPARE(form.text("lblken"), "名前を入力");
    QCOMPARE(form.names("List1"), (QStringList { "アキレウス", "イカロス" }));
    QVERIFY(form.isShown("List1"));
    QVERIFY(!form.isShown("List2"));
    for (QLineEdit *box : form.window().findChildren<QLineEdit *>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(!form.portraitColour().isValid());
}

void TestWindow::hasFixedSizeAndCaption()
{
    FixtureFolder folder;
    FormDriver form;
    QMainWindow &window = form.window();
    QCOMPARE(window.windowTitle(), "Database of Taldoreth");
    QCOMPARE(window.centralWidget()->size(), QSize(863, 512));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(15, 51));
}

void TestWindow::controlsStandWhereDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<bool>("shown");

    QTest::newRow("namae") << "namae" << QRect(32, 16, 281, 28) << true;
    QTest::newRow("setu") << "setu" << QRect(40, 312, 473, 52) << true;
    QTest::newRow("gazo hidden") << "gazo" << QRect(328, 448, 57, 20) << false;
    QTest::newRow("kyounen hidden") << "kyounen" << QRect(368, 216, 49, 20) << false;
    QTest::newRow("label1_16 hidden") << "label1_16" << QRect(344, 200, 97, 25) << false;
    QTest::newRow("List1") << "List1" << QRect(528, 24, 169, 436) << true;
    QTest::newRow("List2 hidden") << "List2" << QRect(528, 24, 169, 292) << false;
    QTest::newRow("Image1") << "Image1" << QRect(712, 24, 137, 137) << true;
    QTest::newRow("Command6") << "Command6" << QRect(760, 248, 41, 41) << true;
    QTest::newRow("Shape1") << "Shape1" << QRect(728, 328, 113, 105) << true;
    QTest::newRow("Command12") << "Command12" << QRect(760, 336, 49, 33) << true;
    QTest::newRow("kensaku") << "kensaku" << QRect(736, 376, 97, 25) << true;
    QTest::newRow("lblken") << "lblken" << QRect(736, 408, 97, 25) << true;
}

void TestWindow::controlsStandWhereDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(bool, shown);
    FixtureFolder folder;
    FormDriver form;
    QCOMPARE(form.control(name)->geometry(), pixels);
    QCOMPARE(form.isShown(name), shown);
}

void TestWindow::captionsReadAsDrawn()
{
    FixtureFolder folder;
    FormDriver form;
    const QMap<QString, QString> captions = {
        { "label1_0", "名　前" },    { "label1_1", "ラテン・英語" }, { "label1_2", "ギリシア語" },
        { "label1_4", "生　年" },    { "label1_5", "出身地" },       { "label1_7", "没　年" },
        { "label1_10", "血　縁" },   { "label1_11", "関係" },        { "label1_12", "別　名" },
        { "label1_13", "官　職" },   { "label1_14", "説　明" },      { "label1_15", "著作・作品" },
        { "label1_16", "享　年" },   { "label1_17", "出　典" },      { "Command2", "ア" },
        { "Command3", "カサ" },      { "Command4", "タナ" },         { "Command5", "ハ" },
        { "Command6", "マワ" },      { "Command12", "検索" },
    };
    for (auto it = captions.begin(); it != captions.end(); ++it) {
        QWidget *control = form.control(it.key());
        const QString caption = control->property("text").toString();
        QCOMPARE(caption, it.value());
    }
    for (const char *missing : { "label1_3", "label1_6", "label1_8", "label1_9" })
        QVERIFY(!form.window().findChild<QWidget *>(QString::fromLatin1(missing)));
    QVERIFY(qobject_cast<QPlainTextEdit *>(form.control("setu")));
}

void TestWindow::menusHoldTheirItems()
{
    FixtureFolder folder;
    FormDriver form;
    const QList<QAction *> bar = form.window().menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), "検索オプション");
    QCOMPARE(bar[0]->menu()->objectName(), "mnuken");
    QStringList items;
    for (QAction *item : bar[0]->menu()->actions())
        items.append(item->objectName() + "=" + item->text());
    QCOMPARE(items, (QStringList { "mnunamae=名前検索", "mnukani=官職検索", "mnusyu=出身地検索",
                                   "mnugoku=語句検索" }));
    QCOMPARE(bar[1]->objectName(), "mnuend");
    QCOMPARE(bar[1]->text(), "終了");
    QVERIFY(!bar[1]->menu());
    // A native menu bar (macOS) would drop 終了, which is no menu but an action on the bar.
    QVERIFY(!form.window().menuBar()->isNativeMenuBar());
}

void TestWindow::facesAreAskedForFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");

    QTest::newRow("a Mincho box") << "namae" << "ＭＳ Ｐ明朝";
    QTest::newRow("a Gothic box") << "seinen" << "ＭＳ Ｐゴシック";
    QTest::newRow("a caption") << "label1_0" << "ＭＳ Ｐ明朝";
    QTest::newRow("a list") << "List1" << "ＭＳ Ｐゴシック";
    QTest::newRow("the search box") << "kensaku" << "ＭＳ Ｐゴシック";
}

void TestWindow::facesAreAskedForFirst()
{
    // The window asks for the Windows faces alone; the stand-ins are substitutes, which the
    // font matching tries only when the face asked for is not installed.
    QFETCH(QString, name);
    QFETCH(QString, face);
    FixtureFolder folder;
    FormDriver form;
    QCOMPARE(form.control(name)->font().families(), QStringList { face });
    // Qt keeps the substitutes in lower case.
    QCOMPARE(QFont::substitutes("ＭＳ Ｐ明朝"),
             (QStringList { "ms pmincho", "dejavu serif", "yu mincho", "hiragino mincho pron",
                            "ipapmincho", "noto serif cjk jp" }));
    QCOMPARE(QFont::substitutes("ＭＳ Ｐゴシック"),
             (QStringList { "ms pgothic", "dejavu sans", "yu gothic", "meiryo", "hiragino sans",
                            "ipapgothic", "noto sans cjk jp" }));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
