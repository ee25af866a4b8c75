#pragma once

#include "finding.h"

#include "person_data/kanagroup.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace taldoreth::check {

// A row's image name, for the portrait check once every file has been read.
struct ImageReference
{
    QString file;
    qsizetype line = 0;
    QString imageName; // the item as the file holds it, blanks included
};

// What the row check learns about a file besides its faults.
struct RowWalk
{
    QList<qsizetype> rowLines; // the line on which each row begins; row n is at n - 1
    QList<ImageReference> images;
};

// Reads the rows of a group's data file as the program does and checks each: the number of its
// items, its quotes, and its name (empty, blanks around it, outside the group, a duplicate).
RowWalk checkRows(const KanaGroup &group, const QByteArray &bytes, Findings &findings);

} // namespace taldoreth::check
