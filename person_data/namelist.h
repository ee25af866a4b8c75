#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace taldoreth {

// Names in order, all in one buffer with the end of each: a browse list of 100,000 names
// costs a few growing allocations instead of one for every name.
class NameList
{
public:
    NameList() = default;
    explicit NameList(const QStringList &names);

    // Appends as the next name what `write` appends to the buffer it is handed, so that a name
    // is decoded straight into the list.
    template <typename Write> void appendWritten(Write &&write)
    {
        write(m_text);
        m_ends.append(m_text.size());
    }

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    // Valid until the list is changed.
    QStringView at(qsizetype index) const;
    // Empties the list; its memory is kept for the names appended next.
    void clear();

    QStringList toStringList() const;

private:
    QString m_text;
    QList<qsizetype> m_ends; // where each name ends in m_text; the next one begins there
};

} // namespace taldoreth
