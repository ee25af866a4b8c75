#include "findingtext.h"

#include "tools/common/wording.h"

#include "rowlimits.h"

#include "browser/portrait.h"
#include "person_data/kanagroup.h"

#include <algorithm>

namespace taldoreth::check {
namespace {

QString groupCaption(const QString &fileName)
{
    const KanaGroup *group = groupOfFile(fileName);
    return group ? group->caption : fileName;
}

// The limit of a group's file; findings of a limit arise only for files that have it.
qsizetype limitOf(const QString &fileName, RowLimit KanaGroup::*limit)
{
    const KanaGroup *group = groupOfFile(fileName);
    return group ? (group->*limit).value_or(0) : 0;
}

QString describeName(const Finding &finding, const Wording &words)
{
    const QString &name = finding.subject;
    switch (finding.fault) {
    case Fault::emptyName:
        return words.pick(QStringLiteral("名前 (namae) が空です。"),
                          QStringLiteral("the name (namae) is empty."));
    case Fault::nameBlanks:
        return words.pick(QStringLiteral("名前「%1」の前後に空白があります。検索やクリックでは"
                                         "空白を除いて照合されますが、一覧には空白ごと"
                                         "表示されます。"),
                          QStringLiteral("the name “%1” has blanks around it: searches and "
                                         "clicks match it without them, but the browse list "
                                         "shows them."))
                .arg(name);
    case Fault::nameOutsideGroup:
        if (finding.other.isEmpty())
            return words.pick(QStringLiteral("名前「%1」は「%2」で始まり、どのグループにも"
                                             "当たりません。名前検索では見つかりません。"),
                              QStringLiteral("the name “%1” begins with “%2”, which is of no "
                                             "group: the name search does not find it."))
                    .arg(name, name.left(1));
        return words.pick(QStringLiteral("名前「%1」は「%2」で始まるので、このファイルのグループ"
                                         "（%3）ではなく %4 に入るべきものです。名前検索では"
                                         "見つかりません。"),
                          QStringLiteral("the name “%1” begins with “%2”, so it belongs in %4, "
                                         "not in this file's group (%3): the name search does "
                                         "not find it."))
                .arg(name, name.left(1), groupCaption(finding.file), finding.other);
    case Fault::duplicateName:
        return words.pick(QStringLiteral("名前「%1」は %2 行目にもあります。一覧には両方とも"
                                         "出ますが、どちらをクリックしても、この名前の最後の"
                                         "行の人物だけが表示されます。"),
                          QStringLiteral("the name “%1” is also on line %2: the browse list "
                                         "shows both, but a click on either shows only the "
                                         "last row of this name."))
                .arg(name).arg(finding.number);
    default:
        return {};
    }
}

QString describeRowLimit(const Finding &finding, const Wording &words)
{
    switch (finding.fault) {
    case Fault::browseListEmpty:
        return words.pick(QStringLiteral("%1 件あり %2 件を超えているので、「%3」の一覧には何も"
                                         "出ません（%4 件目がこの行です）。"),
                          QStringLiteral("the file holds %1 rows, more than %2: the browse list "
                                         "of %3 shows nothing (row %4 begins here)."))
                .arg(finding.number).arg(limitOf(finding.file, &KanaGroup::listedRows))
                .arg(groupCaption(finding.file))
                .arg(limitOf(finding.file, &KanaGroup::listedRows) + 1);
    case Fault::beyondNameSearch:
        return words.pick(QStringLiteral("%1 件目から後の %2 件は名前検索で見つかりません"
                                         "（名前検索は %3 件目までしか読みません）。"),
                          QStringLiteral("the %2 rows from row %1 on are not found by the name "
                                         "search, which reads only rows 1 to %3."))
                .arg(nameSearchedRows + 1).arg(finding.number).arg(nameSearchedRows);
    case Fault::beyondClick:
        return words.pick(QStringLiteral("%1 件目から後の %2 件は一覧に出ますが、クリックしても"
                                         "表示されません（クリックで読むのは最初の %3 件"
                                         "だけです）。"),
                          QStringLiteral("the %2 rows from row %1 on are listed, but a click on "
                                         "them shows nothing: a click reads only the first %3 "
                                         "rows."))
                .arg(browseClickedRows + 1).arg(finding.number).arg(browseClickedRows);
    case Fault::beyondSearch:
        return words.pick(QStringLiteral("%1 件目から後の %2 件は官職・出身地・語句の検索で"
                                         "見つかりません（最初の %3 件しか読みません）。"),
                          QStringLiteral("the %2 rows from row %1 on are not found by the "
                                         "office, birthplace and phrase searches, which read "
                                         "only the first %3 rows."))
                .arg(limitOf(finding.file, &KanaGroup::searchedRows) + 1)
                .arg(finding.number)
                .arg(limitOf(finding.file, &KanaGroup::searchedRows));
    default:
        return {};
    }
}

QString describePortrait(const Finding &finding, const Wording &words)
{
    const QString &imageName = finding.subject;
    switch (finding.fault) {
    case Fault::portraitMissing:
        return words.pick(QStringLiteral("画像 %1 がありません（gazo「%2」）。"),
                          QStringLiteral("the picture %1 is missing (gazo “%2”)."))
                .arg(finding.other, imageName);
    case Fault::portraitUnreadable:
        return words.pick(QStringLiteral("画像 %1 を読み込めません。壊れているか、画像でないか、"
                                         "大きすぎます（gazo「%2」）。"),
                          QStringLiteral("the picture %1 cannot be loaded: it is damaged, not a "
                                         "picture, or too large (gazo “%2”)."))
                .arg(finding.other, imageName);
    case Fault::imageNameShort:
        return words.pick(QStringLiteral("画像名「%1」は %2 文字より短いので、肖像は表示されません。"),
                          QStringLiteral("the image name “%1” is shorter than %2 characters: no "
                                         "portrait is shown."))
                .arg(imageName).arg(shortestImageName);
    case Fault::imageNameOutside:
        return words.pick(QStringLiteral("画像名「%1」は ga フォルダーの外を指すので、肖像は"
                                         "表示されません。"),
                          QStringLiteral("the image name “%1” points outside the folder ga: no "
                                         "portrait is shown."))
                .arg(imageName);
    case Fault::imageNameDevice:
        return words.pick(QStringLiteral("画像名「%1」は Windows の装置名（NUL、CON、COM1 など）"
                                         "を含むので、肖像は表示されません。"),
                          QStringLiteral("the image name “%1” holds a Windows device name (NUL, "
                                         "CON, COM1 and the like): no portrait is shown."))
                .arg(imageName);
    case Fault::imageNameForHits:
        if (finding.other.isEmpty())
            return words.pick(QStringLiteral("画像名「%1」は検索結果では「%2」として読まれる"
                                             "（前後の空白を除き 30 文字まで）ので、検索結果"
                                             "からは肖像が表示されません。"),
                              QStringLiteral("the image name “%1” is read as “%2” by a search hit "
                                             "(blanks around it dropped, 30 characters at "
                                             "most), so a search hit shows no portrait."))
                    .arg(imageName, hitImageName(imageName));
        return words.pick(QStringLiteral("画像名「%1」は検索結果では「%2」として読まれる"
                                         "（前後の空白を除き 30 文字まで）ので、検索結果からは"
                                         "別の画像 %3 を探します。"),
                          QStringLiteral("the image name “%1” is read as “%2” by a search hit "
                                         "(blanks around it dropped, 30 characters at most), "
                                         "so a search hit looks for %3 instead."))
                .arg(imageName, hitImageName(imageName), finding.other);
    case Fault::unusedPortrait:
        return words.pick(QStringLiteral("どの行の gazo にも使われていない画像です。"),
                          QStringLiteral("no row names this picture."));
    default:
        return {};
    }
}

QString describeFile(const Finding &finding, const Wording &words)
{
    switch (finding.fault) {
    case Fault::missingFile:
        return words.pick(QStringLiteral("ファイルがありません。「%1」のグループの人物は一覧にも"
                                         "検索にも出ません。"),
                          QStringLiteral("the file is missing: no person of the group %1 is "
                                         "listed or found."))
                .arg(groupCaption(finding.file));
    case Fault::unreadableFile:
        return words.pick(QStringLiteral("ファイルを読めません。"),
                          QStringLiteral("the file cannot be read."));
    case Fault::notRegularFile:
        return words.pick(QStringLiteral("通常のファイルではありません（デバイス、名前付きパイプ、"
                                         "ソケット、またはそれへのリンク）。プログラムはファイルが"
                                         "ないものとして扱い、「%1」のグループの人物は一覧にも"
                                         "検索にも出ません。"),
                          QStringLiteral("the file is not a regular file (a device, a named "
                                         "pipe, a socket, or a link to one): the program takes "
                                         "it for a missing file, and no person of the group %1 "
                                         "is listed or found."))
                .arg(groupCaption(finding.file));
    case Fault::utf8File:
        return words.pick(QStringLiteral("UTF-8 で保存されています。taldoreth-convert --to-cp932 "
                                         "で code page 932 に戻してください（行の検査はして"
                                         "いません）。"),
                          QStringLiteral("the file is saved as UTF-8: convert it back with "
                                         "taldoreth-convert --to-cp932 (its rows were not "
                                         "checked)."));
    case Fault::invalidBytes:
        return words.pick(QStringLiteral("code page 932 の文字でないバイトがあります。その文字は"
                                         "「\uFFFD」と表示されます。"),
                          QStringLiteral("bytes that are not code page 932: the program shows "
                                         "them as “\uFFFD”."));
    case Fault::itemCount:
        return words.pick(QStringLiteral("項目が 17 ではなく %1 あります。"),
                          QStringLiteral("the row has %1 items instead of 17."))
                .arg(finding.number);
    case Fault::unterminatedQuote:
        return words.pick(QStringLiteral("二重引用符 (\") が正しく閉じていません。その項目は"
                                         "引用符も含めて書かれたとおりに読まれ、次のコンマで"
                                         "終わります。"),
                          QStringLiteral("a double quote (\") is not closed properly: the item "
                                         "is read as it stands, quote included, and ends at "
                                         "the next comma."));
    default:
        return {};
    }
}

} // namespace

QString describe(const Finding &finding, QLocale::Language language)
{
    // Every fault is named here, so that the compiler tells when a new one lacks its words.
    const Wording words(language);
    switch (finding.fault) {
    case Fault::missingFile:
    case Fault::unreadableFile:
    case Fault::notRegularFile:
    case Fault::utf8File:
    case Fault::invalidBytes:
    case Fault::itemCount:
    case Fault::unterminatedQuote:
        return describeFile(finding, words);
    case Fault::emptyName:
    case Fault::nameOutsideGroup:
    case Fault::nameBlanks:
    case Fault::duplicateName:
        return describeName(finding, words);
    case Fault::browseListEmpty:
    case Fault::beyondNameSearch:
    case Fault::beyondClick:
    case Fault::beyondSearch:
        return describeRowLimit(finding, words);
    case Fault::portraitMissing:
    case Fault::portraitUnreadable:
    case Fault::imageNameShort:
    case Fault::imageNameOutside:
    case Fault::imageNameDevice:
    case Fault::imageNameForHits:
    case Fault::unusedPortrait:
        return describePortrait(finding, words);
    }
    return {};
}

QString severityLabel(Severity severity, QLocale::Language language)
{
    const Wording words(language);
    return severity == Severity::notice ? words.pick(QStringLiteral("注意"), QStringLiteral("notice"))
                                        : words.pick(QStringLiteral("誤り"), QStringLiteral("error"));
}

QString placeOf(const Finding &finding)
{
    QString place = finding.file;
    if (finding.line > 0)
        place += u':' + QString::number(finding.line);
    if (finding.column > 0)
        place += u':' + QString::number(finding.column);
    return place;
}

} // namespace taldoreth::check
