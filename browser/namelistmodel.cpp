#include "namelistmodel.h"

#include <utility>

namespace taldoreth {

void NameListModel::setNames(NameList names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

NameList NameListModel::takeNames()
{
    beginResetModel();
    NameList names = std::exchange(m_names, {});
    endResetModel();
    return names;
}

int NameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant NameListModel::data(const QModelIndex &index, int role) const
{
    // Far longer than any real name, short enough to lay out at once.
    constexpr qsizetype longestShownName = 1000;

    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_names.at(index.row()).left(longestShownName).toString();
    if (role == fullNameRole)
        return m_names.at(index.row()).toString();
    return {};
}

} // namespace taldoreth
