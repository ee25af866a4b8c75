#include "patternmatch.h"

#include <QStringView>

namespace taldoreth {
namespace {

std::u32string codePoints(QStringView text)
{
    std::u32string points;
    points.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else {
            points.push_back(unit.unicode());
        }
    }
    return points;
}

} // namespace

bool Pattern::Token::matches(char32_t candidate) const
{
    switch (kind) {
    case Kind::Literal:
        return candidate == character;
    case Kind::AnyCharacter:
        return true;
    case Kind::Digit:
        return candidate >= U'0' && candidate <= U'9';
    case Kind::List: {
        bool listed = false;
        for (const Range &range : ranges) {
            if (candidate >= range.first && candidate <= range.last) {
                listed = true;
                break;
            }
        }
        return listed != negated;
    }
    case Kind::AnyRun:
        break;
    }
    return false;
}

std::optional<Pattern::Token> Pattern::parseList(const std::u32string &pattern,
                                                 std::size_t &position)
{
    // `position` is just past the "[".
    Token token;
    token.kind = Token::Kind::List;
    if (position < pattern.size() && pattern[position] == U'!') {
        token.negated = true;
        ++position;
    }
    while (position < pattern.size() && pattern[position] != U']') {
        const char32_t first = pattern[position];
        const bool isRange = position + 2 < pattern.size() && pattern[position + 1] == U'-'
                && pattern[position + 2] != U']';
        if (!isRange) {
            token.ranges.push_back({ first, first });
            ++position;
            continue;
        }
        const char32_t last = pattern[position + 2];
        if (first > last)
            return std::nullopt;
        token.ranges.push_back({ first, last });
        position += 3;
    }
    if (position >= pattern.size())
        return std::nullopt; // no closing "]"
    ++position;
    return token;
}

std::optional<Pattern> Pattern::compile(QStringView text)
{
    const std::u32string pattern = codePoints(text);
    Pattern compiled;
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char32_t character = pattern[position++];
        Token token;
        switch (character) {
        case U'?':
            token.kind = Token::Kind::AnyCharacter;
            break;
        case U'*':
            // A run of stars matches what one star does.
            if (!compiled.m_tokens.empty()
                && compiled.m_tokens.back().kind == Token::Kind::AnyRun)
                continue;
            token.kind = Token::Kind::AnyRun;
            break;
        case U'#':
            token.kind = Token::Kind::Digit;
            break;
        case U'[': {
            std::optional<Token> list = parseList(pattern, position);
            if (!list)
                return std::nullopt;
            token = std::move(*list);
            break;
        }
        default:
            token.character = character;
            break;
        }
        compiled.m_tokens.push_back(std::move(token));
    }
    return compiled;
}

bool Pattern::matches(QStringView textView) const
{
    // Every token but "*" consumes exactly one character, so on a mismatch it is enough to
    // let the most recent "*" swallow one more character; earlier stars never need revisiting.
    const std::u32string text = codePoints(textView);
    const std::size_t tokenCount = m_tokens.size();
    std::size_t textPosition = 0;
    std::size_t tokenPosition = 0;
    std::optional<std::size_t> starToken;
    std::size_t starText = 0;

    while (textPosition < text.size()) {
        if (tokenPosition < tokenCount && m_tokens[tokenPosition].kind == Token::Kind::AnyRun) {
            starToken = tokenPosition++;
            starText = textPosition;
            continue;
        }
        if (tokenPosition < tokenCount && m_tokens[tokenPosition].matches(text[textPosition])) {
            ++tokenPosition;
            ++textPosition;
            continue;
        }
        if (!starToken)
            return false;
        tokenPosition = *starToken + 1;
        textPosition = ++starText;
    }
    while (tokenPosition < tokenCount && m_tokens[tokenPosition].kind == Token::Kind::AnyRun)
        ++tokenPosition;
    return tokenPosition == tokenCount;
}

MatchResult patternmatch(QStringView text, QStringView pattern)
{
    const std::optional<Pattern> compiled = Pattern::compile(pattern);
    if (!compiled)
        return MatchResult::IllFormedPattern;
    return compiled->matches(text) ? MatchResult::Match : MatchResult::NoMatch;
}

} // namespace taldoreth
