// Times the handlers of the real window on a large data folder, driven as a user drives it:
// mouse clicks on buttons and list rows, text committed by an input method, menu items.
// Run it in the data folder under QT_QPA_PLATFORM=offscreen. Prints "median_ms ACTION MS".
//   --runs N     repetitions of each action (default 9)
//   --startup    instead, start up once and print "startup_ms MS" and "peak_rss_kib KIB":
//                only the first window of a process starts as a user's does, since later
//                ones find Qt set up and the heap's pages already mapped
#include "benchdata.h"

#include "formdriver.h"
#include "tests/support/peakmemory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// Lets the window finish what an action started, such as the list's deferred layout and the
// repaint, so that a timing covers what the user waits for.
void settle()
{
    QCoreApplication::processEvents();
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

// Picks the mode in the menu and types the query.
void enterQuery(FormDriver &form, const QString &menuItem, const QString &query)
{
    form.choose(menuItem);
    form.typeQuery(query);
    require(form.text(QStringLiteral("kensaku")) == query,
            "the query did not arrive in the search box");
}

void timeStartUp()
{
    QElapsedTimer clock;
    clock.start();
    FormDriver form;
    settle();
    std::printf("startup_ms %.3f\n", double(clock.nsecsElapsed()) / 1e6);
    // Known on Linux only; elsewhere the line is left out.
    if (const qint64 peak = peakMemoryKilobytes(); peak > 0)
        std::printf("peak_rss_kib %lld\n", static_cast<long long>(peak));
}

void timeActions(Timer &timer, const taldoreth::bench::Markers &markers)
{
    FormDriver form;
    settle();
    const QString list1 = QStringLiteral("List1");
    const QString list2 = QStringLiteral("List2");

    timer.time("press_a", [&] { form.press(QStringLiteral("Command2")); });
    const int lastRow = int(form.names(list1).size()) - 1;
    require(lastRow >= 0, "the browse list is empty");

    timer.time("click_last_in_list1", [&] { form.clickName(list1, lastRow); },
               [&] { form.bringIntoView(list1, lastRow); settle(); });
    // The click reads only the first 1001 rows, so the boxes may stay empty; the selection
    // tells whether the click landed.
    require(form.currentRow(list1) == lastRow, "the click missed the last name");

    enterQuery(form, QStringLiteral("mnukani"), markers.office);
    timer.time("office_search", [&] { form.press(QStringLiteral("Command12")); });
    require(form.names(list2) == QStringList { markers.officeHit }, "the office search went wrong");

    timer.time("click_hit_office_mode", [&] { form.clickName(list2, 0); },
               [&] { form.bringIntoView(list2, 0); settle(); });
    require(form.text(QStringLiteral("namae")) == markers.officeHit, "the hit was not shown");

    enterQuery(form, QStringLiteral("mnugoku"), markers.phrase);
    timer.time("phrase_search", [&] { form.press(QStringLiteral("Command12")); });
    require(form.names(list2).contains(markers.officeHit), "the phrase search went wrong");
    // A search that finds nothing would time the wrong work.
    for (const MessageBoxCatcher::Seen &box : form.messages())
        std::fprintf(stderr, "message box: %s\n", qPrintable(box.text));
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
