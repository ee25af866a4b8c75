#include "referencemodel.h"

#include "browser/portraitloader.h"
#include "person_data/datafile.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace reference {
namespace {

// Rows of the group files that each reader reaches, counted from the first row.
constexpr std::size_t browseListCap = 1000; // a capped list is empty from row 1001 on
constexpr std::size_t browseClickRows = 1001;
constexpr std::size_t nameSearchRows = 999;
constexpr std::size_t cappedSearchRows = 1000;
constexpr qsizetype explanationShown = 32767;
constexpr qsizetype hitImageNameLength = 30;

const QString refusedMessage = QStringLiteral("入力文字が不正です。");
const std::array<QString, 4> noHitMessages = {
    QStringLiteral("その名前の人物は見つかりません。"),
    QStringLiteral("その官職の人物は見つかりません。"),
    QStringLiteral("その出身地の人物は見つかりません。"),
    QStringLiteral("その語句は見つかりません。"),
};
const std::array<QString, 4> prompts = { QStringLiteral("名前を入力"), QStringLiteral("官職を入力"),
                                         QStringLiteral("地名を入力"), QStringLiteral("語句を入力") };

enum Column { namae = 0, syu = 6, syu2 = 7, kani1 = 10, kani2 = 11, kani3 = 12, setu = 13,
              gazo = 16 };

struct Group
{
    QString file;
    char16_t first; // the first characters of its names run from `first` to `last`
    char16_t last;
    bool capped;
};

// Voiced and half-voiced kana lie between the plain ones, so each group is one run of codes.
const std::array<Group, 5> groups = {
    Group { QStringLiteral("ao.csv"), u'ア', u'オ', false },
    Group { QStringLiteral("ks.csv"), u'カ', u'ゾ', false },
    Group { QStringLiteral("tn.csv"), u'タ', u'ノ', true },
    Group { QStringLiteral("hbp.csv"), u'ハ', u'ポ', true },
    Group { QStringLiteral("mw.csv"), u'マ', u'ワ', true },
};

std::vector<Row> firstRows(const QString &file, std::size_t count)
{
    std::vector<Row> rows = readRows(file);
    if (rows.size() > count)
        rows.resize(count);
    return rows;
}

// The files that the office, birthplace and phrase searches read, with their rows.
std::vector<Row> searchedRows(const Group &group)
{
    return group.capped ? firstRows(group.file, cappedSearchRows) : readRows(group.file);
}

bool passes(const QString &field, const QString &pattern)
{
    const std::optional<bool> match = wildcardMatch(trimmed(field), pattern);
    return !match || *match; // an ill-formed pattern passes every field
}

bool holds(const QString &field, const QString &query)
{
    return !field.isEmpty() && field.contains(query);
}

std::optional<QString> pictureFile(QString imageName)
{
    imageName.replace(u'\\', u'/');
    if (imageName.startsWith(u'/') || imageName.contains(u':') || imageName.contains(QChar(0))
        || imageName.split(u'/').contains(QStringLiteral("..")))
        return std::nullopt;
    return QStringLiteral("ga/") + imageName + QStringLiteral(".jpg");
}

} // namespace

std::vector<Row> readRows(const QString &fileName)
{
    std::vector<Row> rows;
    std::optional<taldoreth::DataFile> file = taldoreth::DataFile::open(fileName);
    if (!file)
        return rows;
    while (!file->atEnd()) {
        const taldoreth::RowSpans spans = file->nextRow();
        Row row;
        for (std::size_t field = 0; field < row.size(); ++field)
            row[field] = taldoreth::decodeItem(file->bytes(), spans[field]);
        rows.push_back(row);
    }
    return rows;
}

QString trimmed(const QString &text)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\u3000'; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

std::optional<bool> wildcardMatch(const QString &textString, const QString &patternString)
{
    // Each pattern position becomes a test of one character, or a run for "*".
    struct Step
    {
        bool run = false;
        std::function<bool(char32_t)> accepts;
    };
    const QList<uint> pattern = patternString.toUcs4();
    std::vector<Step> steps;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char32_t c = pattern[i];
        if (c == U'*') {
            steps.push_back({ true, {} });
        } else if (c == U'?') {
            steps.push_back({ false, [](char32_t) { return true; } });
        } else if (c == U'#') {
            steps.push_back({ false, [](char32_t x) { return x >= U'0' && x <= U'9'; } });
        } else if (c == U'[') {
            qsizetype j = i + 1;
            const bool negated = j < pattern.size() && pattern[j] == U'!';
            if (negated)
                ++j;
            std::vector<std::pair<char32_t, char32_t>> ranges;
            while (j < pattern.size() && pattern[j] != U']') {
                if (j + 2 < pattern.size() && pattern[j + 1] == U'-' && pattern[j + 2] != U']') {
                    if (pattern[j] > pattern[j + 2])
                        return std::nullopt;
                    ranges.emplace_back(pattern[j], pattern[j + 2]);
                    j += 3;
                } else {
                    ranges.emplace_back(pattern[j], pattern[j]);
                    ++j;
                }
            }
            if (j >= pattern.size())
                return std::nullopt;
            steps.push_back({ false, [ranges, negated](char32_t x) {
                                 bool in = false;
                                 for (const auto &[first, last] : ranges)
                                     in = in || (x >= first && x <= last);
                                 return in != negated;
                             } });
            i = j;
        } else {
            steps.push_back({ false, [c](char32_t x) { return x == c; } });
        }
    }
    // matched[k]: the text read so far matches the first k steps.
    const QList<uint> text = textString.toUcs4();
    std::vector<bool> matched(steps.size() + 1, false);
    matched[0] = true;
    for (std::size_t k = 0; k < steps.size() && steps[k].run; ++k)
        matched[k + 1] = true;
    for (const uint character : text) {
        std::vector<bool> next(steps.size() + 1, false);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (steps[k].run)
                next[k + 1] = next[k + 1] || matched[k + 1] || next[k];
            else if (matched[k] && steps[k].accepts(character))
                next[k + 1] = true;
        }
        matched = next;
    }
    return bool(matched[steps.size()]);
}

QString groupFile(int group)
{
    return groups[std::size_t(group)].file;
}

QString heldByLineBox(const QString &text)
{
    static QLineEdit box;
    box.setText(text);
    return box.text();
}

QString heldByTextBox(const QString &text)
{
    static QPlainTextEdit box;
    box.setPlainText(text.left(explanationShown));
    return box.toPlainText();
}

Window Window::opened()
{
    Window window;
    for (const Row &row : readRows(window.fname)) {
        if (!row[namae].isEmpty())
            window.list1.append(row[namae]);
    }
    return window;
}

void Window::pressKana(int groupIndex)
{
    const Group &group = groups[std::size_t(groupIndex)];
    list1Shown = true;
    portrait = {};
    fname = group.file;
    list1.clear();
    current1 = -1;
    const std::vector<Row> rows = readRows(fname);
    if (!group.capped || rows.size() <= browseListCap) {
        for (const Row &row : rows) {
            if (!row[namae].isEmpty())
                list1.append(row[namae]);
        }
    }
    clearBoxes();
}

void Window::chooseMode(int mode)
{
    kop = QString::number(mode);
    lblken = prompts[std::size_t(mode - 1)];
}

void Window::search()
{
    list1Shown = false;
    list2.clear();
    current2 = -1;
    portrait = {};
    const QString query = kensaku;
    const int mode = kop.toInt();
    if (mode == 1) {
        const char16_t first = query.isEmpty() ? u'\0' : query.front().unicode();
        const Group *group = nullptr;
        for (const Group &each : groups) {
            if (first >= each.first && first <= each.last)
                group = &each;
        }
        if (!group) {
            messages.append(refusedMessage);
            return;
        }
        fname = group->file;
        for (const Row &row : firstRows(fname, nameSearchRows)) {
            if (passes(row[namae], query + u'*'))
                list2.append(row[namae]);
        }
    } else {
        for (const Group &group : groups) {
            for (const Row &row : searchedRows(group)) {
                const bool hit = mode == 2 ? passes(row[kani1], u'*' + query + u'*')
                                || passes(row[kani2], u'*' + query + u'*')
                                || passes(row[kani3], u'*' + query + u'*')
                        : mode == 3 ? holds(row[syu2], query) || holds(row[syu], query)
                                    : holds(row[setu], query);
                if (hit)
                    list2.append(row[namae]);
            }
        }
    }
    if (list2.isEmpty())
        messages.append(noHitMessages[std::size_t(mode - 1)]);
}

void Window::chooseInList1(int row, const std::function<void(Window &)> &duringYield)
{
    current1 = row;
    clearBoxes();
    portrait = {};
    if (duringYield)
        duringYield(*this);
    const QString chosen = trimmed(current1 >= 0 ? list1[current1] : QString());
    for (const Row &each : firstRows(fname, browseClickRows)) {
        if (trimmed(each[namae]) == chosen)
            showRow(each);
    }
}

void Window::chooseInList2(int row, const std::function<void(Window &)> &duringYield)
{
    current2 = row;
    clearBoxes();
    portrait = {};
    if (duringYield)
        duringYield(*this);
    const QString chosen = trimmed(current2 >= 0 ? list2[current2] : QString());
    std::vector<Row> rows;
    if (kop == u"1") {
        rows = firstRows(fname, cappedSearchRows);
    } else {
        for (const Group &group : groups) {
            for (Row &each : searchedRows(group))
                rows.push_back(std::move(each));
        }
    }
    for (const Row &each : rows) {
        if (trimmed(each[namae]) == chosen)
            showHit(each);
    }
}

void Window::clearBoxes()
{
    boxes = {};
    kensaku.clear();
}

void Window::showRow(const Row &row)
{
    for (std::size_t field = 0; field < row.size(); ++field)
        boxes[field] = field == setu ? heldByTextBox(row[field]) : heldByLineBox(row[field]);
    const QString imageName = boxes[gazo];
    if (imageName.size() < 3)
        return;
    boxes[gazo] = heldByLineBox(QStringLiteral("ga\\") + imageName + QStringLiteral(".jpg"));
    if (const std::optional<QString> file = pictureFile(imageName)) {
        const QImage picture = taldoreth::loadPortrait(*file);
        if (!picture.isNull())
            portrait = picture;
    }
}

void Window::showHit(Row row)
{
    row[gazo] = row[gazo].left(hitImageNameLength);
    for (QString &field : row)
        field = trimmed(field);
    showRow(row);
}

} // namespace reference
