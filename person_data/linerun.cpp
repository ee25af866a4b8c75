#include "linerun.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace taldoreth {
namespace {

// Whether the LF at `position` ends an empty line: one with no byte but "\n" or "\r\n". The
// byte before `from` counts as an LF, since `from` begins a line.
bool endsEmptyLine(const char *data, qsizetype from, qsizetype position)
{
    auto lineEndAt = [&](qsizetype at) { return at < from || data[at] == '\n'; };
    return lineEndAt(position - 1)
            || (position - 1 >= from && data[position - 1] == '\r' && lineEndAt(position - 2));
}

void countOneByOne(const char *data, qsizetype from, qsizetype begin, qsizetype to,
                   qsizetype maxRows, LineRun &run)
{
    for (qsizetype position = begin; position < to && run.rows < maxRows; ++position) {
        if (data[position] != '\n')
            continue;
        ++run.lines;
        if (!endsEmptyLine(data, from, position))
            ++run.rows;
        run.end = position + 1;
    }
}

} // namespace

LineRun passOverPlainLines(QByteArrayView bytes, qsizetype from, qsizetype to, qsizetype maxRows)
{
    const char *data = bytes.data();
    LineRun run { 0, 0, from };
    qsizetype position = from;
#ifdef __SSE2__
    // Sixteen bytes at a time from the third on, so that the two bytes before each are in the
    // stretch: an LF ends an empty line when an LF, or a CR after an LF, stands before it.
    constexpr qsizetype lanes = 16;
    if (to - from >= 2 + lanes) {
        countOneByOne(data, from, from, from + 2, maxRows, run);
        position = from + 2;
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        auto load = [data](qsizetype at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        };
        for (; run.rows < maxRows && position + lanes <= to; position += lanes) {
            const auto ends = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(load(position), lf)));
            if (!ends)
                continue;
            const __m128i before = load(position - 1);
            const __m128i afterEmpty = _mm_or_si128(
                    _mm_cmpeq_epi8(before, lf),
                    _mm_and_si128(_mm_cmpeq_epi8(before, cr),
                                  _mm_cmpeq_epi8(load(position - 2), lf)));
            const auto empty = ends & unsigned(_mm_movemask_epi8(afterEmpty));
            const int rows = std::popcount(ends) - std::popcount(empty);
            // The block where the last row to pass ends is counted byte by byte below.
            if (run.rows + rows >= maxRows)
                break;
            run.rows += rows;
            run.lines += std::popcount(ends);
            run.end = position + (31 - std::countl_zero(ends)) + 1;
        }
    }
#endif
    countOneByOne(data, from, position, to, maxRows, run);
    return run;
}

} // namespace taldoreth
