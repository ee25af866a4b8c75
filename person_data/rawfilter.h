#pragma once

#include "bytefinder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace taldoreth {

// A quick look at raw bytes before they are decoded: a field, or a whole row, whose bytes do
// not hold the needle's bytes cannot hold the needle as text, so most rows of a search are
// passed over without splitting or decoding them. It only ever says "maybe": the decoded text
// still decides.
//
// It stands aside (every field is a "maybe") when the needle has no single byte form: a
// character that code page 932 writes in two ways, or cannot write at all, or a double quote,
// which a quoted item holds doubled.
class RawFilter
{
public:
    // A filter that stands aside.
    RawFilter() = default;
    explicit RawFilter(const QString &needle);

    bool mayHold(QByteArrayView rawField) const;
    // The needle's bytes; none when the filter stands aside.
    const ByteFinder *finder() const { return m_finder ? &*m_finder : nullptr; }

private:
    std::optional<ByteFinder> m_finder;
};

} // namespace taldoreth
