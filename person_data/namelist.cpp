#include "namelist.h"

namespace taldoreth {

NameList::NameList(const QStringList &names)
{
    qsizetype length = 0;
    for (const QString &name : names)
        length += name.size();
    m_text.reserve(length);
    m_ends.reserve(names.size());
    for (const QString &name : names)
        appendWritten([&name](QString &text) { text.append(name); });
}

QStringView NameList::at(qsizetype index) const
{
    const qsizetype begin = index > 0 ? m_ends.at(index - 1) : 0;
    return QStringView(m_text).sliced(begin, m_ends.at(index) - begin);
}

void NameList::clear()
{
    // Unlike QString::clear(), truncating keeps the buffer.
    m_text.truncate(0);
    m_ends.clear();
}

QStringList NameList::toStringList() const
{
    QStringList names;
    names.reserve(size());
    for (qsizetype index = 0; index < size(); ++index)
        names.append(at(index).toString());
    return names;
}

} // namespace taldoreth
