#include "fixturefolder.h"
#include "formdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using taldoreth::Field;

namespace {

using enum taldoreth::Field;

void writeThreePersons(FixtureFolder &folder)
{
    folder.writeRows("ao.csv", { person("アイアス", { { eigo, "Aias" }, { kani1, "王" } }),
                                 person("アキレウス", { { eigo, "Achilleus" }, { kani1, "王" } }),
                                 person("アガメムノン", { { eigo, "Agamemnon" }, { kani1, "王" } }) });
}

QListView *listView(FormDriver &form, const QString &name)
{
    return qobject_cast<QListView *>(form.control(name));
}

QString selectedName(FormDriver &form, const QString &listName)
{
    const QModelIndexList selected = listView(form, listName)->selectionModel()->selectedRows();
    return selected.size() == 1 ? selected.first().data().toString() : QString();
}

QPoint centreOf(FormDriver &form, const QString &listName, int row)
{
    QListView *list = listView(form, listName);
    return list->visualRect(list->model()->index(row, 0)).center();
}

// Moves the keyboard focus on with Tab (or back with Shift+Tab) until `target` has it.
void tabInto(FormDriver &form, const QString &target, bool backwards)
{
    QWidget *wanted = form.control(target);
    for (int step = 0; step < 40 && QApplication::focusWidget() != wanted; ++step) {
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : &form.window();
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(QApplication::focusWidget(), wanted);
}

} // namespace

// A list acts when a person chooses a name, and only then.
class TestListChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void focusChoosesNothing_data();
    void focusChoosesNothing();
    void reactivatedWindowChoosesNothing();
    void pressDragReleaseShowsTheSelectedName();
    void otherButtonsChooseNothing_data();
    void otherButtonsChooseNothing();
    void pressOnTheSelectedNameShowsItAgain();
};

void TestListChoice::focusChoosesNothing_data()
{
    QTest::addColumn<QString>("before"); // "start", "kana" or "search"
    QTest::addColumn<bool>("backwards");
    for (const char *before : { "start", "kana", "search" }) {
        QTest::addRow("Tab after %s", before) << QString::fromLatin1(before) << false;
        QTest::addRow("Shift+Tab after %s", before) << QString::fromLatin1(before) << true;
    }
}

void TestListChoice::focusChoosesNothing()
{
    QFETCH(QString, before);
    QFETCH(bool, backwards);
    FixtureFolder folder;
    writeThreePersons(folder);
    FormDriver form;
    QString listName = "List1";
    if (before == "kana") {
        form.press("Command2");
    } else if (before == "search") {
        form.search("2", "王");
        listName = "List2";
    }
    const QString query = form.text("kensaku");
    form.control("kensaku")->setFocus();

    tabInto(form, listName, backwards);
    QVERIFY(form.text("namae").isEmpty());
    QVERIFY(form.text("eigo").isEmpty());
    QCOMPARE(form.text("kensaku"), query);
    QVERIFY(selectedName(form, listName).isEmpty());

    // The first arrow key is the first choice, and it lands on the first name.
    QTest::keyClick(form.control(listName), Qt::Key_Down);
    QCOMPARE(form.text("namae"), "アイアス");
    QCOMPARE(selectedName(form, listName), "アイアス");
    QVERIFY(form.text("kensaku").isEmpty());
}

void TestListChoice::reactivatedWindowChoosesNothing()
{
    FixtureFolder folder;
    writeThreePersons(folder);
    FormDriver form;
    form.control("List1")->setFocus();
    QVERIFY(form.text("namae").isEmpty());

    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&form.window());
    QCOMPARE(QApplication::focusWidget(), form.control("List1"));
    QVERIFY(form.text("namae").isEmpty());
    QVERIFY(selectedName(form, "List1").isEmpty());

    // After a real choice, re-activation keeps it and chooses nothing new.
    form.clickName("List1", 1);
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&form.window());
    QCOMPARE(form.text("namae"), "アキレウス");
    QCOMPARE(selectedName(form, "List1"), "アキレウス");
}

void TestListChoice::pressDragReleaseShowsTheSelectedName()
{
    FixtureFolder folder;
    writeThreePersons(folder);
    FormDriver form;
    QWidget *viewport = listView(form, "List1")->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(form, "List1", 0));
    QTest::mouseMove(viewport, centreOf(form, "List1", 1));
    QTest::mouseMove(viewport, centreOf(form, "List1", 2));
    // Nothing is chosen while the button is down.
    QVERIFY(form.text("namae").isEmpty());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(form, "List1", 2));

    QCOMPARE(selectedName(form, "List1"), "アガメムノン");
    QCOMPARE(form.text("namae"), "アガメムノン");
    QCOMPARE(form.text("eigo"), "Agamemnon");
}

void TestListChoice::otherButtonsChooseNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("listName");
    QTest::newRow("right in List1") << Qt::RightButton << "List1";
    QTest::newRow("middle in List1") << Qt::MiddleButton << "List1";
    QTest::newRow("right in List2") << Qt::RightButton << "List2";
    QTest::newRow("middle in List2") << Qt::MiddleButton << "List2";
}

void TestListChoice::otherButtonsChooseNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, listName);
    FixtureFolder folder;
    writeThreePersons(folder);
    FormDriver form;
    if (listName == "List2")
        form.search("2", "王");
    form.clickName(listName, 0);
    form.typeQuery("王");
    QWidget *viewport = listView(form, listName)->viewport();

    QTest::mouseClick(viewport, button, {}, centreOf(form, listName, 2));
    QTest::mouseDClick(viewport, button, {}, centreOf(form, listName, 1));

    QCOMPARE(form.text("namae"), "アイアス");
    QCOMPARE(selectedName(form, listName), "アイアス");
    QCOMPARE(form.text("kensaku"), "王");
}

void TestListChoice::pressOnTheSelectedNameShowsItAgain()
{
    FixtureFolder folder;
    writeThreePersons(folder);
    FormDriver form;
    form.clickName("List1", 1);
    form.typeQuery("カ");
    form.clickName("List1", 1);
    QCOMPARE(form.text("namae"), "アキレウス");
    QVERIFY(form.text("kensaku").isEmpty());
}

QTEST_MAIN(TestListChoice)
#include "tst_listchoice.moc"
