#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace taldoreth {

// Finds a run of bytes in much larger text, as fast as the machine scans memory: a search
// reads tens of megabytes for a needle that stands in a handful of rows.
class ByteFinder
{
public:
    // The needle must not be empty.
    explicit ByteFinder(QByteArray needle);

    qsizetype needleSize() const { return m_needle.size(); }
    // The first position at or after `from` where the needle starts in `haystack`; -1 for none.
    qsizetype find(QByteArrayView haystack, qsizetype from) const;

private:
    QByteArray m_needle;
};

} // namespace taldoreth
