// Arbitrary text and pattern through patternmatch; short ones are checked against a plain
// backtracking matcher that is slow but easy to trust.
//
// Input: one byte choosing the encoding (even: UTF-8, odd: UTF-16), then the pattern, U+0000,
// and the text.

#include "check.h"

#include "search/patternmatch.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace taldoreth;

namespace {

// The reference works on code points, so a surrogate pair is one character as in the matcher.
std::u32string codePoints(const QString &text)
{
    std::u32string points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            points.push_back(text[i].unicode());
        }
    }
    return points;
}

struct ListScan
{
    bool wellFormed = false;
    bool holds = false;     // whether the character is in the list
    std::size_t end = 0;    // just past the "]"
};

// Reads the list opening at pattern[open] == '['. "-" between two characters makes a range
// unless "]" follows it; "!" right after "[" negates.
ListScan scanList(const std::u32string &pattern, std::size_t open, char32_t character)
{
    ListScan scan;
    std::size_t i = open + 1;
    const bool negated = i < pattern.size() && pattern[i] == U'!';
    if (negated)
        ++i;
    bool listed = false;
    while (i < pattern.size() && pattern[i] != U']') {
        const char32_t first = pattern[i];
        char32_t last = first;
        if (i + 2 < pattern.size() && pattern[i + 1] == U'-' && pattern[i + 2] != U']') {
            last = pattern[i + 2];
            if (last < first)
                return scan;
            i += 2;
        }
        listed = listed || (character >= first && character <= last);
        ++i;
    }
    if (i >= pattern.size())
        return scan;
    scan.wellFormed = true;
    scan.holds = listed != negated;
    scan.end = i + 1;
    return scan;
}

bool referenceWellFormed(const std::u32string &pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != U'[')
            continue;
        const ListScan scan = scanList(pattern, i, 0);
        if (!scan.wellFormed)
            return false;
        i = scan.end - 1;
    }
    return true;
}

bool referenceMatches(const std::u32string &text, std::size_t t, const std::u32string &pattern,
                      std::size_t p)
{
    if (p == pattern.size())
        return t == text.size();
    if (pattern[p] == U'*') {
        return referenceMatches(text, t, pattern, p + 1)
                || (t < text.size() && referenceMatches(text, t + 1, pattern, p));
    }
    if (t == text.size())
        return false;
    const char32_t c = text[t];
    switch (pattern[p]) {
    case U'?':
        return referenceMatches(text, t + 1, pattern, p + 1);
    case U'#':
        return c >= U'0' && c <= U'9' && referenceMatches(text, t + 1, pattern, p + 1);
    case U'[': {
        const ListScan scan = scanList(pattern, p, c);
        return scan.holds && referenceMatches(text, t + 1, pattern, scan.end);
    }
    default:
        return c == pattern[p] && referenceMatches(text, t + 1, pattern, p + 1);
    }
}

MatchResult reference(const QString &text, const QString &pattern)
{
    const std::u32string patternPoints = codePoints(pattern);
    if (!referenceWellFormed(patternPoints))
        return MatchResult::IllFormedPattern;
    return referenceMatches(codePoints(text), 0, patternPoints, 0) ? MatchResult::Match
                                                                   : MatchResult::NoMatch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    QString input;
    if (data[0] % 2 == 0) {
        input = QString::fromUtf8(rest, restSize);
    } else {
        // Copied, not cast: the units need not be aligned in the fuzzer's buffer.
        input.resize(restSize / 2);
        std::memcpy(input.data(), rest, std::size_t(input.size()) * sizeof(QChar));
    }
    const qsizetype split = input.indexOf(QChar(0));
    const QString pattern = split < 0 ? input : input.first(split);
    const QString text = split < 0 ? QString() : input.sliced(split + 1);

    const MatchResult result = patternmatch(text, pattern);
    // The reference is exponential in the stars; these bounds keep it to a few thousand steps.
    if (text.size() <= 12 && pattern.size() <= 8)
        FUZZ_CHECK(result == reference(text, pattern));
    return 0;
}
