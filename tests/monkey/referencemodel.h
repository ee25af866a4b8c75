#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// An independent reading of what the window should show, worked out from the data files as
// the window's own tests pin it down. Only the row reader, the code page 932 decoder and the
// picture reader are the program's; which rows are read, what matches and what the boxes
// show are worked out here afresh.
namespace reference {

using Row = std::array<QString, 17>;

// The rows of a data file in the working directory, as the program's reader reads them; none
// for a file that the program does not read.
std::vector<Row> readRows(const QString &fileName);

QString trimmed(const QString &text);

// The wildcard test of the name and office searches: "?" "*" "#" "[..]" "[!..]"; nothing
// when the pattern is not well formed.
std::optional<bool> wildcardMatch(const QString &text, const QString &pattern);

// The window as it should be.
struct Window
{
    QString kop = QStringLiteral("1");
    QString fname = QStringLiteral("ao.csv");
    QStringList list1;
    QStringList list2;
    int current1 = -1; // the current entry of each list, -1 for none
    int current2 = -1;
    bool list1Shown = true;
    std::array<QString, 17> boxes;
    QString kensaku;
    std::optional<QString> lblken; // unknown until a mode is chosen
    QImage portrait;               // null when none is shown
    QStringList messages;

    // The window just opened.
    static Window opened();

    void pressKana(int group);
    void chooseMode(int kop);
    void search();
    // The person chose entry `row` of a list; `duringYield` runs while the click yields.
    void chooseInList1(int row, const std::function<void(Window &)> &duringYield = {});
    void chooseInList2(int row, const std::function<void(Window &)> &duringYield = {});

private:
    void clearBoxes();
    void showRow(const Row &row);
    void showHit(Row row);
};

// The data file of a kana group, 0 to 4, and whether its browse list is capped.
QString groupFile(int group);

// What a line box and the explanation box hold once a text is put into them.
QString heldByLineBox(const QString &text);
QString heldByTextBox(const QString &text);

} // namespace reference
