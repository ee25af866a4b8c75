#pragma once

#include "person_data/recordtable.h"
#include "searchmode.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace taldoreth {

struct SearchOutcome
{
    QStringList names;              // the hits' names as the files hold them, in scan order
    std::optional<QString> fname;   // the group file that a name search read
    std::optional<QString> message; // what to tell the user, when anything
};

// One search of the search box's text, as typed. A name search reads the file of the group of
// the query's first character; the other searches read all five files.
SearchOutcome runSearch(SearchKind kind, const QString &query, RecordTable &table);

// The birthplace and phrase test: the field holds the query as plain text. The empty query is
// held by every field that is not empty.
bool fieldContains(QStringView field, QStringView query);

} // namespace taldoreth
