#pragma once

#include <QString>

namespace taldoreth::bench {

// The rare values that the generator planted in a large data folder.
struct Markers
{
    QString office;     // an office held only by the last row of ks.csv
    QString officeHit;  // the name of that row
    QString phrase;     // a phrase of a few explanations
    QString birthplace; // a birthplace of a few rows
    QString name;       // a name early in ao.csv, within the name search's rows
};

// Reads markers.txt of a generated folder; throws std::runtime_error when a marker is missing.
Markers readMarkers(const QString &folder);

// The size of a file in bytes, 0 when it is missing.
qint64 fileSize(const QString &path);

} // namespace taldoreth::bench
