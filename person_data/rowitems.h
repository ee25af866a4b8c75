#pragma once

#include "datafile.h"
#include "personrecord.h"

#include <QByteArrayView>

namespace taldoreth {

// The items of one row, split from the row's bytes only as far as a reader asks: most readers
// look at one or three of the 17, and most rows of a pass are never asked at all.
//
// Items are split at commas on the row's first line, up to the first item that opens with a
// double quote; from there the row takes the full parse, since a quoted item may hold commas
// and line ends. Most rows hold no quote and are never parsed in full.
class RowItems
{
public:
    // The row of bytes [begin, end), `end` just past its last line end. Its first line ends
    // at `lineEnd`, an LF or the end of the file. `hasQuotes`: the row holds a double quote.
    void reset(QByteArrayView bytes, qsizetype begin, qsizetype lineEnd, qsizetype end,
               bool hasQuotes);

    // Where the item of `field` lies in `bytes`, the bytes in which the row was found.
    ItemSpan item(QByteArrayView bytes, Field field);

private:
    void splitNext(QByteArrayView bytes);
    void parseWhole(QByteArrayView bytes);

    RowSpans m_spans; // valid below m_splitItems
    std::size_t m_splitItems = fieldCount;
    qsizetype m_begin = 0;
    qsizetype m_next = 0; // where the first item not yet split begins
    qsizetype m_contentEnd = 0; // the end of the first line without its line end
    qsizetype m_end = 0;
    bool m_hasQuotes = false;
};

} // namespace taldoreth
