#include "fixturefolder.h"
#include "formdriver.h"
#include "monkeyactions.h"
#include "referencemodel.h"

#include <QAction>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTest>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

// Long random sequences of what a user does, on the real window over a folder that changes
// between actions. After every action the window must have answered, show what an
// independent reading of the files says, and have left the files alone.
//
// TALDORETH_MONKEY_SEED sets the seed (a new one each run otherwise) and
// TALDORETH_MONKEY_SECONDS the time to spend (120 by default).

namespace {

using Kind = MonkeyAction::Kind;

const QStringList boxNames = { "namae", "giri", "eigo",   "betu",   "seinen", "botunen",
                               "syu",   "syu2", "ketuen", "kankei", "kani1",  "kani2",
                               "kani3", "setu", "saku",   "syutten", "gazo" };
const QString settingsFile = "settei.txt";

// Ends the process when one action takes longer than any action may: a window that waits
// for ever cannot be shrunk from inside, but its seed and action are told.
class Watchdog
{
public:
    static constexpr int limitSeconds = 60;

    Watchdog() : m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void arm(const QString &what)
    {
        std::lock_guard lock(m_mutex);
        m_what = what.toUtf8();
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
        m_armed = true;
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stderr, "FAIL: no answer within %d s: %s\n", limitSeconds,
                             m_what.constData());
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    QByteArray m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_stopping = false;
    std::thread m_thread;
};

// What the folder holds, to tell that the window changed none of it.
QMap<QString, QString> snapshot()
{
    QMap<QString, QString> files;
    QDirIterator it(".", QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString state = info.symLinkTarget() + u' ';
        if (info.isFile() && !info.isSymLink()) {
            state += QString::number(info.size()) + u' '
                    + QString::number(info.lastModified().toMSecsSinceEpoch()) + u' '
                    + QString::number(info.metadataChangeTime().toMSecsSinceEpoch());
        }
        files.insert(info.filePath(), state);
    }
    return files;
}

struct Episode
{
    quint64 seed = 0;
    std::optional<int> colour; // what settei.txt holds at the start, if it is there
    std::vector<MonkeyAction> actions;
};

struct Failure
{
    std::size_t actionIndex; // actions.size() for the closing
    QString what;
};

class EpisodeRun
{
public:
    EpisodeRun(const Episode &episode, Watchdog &watchdog)
        : m_episode(episode), m_watchdog(watchdog)
    {
    }

    std::optional<Failure> run();
    qint64 longestActionMs() const { return m_longestMs; }

private:
    void copySample();
    void perform(const MonkeyAction &action);
    void clickInList(const MonkeyAction &action);
    bool post(int inner);
    void applyInner(int inner, reference::Window &model);
    std::optional<QString> differences() const;
    QListView *shownList() const;

    const Episode &m_episode;
    Watchdog &m_watchdog;
    FixtureFolder m_folder;
    std::unique_ptr<FormDriver> m_form;
    reference::Window m_model;
    QMap<QString, QString> m_files;
    qint64 m_longestMs = 0;
};

void EpisodeRun::copySample()
{
    const QDir sample(TALDORETH_SAMPLE_DIR);
    QDir().mkpath("ga");
    QDirIterator it(sample.path(), { "*.csv", "*.jpg" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = sample.relativeFilePath(source);
        QFile::copy(source, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    if (m_episode.colour)
        m_folder.writeBytes(settingsFile, QByteArray::number(*m_episode.colour) + "\r\n");
}

std::optional<Failure> EpisodeRun::run()
{
    copySample();
    m_files = snapshot();
    m_watchdog.arm(QString("opening the window, seed %1").arg(m_episode.seed));
    m_form = std::make_unique<FormDriver>();
    m_model = reference::Window::opened();
    m_watchdog.disarm();
    for (std::size_t i = 0; i < m_episode.actions.size(); ++i) {
        const MonkeyAction &action = m_episode.actions[i];
        m_watchdog.arm(QString("seed %1, action %2: %3").arg(m_episode.seed).arg(i)
                               .arg(describe(action)));
        QElapsedTimer timer;
        timer.start();
        perform(action);
        m_longestMs = qMax(m_longestMs, timer.elapsed());
        m_watchdog.disarm();
        if (action.kind == Kind::changeFolder)
            m_files = snapshot();
        if (std::optional<QString> wrong = differences())
            return Failure { i, *wrong };
    }

    m_watchdog.arm(QString("seed %1, closing with 終了").arg(m_episode.seed));
    m_form->choose("mnuend");
    m_watchdog.disarm();
    const QByteArray written = m_folder.readBytes(settingsFile);
    const QByteArray expected = QByteArray::number(m_episode.colour.value_or(0)) + "\r\n";
    QMap<QString, QString> files = snapshot();
    files.remove("./" + settingsFile);
    m_files.remove("./" + settingsFile);
    if (m_form->window().isVisible())
        return Failure { m_episode.actions.size(), "the window is still open after 終了" };
    if (written != expected)
        return Failure { m_episode.actions.size(), "settei.txt holds \"" + QString::fromLatin1(written)
                                   + "\" instead of \"" + QString::fromLatin1(expected) + "\"" };
    if (files != m_files)
        return Failure { m_episode.actions.size(), "a file of the folder changed at closing" };
    return std::nullopt;
}

QListView *EpisodeRun::shownList() const
{
    return qobject_cast<QListView *>(m_form->control(m_model.list1Shown ? "List1" : "List2"));
}

void EpisodeRun::perform(const MonkeyAction &action)
{
    switch (action.kind) {
    case Kind::kana:
        m_form->press("Command" + QString::number(action.number + 2));
        m_model.pressKana(action.number);
        break;
    case Kind::mode:
        m_form->choose(QStringList { "mnunamae", "mnukani", "mnusyu", "mnugoku" }[action.number]);
        m_model.chooseMode(action.number + 1);
        break;
    case Kind::type: {
        auto *box = qobject_cast<QLineEdit *>(m_form->control("kensaku"));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (action.text.size() <= 40 && !action.text.contains(QRegularExpression("[^ -~]"))) {
            QTest::keyClicks(box, action.text);
        } else {
            // As an input method commits it, or as a paste arrives.
            QInputMethodEvent commit;
            commit.setCommitString(action.text);
            QCoreApplication::sendEvent(box, &commit);
        }
        m_model.kensaku = reference::heldByLineBox(action.text);
        break;
    }
    case Kind::searchButton:
        m_form->press("Command12");
        m_model.search();
        break;
    case Kind::enter:
        if (action.number % 2)
            QTest::keyClick(m_form->control("kensaku"), Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(m_form->control("kensaku"), Qt::Key_Return);
        m_model.search();
        break;
    case Kind::click:
    case Kind::clickAfter:
        clickInList(action);
        break;
    case Kind::key: {
        QListView *list = shownList();
        const int count = list->model()->rowCount();
        int &current = m_model.list1Shown ? m_model.current1 : m_model.current2;
        const int last = count - 1;
        const int moved = current < 0 ? 0 : std::array { qMin(current + 1, last),
                                                         qMax(current - 1, 0), 0, last }[action.number];
        QTest::keyClick(list, std::array { Qt::Key_Down, Qt::Key_Up, Qt::Key_Home,
                                           Qt::Key_End }[action.number]);
        if (count == 0 || moved == current)
            break;
        if (m_model.list1Shown)
            m_model.chooseInList1(moved);
        else
            m_model.chooseInList2(moved);
        break;
    }
    case Kind::changeFolder:
        changeFolder(action, TALDORETH_SAMPLE_DIR);
        break;
    }
}

void EpisodeRun::clickInList(const MonkeyAction &action)
{
    const bool inList1 = m_model.list1Shown;
    const int count = shownList()->model()->rowCount();
    if (count == 0)
        return;
    const int row = action.number % count;
    std::function<void(reference::Window &)> duringYield;
    if (action.kind == Kind::clickAfter) {
        post(action.inner);
        duringYield = [this, inner = action.inner](reference::Window &model) {
            applyInner(inner, model);
        };
    }
    m_form->clickName(inList1 ? "List1" : "List2", row);
    if (inList1)
        m_model.chooseInList1(row, duringYield);
    else
        m_model.chooseInList2(row, duringYield);
}

bool EpisodeRun::post(int inner)
{
    if (inner < 5 || inner == 9) {
        const QString button = inner == 9 ? "Command12" : "Command" + QString::number(inner + 2);
        return QMetaObject::invokeMethod(m_form->control(button), "click", Qt::QueuedConnection);
    }
    if (inner < 9) {
        const QString item = QStringList { "mnunamae", "mnukani", "mnusyu", "mnugoku" }[inner - 5];
        return QMetaObject::invokeMethod(m_form->window().findChild<QAction *>(item), "trigger",
                                         Qt::QueuedConnection);
    }
    QCoreApplication::postEvent(m_form->control("kensaku"),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    return true;
}

void EpisodeRun::applyInner(int inner, reference::Window &model)
{
    if (inner < 5)
        model.pressKana(inner);
    else if (inner < 9)
        model.chooseMode(inner - 4);
    else
        model.search();
}

std::optional<QString> EpisodeRun::differences() const
{
    auto differ = [](const QString &what, const auto &shown, const auto &expected) {
        QString text;
        QDebug(&text) << what << "shows" << shown << "but should show" << expected;
        return text.left(2000);
    };
    const FormDriver &form = *m_form;
    if (!m_form->window().isVisible())
        return QString("the window closed");
    if (form.isShown("List1") != m_model.list1Shown || form.isShown("List2") == m_model.list1Shown)
        return differ("the list shown", form.isShown("List1") ? "List1" : "List2",
                      m_model.list1Shown ? "List1" : "List2");
    if (form.names("List1") != m_model.list1)
        return differ("List1", form.names("List1"), m_model.list1);
    if (form.names("List2") != m_model.list2)
        return differ("List2", form.names("List2"), m_model.list2);
    for (int box = 0; box < boxNames.size(); ++box) {
        if (form.text(boxNames[box]) != m_model.boxes[std::size_t(box)])
            return differ(boxNames[box], form.text(boxNames[box]), m_model.boxes[std::size_t(box)]);
    }
    if (form.text("kensaku") != m_model.kensaku)
        return differ("kensaku", form.text("kensaku"), m_model.kensaku);
    if (m_model.lblken && form.text("lblken") != *m_model.lblken)
        return differ("lblken", form.text("lblken"), *m_model.lblken);
    if (m_form->window().fname() != m_model.fname || m_form->window().kop() != m_model.kop)
        return differ("fname and kop", m_form->window().fname() + u' ' + m_form->window().kop(),
                      m_model.fname + u' ' + m_model.kop);
    const QPixmap shown = qobject_cast<QLabel *>(m_form->control("Image1"))->pixmap();
    const QImage shownImage = shown.isNull() ? QImage() : shown.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expectedImage = m_model.portrait.isNull()
            ? QImage() : m_model.portrait.convertToFormat(QImage::Format_RGB32);
    if (shownImage != expectedImage)
        return differ("Image1", shownImage.isNull() ? "no picture" : "a picture",
                      expectedImage.isNull() ? "no picture" : "another picture");
    QStringList messages;
    for (const MessageBoxCatcher::Seen &seen : form.messages())
        messages.append(seen.text);
    if (messages != m_model.messages)
        return differ("the messages", messages, m_model.messages);
    if (snapshot() != m_files)
        return QString("a file of the folder changed, or settei.txt was written before closing");
    return std::nullopt;
}

quint64 seedFromEnvironment()
{
    bool given = false;
    const quint64 seed = qEnvironmentVariable("TALDORETH_MONKEY_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::system()->generate64();
}

int budgetSeconds()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("TALDORETH_MONKEY_SECONDS", &given);
    return given ? seconds : 120;
}

Episode makeEpisode(quint64 seed)
{
    QRandomGenerator random(seed);
    Episode episode;
    episode.seed = seed;
    if (random.bounded(2))
        episode.colour = random.bounded(0x1000000);
    episode.actions = randomActions(random, random.bounded(20, 200));
    return episode;
}

std::optional<Failure> replay(const Episode &episode, Watchdog &watchdog)
{
    EpisodeRun run(episode, watchdog);
    return run.run();
}

// The shortest sequence found that still fails: chunks of actions are left out, halving the
// chunks, as long as the episode still fails from its start.
Episode shrink(Episode episode, Failure &failure, Watchdog &watchdog)
{
    constexpr int shrinkSeconds = 180;
    QDeadlineTimer deadline(std::chrono::seconds { shrinkSeconds });
    episode.actions.resize(qMin(episode.actions.size(), failure.actionIndex + 1));
    for (std::size_t chunk = qMax<std::size_t>(episode.actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < episode.actions.size() && !deadline.hasExpired();) {
            Episode shorter = episode;
            const auto from = shorter.actions.begin() + qsizetype(start);
            shorter.actions.erase(from, from + qsizetype(qMin(chunk, shorter.actions.size() - start)));
            if (std::optional<Failure> still = replay(shorter, watchdog)) {
                shorter.actions.resize(qMin(shorter.actions.size(), still->actionIndex + 1));
                episode = shorter;
                failure = *still;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1)
            break;
    }
    return episode;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomUseOfTheWindow();
};

void TestMonkey::randomUseOfTheWindow()
{
    const quint64 seed = seedFromEnvironment();
    const int budget = budgetSeconds();
    qInfo("monkey seed %llu, %d s; replay with TALDORETH_MONKEY_SEED=%llu", seed, budget, seed);
    Watchdog watchdog;
    QDeadlineTimer deadline(std::chrono::seconds { budget });
    qint64 actions = 0, longestMs = 0;
    int episodes = 0;
    while (!deadline.hasExpired()) {
        const Episode episode = makeEpisode(seed + quint64(episodes));
        std::optional<Failure> failure;
        {
            EpisodeRun run(episode, watchdog);
            failure = run.run();
            longestMs = qMax(longestMs, run.longestActionMs());
        }
        ++episodes;
        if (!failure) {
            actions += qint64(episode.actions.size()) + 1;
            continue;
        }
        qCritical("episode seed %llu failed at action %zu: %s", episode.seed,
                  failure->actionIndex, qPrintable(failure->what));
        const Episode shortest = shrink(episode, *failure, watchdog);
        QString sequence;
        for (std::size_t i = 0; i < shortest.actions.size(); ++i)
            sequence += QString("  %1. %2\n").arg(i + 1).arg(describe(shortest.actions[i]));
        qCritical("shortest sequence that still fails (settei.txt %s), from the sample:\n%s"
                  "  then 終了\nfailure: %s\nreplay the whole episode with "
                  "TALDORETH_MONKEY_SEED=%llu",
                  shortest.colour ? qPrintable(QString::number(*shortest.colour)) : "absent",
                  qPrintable(sequence), qPrintable(failure->what), episode.seed);
        QFAIL("the window and its reference disagree; see above");
    }
    qInfo("%lld actions in %d episodes; the slowest took %lld ms", actions, episodes, longestMs);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
