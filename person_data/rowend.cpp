#include "rowend.h"

#include <cstring>

namespace taldoreth {
namespace {

// A cursor over the bytes that knows whether a position past their end is the file's end or
// only the end of what was read so far.
class QuoteWalk
{
public:
    QuoteWalk(QByteArrayView bytes, bool moreMayFollow) : m_bytes(bytes), m_more(moreMayFollow) { }

    // The row's end from an item start; nothing when more bytes are needed.
    std::optional<qsizetype> rowEndFrom(qsizetype itemStart) const
    {
        qsizetype position = itemStart;
        while (true) {
            if (at(position) == '"') {
                const std::optional<qsizetype> closed = afterClosingQuote(position);
                if (!closed)
                    return std::nullopt;
                if (*closed >= 0) {
                    position = *closed;
                    if (at(position) == ',') {
                        ++position;
                        continue;
                    }
                    return pastLineEnd(position);
                }
                // Not closed as it must be: the quote is an ordinary byte of an unquoted item.
            }
            const qsizetype lineEnd = find('\n', position);
            const qsizetype comma = find(',', position, lineEnd);
            if (comma < lineEnd) {
                position = comma + 1;
                continue;
            }
            if (lineEnd == m_bytes.size() && m_more)
                return std::nullopt;
            return pastLineEnd(lineEnd);
        }
    }

private:
    // The byte at `position`, or -1 past the end.
    int at(qsizetype position) const
    {
        return position < m_bytes.size() ? static_cast<unsigned char>(m_bytes[position]) : -1;
    }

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

    // Just past the line end at `position` (LF or CR LF), or `position` at the end of the file.
    std::optional<qsizetype> pastLineEnd(qsizetype position) const
    {
        if (at(position) == '\n')
            return position + 1;
        if (at(position) == '\r') {
            if (position + 1 == m_bytes.size() && m_more)
                return std::nullopt;
            if (at(position + 1) == '\n')
                return position + 2;
        }
        if (position == m_bytes.size() && m_more)
            return std::nullopt;
        return position;
    }

    QByteArrayView m_bytes;
    bool m_more;
};

} // namespace

std::optional<qsizetype> endOfRowWithQuotes(QByteArrayView bytes, qsizetype begin,
                                            bool moreMayFollow)
{
    return QuoteWalk(bytes, moreMayFollow).rowEndFrom(begin);
}

} // namespace taldoreth
