#pragma once

#include <QStringView>

#include <optional>
#include <string>
#include <vector>

namespace taldoreth {

// A wildcard pattern: "?" any one character, "*" any run, "#" one digit 0-9, "[...]" one
// character of a list ("[!...]" one not in it) with ranges such as "[ア-オ]"; anything else
// matches itself. Characters compare by code alone.
class Pattern
{
public:
    // Nothing when the pattern is not well formed: a "[" without its "]", or a range whose
    // first character comes after its last.
    static std::optional<Pattern> compile(QStringView pattern);

    // Whether the whole text matches the whole pattern. Runs in time proportional to the text
    // times the pattern at worst, however many "*" the pattern holds.
    bool matches(QStringView text) const;

private:
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    struct Token
    {
        enum class Kind { Literal, AnyCharacter, Digit, List, AnyRun };
        Kind kind = Kind::Literal;
        char32_t character = 0;
        bool negated = false;
        std::vector<Range> ranges;

        bool matches(char32_t candidate) const;
    };

    static std::optional<Token> parseList(const std::u32string &pattern, std::size_t &position);

    std::vector<Token> m_tokens;
};

enum class MatchResult { NoMatch, Match, IllFormedPattern };

MatchResult patternmatch(QStringView text, QStringView pattern);

} // namespace taldoreth
