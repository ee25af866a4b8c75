#include "monkeyactions.h"

#include "fixturefolder.h"
#include "nonregularfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include <array>

using taldoreth::Field;

namespace {

const std::array<QString, 5> dataFiles = { "ao.csv", "ks.csv", "tn.csv", "hbp.csv", "mw.csv" };
const std::array<QString, 4> keys = { "Down", "Up", "Home", "End" };
const std::array<QString, 7> changes = { "flip bytes", "append rows", "replace rows", "remove",
                                         "restore", "junk picture", "special file" };

template<typename T>
const T &pick(QRandomGenerator &random, const QList<T> &items)
{
    return items[random.bounded(int(items.size()))];
}

// Texts that reach persons of the sample, and texts that reach nobody or break the pattern.
QString randomQuery(QRandomGenerator &random)
{
    const QStringList plain = {
        "ア", "アリ", "アレクサンドロス", "カ", "カエ", "ガ", "ソ", "タ", "テ", "ナ", "ハ", "パ",
        "ポ", "マ", "ワ", "ン", "ァ", "ヴ", "あ", "ｱ", "A", "", " ", " ア", "執政官", "王",
        "皇帝", "将軍", "哲学", "詩人", "ローマ", "アテナイ", "シチリア", "戦", "の", "子"
    };
    const QStringList wild = {
        "?", "*", "#", "ア?", "ア*ス", "カ#", "[アカ]", "ア[イキ]", "[!ア]", "ア[!イ]", "[ア-オ]",
        "マ[!-ワ]", "[", "ア[", "[オ-ア]", "ア[]", "ア[!]", "*[", "*王*", "?政官", "]", "[]]",
        "テ*ス", "ア**", "*#*"
    };
    const QStringList odd = { "😀", "ア😀", "€", "ĉ", "\uFFFD", "\u3000ア\u3000", "ア\u00A0" };
    switch (random.bounded(10)) {
    case 0: case 1: case 2: case 3: return pick(random, plain);
    case 4: case 5: case 6: return pick(random, wild);
    case 7: return pick(random, odd) + pick(random, plain);
    case 8: return QString(random.bounded(1, 40000), QChar(u"アx?*"[random.bounded(4)]));
    default: return pick(random, plain) + pick(random, wild);
    }
}

MonkeyAction randomAction(QRandomGenerator &random)
{
    using Kind = MonkeyAction::Kind;
    MonkeyAction action;
    const int roll = random.bounded(100);
    action.kind = roll < 10 ? Kind::kana : roll < 18 ? Kind::mode : roll < 30 ? Kind::type
            : roll < 38 ? Kind::searchButton : roll < 43 ? Kind::enter : roll < 65 ? Kind::click
            : roll < 80 ? Kind::key : roll < 90 ? Kind::clickAfter : Kind::changeFolder;
    action.number = random.bounded(5);
    action.file = random.bounded(5);
    action.seed = random.generate64();
    switch (action.kind) {
    case Kind::mode: action.number = random.bounded(4); break;
    case Kind::type: action.text = randomQuery(random); break;
    case Kind::click: case Kind::clickAfter: action.number = random.bounded(2000); break;
    case Kind::key: action.number = random.bounded(4); break;
    case Kind::changeFolder: action.number = random.bounded(int(changes.size())); break;
    default: break;
    }
    action.inner = random.bounded(11);
    return action;
}

QString innerName(int inner)
{
    if (inner < 5)
        return "Command" + QString::number(inner + 2);
    if (inner < 9)
        return QStringList { "mnunamae", "mnukani", "mnusyu", "mnugoku" }[inner - 5];
    return QString::fromUtf8(inner == 9 ? "Command12" : "Return in kensaku");
}

// Rows that trip readers up: blanks, doubled names, quotes, line ends, commas, long items,
// names of no group, wildcards, image names that climb or are cut.
QByteArray hostileRow(QRandomGenerator &random)
{
    const QStringList names = { "アイアス", " アイアス ", "アイアス\u3000", "", " ", "\u3000",
                                "アキレウス", "カエサル", "ソクラテス", "テミストクレス",
                                "ハンニバル", "マルクス", "ア*", "ア?", "ア[", "イ1", "ンゴ",
                                "あいう", "A", "ア,コンマ", "ア\"引用\"", "ア\r\n改行" };
    const QStringList offices = { "", "王", "執政官", " 執政官 ", "*", "[", "独裁官,王" };
    const QStringList places = { "", "ローマ", " ", "アテナイ", "*" };
    const QStringList images = { "", "ab", "abc", "aemilianus", " aemilianus ", "..\\aemilianus",
                                 "../x", "ada_karia", "abcdefghijklmnopqrstuvwxyz1234ada",
                                 "ga\\ada_karia", "C:x" };
    QStringList items(17);
    items[0] = pick(random, names);
    if (random.bounded(8) == 0)
        items[0] = "ア" + QString(random.bounded(100, 6000), u'x');
    items[2] = "row " + QString::number(random.bounded(100000));
    items[6] = pick(random, places);
    items[7] = pick(random, places);
    items[10] = pick(random, offices);
    items[11] = pick(random, offices);
    items[13] = random.bounded(6) == 0 ? QString(random.bounded(1000, 40000), u'哲')
                                       : pick(random, QStringList { "", "哲学者", "詩人,哲学",
                                                                   "\"戦\"", "子\r\n孫" });
    items[16] = pick(random, images);
    if (random.bounded(5) == 0)
        items = items.mid(0, random.bounded(1, 17));
    if (random.bounded(5) == 0)
        items.append(QStringList(random.bounded(1, 4), "余分"));
    QByteArray bytes = encodeRow(items);
    switch (random.bounded(6)) {
    case 0: bytes.insert(random.bounded(int(bytes.size())), "\x80\xFD\xA0"); break;
    case 1: bytes.insert(random.bounded(int(bytes.size())), '"'); break;
    case 2: bytes.insert(random.bounded(int(bytes.size())), '\r'); break;
    default: break;
    }
    return bytes;
}

QByteArray hostileRows(QRandomGenerator &random, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += hostileRow(random);
    return bytes;
}

// A file of about a thousand rows, so that the row limits of the readers matter.
QByteArray longFile(QRandomGenerator &random, const QString &file)
{
    const QString initial = QStringList { "ア", "カ", "タ", "ハ", "マ" }[
            int(std::find(dataFiles.begin(), dataFiles.end(), file) - dataFiles.begin())];
    const int count = random.bounded(995, 1010);
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += random.bounded(40) == 0 ? hostileRow(random)
                                         : encodeRow(person(initial + QString::number(i % 700),
                                             { { Field::kani1, "王" }, { Field::setu, "哲学" } }));
    }
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes, bool append = false)
{
    QFile file(path);
    if (!file.open(append ? QIODevice::Append : QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::vector<MonkeyAction> randomActions(QRandomGenerator &random, int count)
{
    std::vector<MonkeyAction> actions;
    for (int i = 0; i < count; ++i)
        actions.push_back(randomAction(random));
    return actions;
}

QString describe(const MonkeyAction &action)
{
    using Kind = MonkeyAction::Kind;
    switch (action.kind) {
    case Kind::kana: return "press " + innerName(action.number);
    case Kind::mode: return "choose " + innerName(action.number + 5);
    case Kind::type: {
        const QString shown = action.text.size() > 40
                ? action.text.left(20) + "…(" + QString::number(action.text.size()) + " characters)"
                : action.text;
        return "type \"" + shown + "\"";
    }
    case Kind::searchButton: return "press Command12";
    case Kind::enter:
        return QString::fromUtf8(action.number % 2 ? "keypad Enter in kensaku" : "Return in kensaku");
    case Kind::click: return "click entry " + QString::number(action.number) + " (modulo the list)";
    case Kind::key: return "key " + keys[std::size_t(action.number)] + " in the list";
    case Kind::clickAfter:
        return innerName(action.inner) + " posted, then click entry "
                + QString::number(action.number) + " (modulo the list)";
    case Kind::changeFolder:
        return changes[std::size_t(action.number)] + " " + dataFiles[std::size_t(action.file)]
                + " (seed " + QString::number(action.seed) + ")";
    }
    return {};
}

void changeFolder(const MonkeyAction &action, const QString &sample)
{
    QRandomGenerator random(action.seed);
    const QString file = dataFiles[std::size_t(action.file)];
    switch (MonkeyAction::Change(action.number)) {
    case MonkeyAction::Change::flipBytes: {
        if (!QFileInfo(file).isFile())
            break; // a pipe would never give its bytes
        QByteArray bytes = readFile(file);
        for (int i = random.bounded(1, 9); i > 0 && !bytes.isEmpty(); --i)
            bytes[random.bounded(int(bytes.size()))] ^= char(random.bounded(1, 256));
        QFile::remove(file); // a special file is replaced, never written into
        writeFile(file, bytes);
        break;
    }
    case MonkeyAction::Change::appendRows:
        if (QFileInfo(file).isFile() || !QFileInfo::exists(file))
            writeFile(file, hostileRows(random, random.bounded(1, 30)), true);
        break;
    case MonkeyAction::Change::replaceRows:
        QFile::remove(file);
        writeFile(file, random.bounded(3) == 0 ? longFile(random, file)
                                               : hostileRows(random, random.bounded(0, 60)));
        break;
    case MonkeyAction::Change::remove:
        QFile::remove(file);
        break;
    case MonkeyAction::Change::restore:
        QFile::remove(file);
        QFile::copy(sample + "/" + file, file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        break;
    case MonkeyAction::Change::junkPicture: {
        const QStringList pictures = QDir("ga").entryList({ "*.jpg" }, QDir::Files, QDir::Name);
        if (pictures.isEmpty())
            break;
        const QString picture = "ga/" + pictures[random.bounded(int(pictures.size()))];
        QByteArray junk = readFile(picture);
        junk = random.bounded(2) ? junk.left(junk.size() / 2)
                                 : QByteArray(random.bounded(1, 5000), char(random.bounded(256)));
        QFile::remove(picture);
        writeFile(picture, junk);
        break;
    }
    case MonkeyAction::Change::special:
        for (const QString &name : { file, file + ".pipe", file + ".sock" })
            QFile::remove(name);
        makeSpecialFile(specialFileKinds()[random.bounded(int(specialFileKinds().size()))],
                        QDir::current().filePath(file));
        break;
    }
}
