#include "form1.h"

#include "backdrop.h"
#include "formlayout.h"
#include "listchoice.h"
#include "namelistmodel.h"
#include "portrait.h"
#include "portraitloader.h"
#include "settingsfile.h"
#include "person_data/loadlist.h"
#include "person_data/namescan.h"
#include "person_data/trim.h"
#include "search/findhit.h"
#include "search/search.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace taldoreth {
namespace {

const QString firstDataFile = QStringLiteral("ao.csv");

// The single-line boxes show at most this much of a text (their own limit), and so does the
// explanation box: a line without breaks is laid out in time that grows with the square of
// its length.
constexpr qsizetype longestShownText = 32767;

// Where the client area opens on the screen: 225 and 765 twips from the left and the top.
constexpr int clientScreenLeft = 15;
constexpr int clientScreenTop = 51;

} // namespace

Form1::Form1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Database of Taldoreth"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/taldoreth/icon-16.png"));
    icon.addFile(QStringLiteral(":/taldoreth/icon-32.png"));
    setWindowIcon(icon);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_backdrop = new Backdrop(this);
    m_backdrop->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(m_backdrop);
    m_controls = buildControls(m_backdrop);
    buildMenus();
    connectControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setGeometry(clientScreenLeft, clientScreenTop - menuBar()->sizeHint().height(), width(),
                height());

    m_fname = firstDataFile;
    m_controls.list1Names->setNames(
            loadlist(m_fname, m_table, kanaGroups().front().listedRows));
    m_kop = SearchKind::Name;
    if (std::optional<int> colour = readColourSetting(settingsFileName))
        m_backdrop->setColourNumber(*colour);
}

void Form1::buildMenus()
{
    QMenu *modes = menuBar()->addMenu(QStringLiteral("検索オプション"));
    modes->setObjectName(QStringLiteral("mnuken"));
    for (const SearchMode &mode : searchModes()) {
        QAction *item = modes->addAction(mode.menuCaption);
        item->setObjectName(mode.menuItemName);
        connect(item, &QAction::triggered, this, [this, &mode] { chooseSearchMode(mode); });
    }
    // macOS's own menu bar drops an action that stands on the bar itself, so 終了 would be
    // lost there: the window keeps its menu bar on every system.
    menuBar()->setNativeMenuBar(false);
    QAction *end = menuBar()->addAction(QStringLiteral("終了"));
    end->setObjectName(QStringLiteral("mnuend"));
    connect(end, &QAction::triggered, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

void Form1::connectControls()
{
    const auto &groups = kanaGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const KanaGroup &group = groups[i];
        connect(m_controls.kanaButtons[i], &QPushButton::clicked, this,
                [this, &group] { kanaButtonClicked(group); });
    }
    connect(m_controls.command12, &QPushButton::clicked, this, &Form1::Command12Click);
    // Enter in the search box searches, as a press of the button does.
    connect(m_controls.kensaku, &QLineEdit::returnPressed, this, &Form1::Command12Click);

    connect(new ListChoice(m_controls.list1), &ListChoice::chosen, this, &Form1::List1Click);
    connect(new ListChoice(m_controls.list2), &ListChoice::chosen, this, &Form1::List2Click);
}

void Form1::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    writeColourSetting(settingsFileName, m_backdrop->colourNumber());
    event->accept();
}

void Form1::kanaButtonClicked(const KanaGroup &group)
{
    m_controls.list1->setEnabled(true);
    m_controls.list1->show();
    m_controls.list2->hide();
    NameList spare = m_controls.list1Names->takeNames();
    clearPortrait();
    m_fname = group.fileName;
    m_controls.list1Names->setNames(loadlist(m_fname, m_table, group.listedRows, std::move(spare)));
    tclear();
}

void Form1::List1Click()
{
    tclear();
    clearPortrait();
    if (!yieldToEvents())
        return;
    showname(m_fname, selectedText(m_controls.list1));
}

void Form1::chooseSearchMode(const SearchMode &mode)
{
    m_kop = mode.kind;
    m_controls.lblken->setText(mode.prompt);
    m_controls.kensaku->setFocus();
}

void Form1::Command12Click()
{
    m_controls.list1->hide();
    m_controls.list2->show();
    m_controls.list2Names->setNames({});
    clearPortrait();

    SearchOutcome outcome = runSearch(m_kop, m_controls.kensaku->text(), m_table);
    if (outcome.fname)
        m_fname = *outcome.fname;
    m_controls.list2Names->setNames(NameList(outcome.names));
    if (outcome.message)
        showMessage(*outcome.message);
}

void Form1::List2Click()
{
    tclear();
    clearPortrait();
    if (!yieldToEvents())
        return;
    findhits(m_kop, m_fname, selectedText(m_controls.list2), m_table,
             [this](qsizetype row) { showhit(row); });
}

void Form1::tclear()
{
    for (QLineEdit *box : m_controls.lineBoxes) {
        if (box)
            box->clear();
    }
    m_controls.setu->clear();
    m_controls.kyounen->clear();
    m_controls.kensaku->clear();
}

void Form1::clearPortrait()
{
    m_controls.image1->clear();
}

bool Form1::yieldToEvents()
{
    QCoreApplication::processEvents();
    return !m_closed;
}

void Form1::showname(const QString &file, const QString &name)
{
    forEachNamedRow(file, name, m_table, -1, browseClickedRows,
                    [this](qsizetype row) { showrec(row); });
}

void Form1::showrec(qsizetype row)
{
    fill(m_table.record(row));
    showPortraitNamedInBox();
}

void Form1::showhit(qsizetype row)
{
    PersonRecord person = m_table.record(row);
    const QString imageName = hitImageName(person[Field::gazo]);
    for (QString &text : person.fields)
        text = trimmed(text);
    person[Field::gazo] = imageName;
    fill(person);
    showPortraitNamedInBox();
}

void Form1::fill(const PersonRecord &person)
{
    for (std::size_t field = 0; field < fieldCount; ++field)
        setBoxText(Field(field), person.fields[field]);
}

void Form1::showPortraitNamedInBox()
{
    const QString imageName = boxText(Field::gazo);
    if (imageName.size() < shortestImageName)
        return;
    setBoxText(Field::gazo, portraitBoxText(imageName));
    const std::optional<QString> file = portraitFile(imageName);
    if (!file)
        return;
    const QImage picture = loadPortrait(*file);
    if (!picture.isNull())
        m_controls.image1->setPixmap(QPixmap::fromImage(picture));
}

void Form1::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, searchMessageTitle, text, QMessageBox::Ok, this);
    box.exec();
}

QString Form1::boxText(Field field) const
{
    if (field == Field::setu)
        return m_controls.setu->toPlainText();
    return m_controls.lineBoxes[std::size_t(field)]->text();
}

void Form1::setBoxText(Field field, const QString &text)
{
    if (field == Field::setu) {
        m_controls.setu->setPlainText(text.left(longestShownText));
        return;
    }
    QLineEdit *box = m_controls.lineBoxes[std::size_t(field)];
    box->setText(text);
    box->setCursorPosition(0); // a long text shows its beginning
}

QString Form1::selectedText(const QListView *list)
{
    // In a single-selection list the current entry is the selected one; a key moves the view's
    // selection only after announcing the new current entry, while this click already runs.
    return list->currentIndex().data(NameListModel::fullNameRole).toString();
}

} // namespace taldoreth
