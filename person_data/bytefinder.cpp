#include "bytefinder.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace taldoreth {
namespace {

bool holdsRestAt(const char *at, const QByteArray &needle)
{
    return std::memcmp(at + 1, needle.constData() + 1, std::size_t(needle.size() - 1)) == 0;
}

qsizetype findOneByOne(const char *data, qsizetype from, qsizetype lastStart, const QByteArray &needle)
{
    const char first = needle.front();
    while (from <= lastStart) {
        const void *hit = std::memchr(data + from, first, std::size_t(lastStart - from + 1));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char *>(hit) - data;
        if (holdsRestAt(data + at, needle))
            return at;
        from = at + 1;
    }
    return -1;
}

} // namespace

ByteFinder::ByteFinder(QByteArray needle) : m_needle(std::move(needle))
{
    Q_ASSERT(!m_needle.isEmpty());
}

qsizetype ByteFinder::find(QByteArrayView haystack, qsizetype from) const
{
    const qsizetype lastStart = haystack.size() - m_needle.size();
    const char *data = haystack.data();
#ifdef __SSE2__
    // Sixteen starts at a time: a start is a candidate only when both the needle's first and
    // its last byte stand where they must, which in text rules out nearly every start.
    constexpr qsizetype lanes = 16;
    const qsizetype lastOffset = m_needle.size() - 1;
    const __m128i first = _mm_set1_epi8(m_needle.front());
    const __m128i last = _mm_set1_epi8(m_needle.back());
    for (; from + lanes - 1 <= lastStart; from += lanes) {
        const auto *block = reinterpret_cast<const __m128i *>(data + from);
        const __m128i atFirst = _mm_cmpeq_epi8(first, _mm_loadu_si128(block));
        const __m128i atLast = _mm_cmpeq_epi8(
                last, _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from + lastOffset)));
        auto candidates = unsigned(_mm_movemask_epi8(_mm_and_si128(atFirst, atLast)));
        while (candidates) {
            const qsizetype at = from + std::countr_zero(candidates);
            if (holdsRestAt(data + at, m_needle))
                return at;
            candidates &= candidates - 1;
        }
    }
#endif
    return findOneByOne(data, from, lastStart, m_needle);
}

} // namespace taldoreth
