#include "loadlist.h"

#include "rowpass.h"

namespace taldoreth {

QStringList loadlist(const QString &fname, RecordTable &table, bool capped)
{
    // Row index 1000 is the 1001st row: a capped file that reaches it lists nothing.
    constexpr qsizetype cappedRow = 1000;

    QStringList names;
    readPass(fname, table, -1, [&](const RecordTable &rows, qsizetype row) {
        names.append(rows.text(row, Field::namae));
        if (capped && row == cappedRow) {
            names.clear();
            return false;
        }
        return true;
    });
    // Only the empty text goes; a name of blanks is still a name.
    names.removeAll(QString());
    return names;
}

} // namespace taldoreth
