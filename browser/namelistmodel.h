#pragma once

#include "person_data/namelist.h"

#include <QAbstractListModel>

namespace taldoreth {

// The names of a list. A list shows a name cut to a length it can lay out at once, since a
// data file may hold a "name" of megabytes; the whole name is kept to find the person by.
class NameListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int fullNameRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void setNames(NameList names);
    // Empties the list and hands over its names, for their memory to be used again.
    NameList takeNames();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    NameList m_names;
};

} // namespace taldoreth
