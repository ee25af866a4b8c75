#pragma once

#include <QByteArrayView>

#include <optional>

namespace taldoreth {

// Where a row that holds double quotes ends, found by following its quotes alone: the commas
// of its unquoted items are looked for only where a quote may open an item. It follows the
// item syntax of DataFile exactly and splits nothing.
//
// `begin` is where the row begins. Returns the position just past the row's last line end, or
// the end of `bytes` for a row that the end of the file ends. Returns nothing when the bytes
// end before the row does and `moreMayFollow`: the row must be looked at again with more bytes.
std::optional<qsizetype> endOfRowWithQuotes(QByteArrayView bytes, qsizetype begin,
                                            bool moreMayFollow);

} // namespace taldoreth
