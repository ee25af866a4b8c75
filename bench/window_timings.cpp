// Times the handlers of the real window on a large data folder, driven as a user drives it:
// mouse clicks on buttons and list rows, text committed by an input method, menu items.
// Run it in the data folder under QT_QPA_PLATFORM=offscreen. Prints "median_ms ACTION MS".
//   --runs N     repetitions of each action (default 9)
//   --startup    instead, start up once and print "startup_ms MS" and "peak_rss_kib KIB":
//                only the first window of a process starts as a user's does, since later
//                ones find Qt set up and the heap's pages already mapped
#include "benchdata.h"

#include "browser/form1.h"
#include "tests/support/peakmemory.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using taldoreth::Form1;

namespace {

// Answers every message box with OK, as a user would, and tells of it: a search that finds
// nothing would time the wrong work.
class MessageBoxAnswerer : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
            QMetaObject::invokeMethod(box, [box] { box->button(QMessageBox::Ok)->click(); },
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

void require(bool condition, const char *what)
{
    if (!condition)
        throw std::runtime_error(what);
}

template<typename Control>
Control *control(const Form1 &window, const char16_t *name)
{
    auto *found = window.findChild<Control *>(QString::fromUtf16(name));
    require(found, "a control is missing");
    return found;
}

// Lets the window finish what an action started, such as the list's deferred layout and the
// repaint, so that a timing covers what the user waits for.
void settle()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<Form1> startUp()
{
    auto window = std::make_unique<Form1>();
    window->show();
    const QDeadlineTimer deadline(10'000);
    while (!window->windowHandle()->isExposed()) {
        require(!deadline.hasExpired(), "the window was never exposed");
        QCoreApplication::processEvents();
    }
    settle();
    return window;
}

class Timer
{
public:
    explicit Timer(int runs) : m_runs(runs) { }

    // Runs `prepare` untimed, then `action` and the settling timed, `runs` times, and prints
    // the median.
    void time(const char *name, const std::function<void()> &action,
              const std::function<void()> &prepare = [] { })
    {
        std::vector<double> milliseconds;
        for (int run = 0; run < m_runs; ++run) {
            prepare();
            QElapsedTimer clock;
            clock.start();
            action();
            settle();
            milliseconds.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        const std::size_t middle = milliseconds.size() / 2;
        const double median = milliseconds.size() % 2
                ? milliseconds[middle]
                : (milliseconds[middle - 1] + milliseconds[middle]) / 2;
        std::printf("median_ms %s %.3f\n", name, median);
        std::fflush(stdout);
    }

private:
    int m_runs;
};

void press(const Form1 &window, const char16_t *buttonName)
{
    QTest::mouseClick(control<QPushButton>(window, buttonName), Qt::LeftButton);
}

// Brings a row into view and answers where a click on it lands.
QPoint rowCentre(QListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    settle();
    return list->visualRect(index).center();
}

void clickAt(QListView *list, QPoint where)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
}

QStringList listed(QListView *list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    return names;
}

// Picks the mode in the menu and types the query: Japanese text arrives from an input method
// as committed text, not as key presses.
void enterQuery(const Form1 &window, const char16_t *menuItem, const QString &query)
{
    control<QAction>(window, menuItem)->trigger();
    auto *box = control<QLineEdit>(window, u"kensaku");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent commit;
    commit.setCommitString(query);
    QCoreApplication::sendEvent(box, &commit);
    require(box->text() == query, "the query did not arrive in the search box");
}

void timeStartUp()
{
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<Form1> window = startUp();
    std::printf("startup_ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);
    // Known on Linux only; elsewhere the line is left out.
    if (const qint64 peak = peakMemoryKilobytes(); peak > 0)
        std::printf("peak_rss_kib %lld\n", static_cast<long long>(peak));
}

void timeActions(Timer &timer, const taldoreth::bench::Markers &markers)
{
    const std::unique_ptr<Form1> window = startUp();
    QListView *list1 = control<QListView>(*window, u"List1");
    QListView *list2 = control<QListView>(*window, u"List2");

    timer.time("press_a", [&] { press(*window, u"Command2"); });
    const int lastRow = list1->model()->rowCount() - 1;
    require(lastRow >= 0, "the browse list is empty");

    QPoint lastName;
    timer.time("click_last_in_list1", [&] { clickAt(list1, lastName); },
               [&] { lastName = rowCentre(list1, lastRow); });
    require(list1->currentIndex().row() == lastRow, "the click missed the last name");

    enterQuery(*window, u"mnukani", markers.office);
    timer.time("office_search", [&] { press(*window, u"Command12"); });
    require(listed(list2) == QStringList { markers.officeHit }, "the office search went wrong");

    QPoint hit;
    timer.time("click_hit_office_mode", [&] { clickAt(list2, hit); },
               [&] { hit = rowCentre(list2, 0); });
    require(control<QLineEdit>(*window, u"namae")->text() == markers.officeHit,
             "the hit was not shown");

    enterQuery(*window, u"mnugoku", markers.phrase);
    timer.time("phrase_search", [&] { press(*window, u"Command12"); });
    require(listed(list2).contains(markers.officeHit), "the phrase search went wrong");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Repetitions of each action."),
                                        QStringLiteral("n"), QStringLiteral("9"));
    const QCommandLineOption startupOption(
            QStringLiteral("startup"), QStringLiteral("Start up once; print the time and peak RSS."));
    parser.addOptions({ runsOption, startupOption });
    parser.addHelpOption();
    parser.process(application);

    MessageBoxAnswerer answerer;
    application.installEventFilter(&answerer);
    try {
        if (parser.isSet(startupOption)) {
            timeStartUp();
            return 0;
        }
        const int runs = parser.value(runsOption).toInt();
        require(runs > 0, "--runs needs a positive number");
        Timer timer(runs);
        timeActions(timer, taldoreth::bench::readMarkers(QStringLiteral(".")));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "taldoreth-window-timings: %s\n", error.what());
        return 1;
    }
    return 0;
}
