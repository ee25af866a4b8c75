#include "problemtext.h"

namespace taldoreth::convert {
namespace {

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

QString characterName(char32_t character, QLocale::Language language)
{
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
    if (!QChar::isPrint(character))
        return code;
    const QString shown = QStringView(QChar::fromUcs4(character)).toString();
    return language == QLocale::English ? code + QStringLiteral(" “") + shown + QStringLiteral("”")
                                        : code + QStringLiteral("「") + shown + QStringLiteral("」");
}

QString describe(const Problem &problem, QLocale::Language language)
{
    const bool english = language == QLocale::English;
    switch (problem.kind) {
    case Problem::Kind::invalidCp932:
        return english ? QStringLiteral("bytes that are not code page 932.")
                       : QStringLiteral("code page 932 の文字でないバイトがあります。");
    case Problem::Kind::invalidUtf8:
        return english ? QStringLiteral("bytes that are not UTF-8.")
                       : QStringLiteral("UTF-8 として正しくないバイトがあります。");
    case Problem::Kind::notInCp932:
        return (english ? QStringLiteral("%1 is not a code page 932 character.")
                        : QStringLiteral("%1は code page 932 にない文字です。"))
                .arg(characterName(problem.character, language));
    case Problem::Kind::otherCp932Form:
        return (english ? QStringLiteral("%1 is written as %2 but will come back as %3; the "
                                         "character stays the same.")
                        : QStringLiteral("%1はバイト %2 で書かれていますが、code page 932 に"
                                         "戻すと %3 になります（文字は同じです）。"))
                .arg(characterName(problem.character, language), hexBytes(problem.written),
                     hexBytes(problem.preferred));
    }
    return {};
}

} // namespace taldoreth::convert
