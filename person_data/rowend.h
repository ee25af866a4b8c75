#pragma once

#include <QByteArrayView>

#include <optional>

namespace taldoreth {

// Where a row ends, and how many line ends it holds.
struct RowExtent
{
    qsizetype end = 0; // just past the row's last line end, or the end of the file
    qsizetype lineEnds = 0;
};

// Finds where a row that may hold double quotes ends by following its quotes alone: the bytes
// between two quotes are unquoted items, whatever commas they hold, and a quote opens an item
// only right after a comma or at the row's beginning. It follows the item syntax of DataFile
// exactly and splits nothing.
//
// `begin` is where the row begins. Returns nothing when the bytes end before the row does and
// `moreMayFollow`: the row must be looked at again with more bytes.
std::optional<RowExtent> extentOfRow(QByteArrayView bytes, qsizetype begin, bool moreMayFollow);

} // namespace taldoreth
