#pragma once

#include "datafile.h"
#include "personrecord.h"

#include <QByteArrayView>

namespace taldoreth {

// The items of one row, split from the row's bytes only as far as a reader asks: most readers
// look at one or three of the 17, and a row's items are mostly never asked for at all.
//
// A row without quotes is its line: its items are the runs between commas, and a CR before
// the line end belongs to the line end. A row with quotes comes split already, by the parse
// that found where it ends.
class RowItems
{
public:
    RowItems() = default;
    // The row of bytes [begin, end), end before the line end; it holds no double quote.
    static RowItems plain(qsizetype begin, qsizetype end);
    static RowItems split(const RowSpans &spans);

    // Where the item of `field` lies in `rowBytes`, the bytes in which the row was found.
    ItemSpan item(QByteArrayView rowBytes, Field field);

private:
    void splitNext(QByteArrayView rowBytes);

    RowSpans m_spans {};
    std::size_t m_splitItems = fieldCount; // the items found so far, in order
    qsizetype m_next = 0; // where the first item not yet found begins
    qsizetype m_end = 0;
};

} // namespace taldoreth
