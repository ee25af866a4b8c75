#pragma once

#include "formlayout.h"
#include "person_data/kanagroup.h"
#include "person_data/personrecord.h"
#include "person_data/recordtable.h"
#include "search/searchmode.h"

#include <QMainWindow>

class QListView;

namespace taldoreth {

class Backdrop;

// The one window of the program. Each handler reads the data files again; nothing is kept
// between events but the window's own fields.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The data file of the browse list, or of the last name search.
    QString fname() const { return m_fname; }
    // The search mode as text, "1" to "4".
    QString kop() const { return searchMode(m_kop).kop; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void connectControls();

    void kanaButtonClicked(const KanaGroup &group);
    void List1Click();
    void chooseSearchMode(const SearchMode &mode);
    void Command12Click();
    void List2Click();

    // Empties every text box of the window, the hidden ones and the search box included.
    void tclear();
    void clearPortrait();
    // Lets pending events run before a list click reads its file; false if the window was
    // closed meanwhile, and the click then ends.
    bool yieldToEvents();
    void showname(const QString &file, const QString &name);
    void showrec(qsizetype row);
    void showhit(qsizetype row);
    void fill(const PersonRecord &person);
    void showPortraitNamedInBox();
    void showMessage(const QString &text);

    QString boxText(Field field) const;
    void setBoxText(Field field, const QString &text);
    static QString selectedText(const QListView *list);

    RecordTable m_table;
    QString m_fname;
    SearchKind m_kop = SearchKind::Name;
    bool m_closed = false;

    Backdrop *m_backdrop = nullptr;
    FormControls m_controls;
};

} // namespace taldoreth
