#include "search.h"

#include "patternmatch.h"
#include "person_data/rawfilter.h"
#include "person_data/kanagroup.h"
#include "person_data/rowpass.h"
#include "person_data/trim.h"
#include "searchmode.h"

#include <functional>

namespace taldoreth {
namespace {

using RowTest = std::function<bool(const RecordTable &rows, qsizetype row)>;

// The test of a search, and a filter of the rows that cannot pass it: a row whose bytes do not
// hold the query's bytes holds no field that holds the query.
struct RowSearch
{
    RowTest isHit;
    RawFilter rowFilter;
};

void scanfile(const QString &file, RowLimit rowLimit, qsizetype counterStart,
              const RowSearch &search, RecordTable &table, QStringList &names)
{
    readPass(file, table, counterStart, rowLimit, [&](const RecordTable &rows, qsizetype row) {
        if (search.isHit(rows, row))
            names.append(rows.text(row, Field::namae));
        return true;
    }, search.rowFilter);
}

// A field that passes the pattern test; a pattern that is not well formed passes every field,
// so a faulty query lists rows instead of hiding them.
bool passesPattern(const std::optional<Pattern> &pattern, const QString &field)
{
    return !pattern || pattern->matches(trimmedView(field));
}

SearchOutcome nameSearch(const QString &query, RecordTable &table)
{
    const std::optional<QString> groupFile = findgroup(query);
    if (!groupFile)
        return { {}, std::nullopt, refusedNameMessage };

    // The counter starts at 1: the first row lands at index 2.
    const std::optional<Pattern> pattern = Pattern::compile(QString(query + u'*'));
    SearchOutcome outcome;
    outcome.fname = *groupFile;
    const RowTest nameTest = [&](const RecordTable &rows, qsizetype row) {
        return passesPattern(pattern, rows.text(row, Field::namae));
    };
    scanfile(*groupFile, nameSearchedRows, 1, { nameTest, RawFilter() }, table, outcome.names);
    return outcome;
}

bool hasWildcards(const QString &query)
{
    for (QChar character : query) {
        if (character == u'?' || character == u'*' || character == u'#' || character == u'[')
            return true;
    }
    return false;
}

RowSearch officeSearch(const QString &query)
{
    // A query without wildcards must stand in the office as plain text, which the raw bytes
    // tell quickly; the pattern still decides.
    const RawFilter filter = hasWildcards(query) ? RawFilter() : RawFilter(query);
    RowTest test = [pattern = Pattern::compile(QString(u'*' + query + u'*')),
                    filter](const RecordTable &rows, qsizetype row) {
        for (Field office : { Field::kani1, Field::kani2, Field::kani3 }) {
            if (filter.mayHold(rows.raw(row, office))
                && passesPattern(pattern, rows.text(row, office)))
                return true;
        }
        return false;
    };
    return { std::move(test), filter };
}

// A field that holds the query; the raw bytes first rule out most fields without decoding.
bool holds(const RecordTable &rows, qsizetype row, Field field, const RawFilter &filter,
           const QString &query)
{
    return filter.mayHold(rows.raw(row, field)) && fieldContains(rows.text(row, field), query);
}

RowSearch birthplaceSearch(const QString &query)
{
    const RawFilter filter(query);
    RowTest test = [query, filter](const RecordTable &rows, qsizetype row) {
        return holds(rows, row, Field::syu2, filter, query)
                || holds(rows, row, Field::syu, filter, query);
    };
    return { std::move(test), filter };
}

RowSearch phraseSearch(const QString &query)
{
    const RawFilter filter(query);
    RowTest test = [query, filter](const RecordTable &rows, qsizetype row) {
        return holds(rows, row, Field::setu, filter, query);
    };
    return { std::move(test), filter };
}

SearchOutcome allFilesSearch(const RowSearch &search, RecordTable &table)
{
    SearchOutcome outcome;
    for (const KanaGroup &group : kanaGroups())
        scanfile(group.fileName, group.searchedRows, 0, search, table, outcome.names);
    return outcome;
}

} // namespace

bool fieldContains(QStringView field, QStringView query)
{
    return !field.isEmpty() && field.contains(query);
}

SearchOutcome runSearch(SearchKind kind, const QString &query, RecordTable &table)
{
    SearchOutcome outcome;
    switch (kind) {
    case SearchKind::Name: outcome = nameSearch(query, table); break;
    case SearchKind::Office: outcome = allFilesSearch(officeSearch(query), table); break;
    case SearchKind::Birthplace: outcome = allFilesSearch(birthplaceSearch(query), table); break;
    case SearchKind::Phrase: outcome = allFilesSearch(phraseSearch(query), table); break;
    }
    if (!outcome.message && outcome.names.isEmpty())
        outcome.message = searchMode(kind).noHitMessage;
    return outcome;
}

} // namespace taldoreth
