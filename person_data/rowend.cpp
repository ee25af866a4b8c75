#include "rowend.h"

#include <algorithm>
#include <cstring>

namespace taldoreth {
namespace {

// A walk over one row's quotes. Positions past the end of the bytes are either the file's end
// or only the end of what was read so far, which `m_more` tells.
class QuoteWalk
{
public:
    QuoteWalk(QByteArrayView bytes, qsizetype begin, bool moreMayFollow)
        : m_bytes(bytes), m_begin(begin), m_more(moreMayFollow)
    {
    }

    std::optional<RowExtent> extent() const
    {
        qsizetype position = m_begin; // in unquoted bytes
        qsizetype lineEnd = find('\n', position);
        qsizetype lineEnds = 0;
        while (true) {
            const qsizetype quote = find('"', position, lineEnd);
            if (quote == lineEnd)
                return rowEndingAt(lineEnd, lineEnds);
            position = quote + 1;
            if (quote != m_begin && m_bytes[quote - 1] != ',')
                continue; // a quote inside an unquoted item is an ordinary byte
            const std::optional<qsizetype> after = afterClosingQuote(quote);
            if (!after)
                return std::nullopt;
            if (*after < 0)
                continue; // not closed as it must be: an ordinary byte of an unquoted item
            if (*after > lineEnd) { // the quoted item holds line ends
                lineEnds += std::count(m_bytes.data() + lineEnd, m_bytes.data() + *after, '\n');
                lineEnd = find('\n', *after);
            }
            if (at(*after) != ',')
                return rowEndingAt(*after, lineEnds);
            position = *after + 1;
        }
    }

private:
    // The byte at `position`, or -1 past the end.
    int at(qsizetype position) const
    {
        return position < m_bytes.size() ? static_cast<unsigned char>(m_bytes[position]) : -1;
    }

    // The first `byte` in [from, to), or `to`; `to` defaults to the end of the bytes.
    qsizetype find(char byte, qsizetype from, qsizetype to = -1) const
    {
        const qsizetype end = to < 0 ? m_bytes.size() : to;
        if (from >= end)
            return end;
        const void *found = std::memchr(m_bytes.data() + from, byte, std::size_t(end - from));
        return found ? static_cast<const char *>(found) - m_bytes.data() : end;
    }

    // For a quote that opens an item: the position after its closing quote, or -1 when the
    // item is not closed as it must be (a lone quote not followed by a comma or a line end, or
    // no closing quote at all). Nothing when more bytes are needed to tell.
    std::optional<qsizetype> afterClosingQuote(qsizetype opening) const
    {
        qsizetype position = opening + 1;
        while (true) {
            position = find('"', position);
            if (position == m_bytes.size())
                return m_more ? std::nullopt : std::optional<qsizetype>(-1);
            const qsizetype after = position + 1;
            if (after == m_bytes.size() && m_more)
                return std::nullopt;
            if (at(after) == '"') {
                position = after + 1;
                continue;
            }
            if (at(after) == -1 || at(after) == ',' || at(after) == '\n')
                return after;
            if (at(after) == '\r') {
                if (after + 1 == m_bytes.size() && m_more)
                    return std::nullopt;
                if (at(after + 1) == '\n')
                    return after;
            }
            return -1;
        }
    }

    // The row ends with the line end at `position` (LF or CR LF), or with the file there.
    std::optional<RowExtent> rowEndingAt(qsizetype position, qsizetype lineEnds) const
    {
        if (at(position) == '\n')
            return RowExtent { position + 1, lineEnds + 1 };
        if (at(position) == '\r' && at(position + 1) == '\n')
            return RowExtent { position + 2, lineEnds + 1 };
        if (m_more && position == m_bytes.size())
            return std::nullopt;
        return RowExtent { position, lineEnds };
    }

    QByteArrayView m_bytes;
    qsizetype m_begin;
    bool m_more;
};

} // namespace

std::optional<RowExtent> extentOfRow(QByteArrayView bytes, qsizetype begin, bool moreMayFollow)
{
    return QuoteWalk(bytes, begin, moreMayFollow).extent();
}

} // namespace taldoreth
