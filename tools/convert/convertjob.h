#pragma once

#include "conversion.h"

#include <QLocale>
#include <QString>
#include <QTextStream>

namespace taldoreth::convert {

struct Job
{
    Direction direction;
    QString input;
    QString output;          // empty: the default beside the input, or the input with inPlace
    bool inPlace = false;    // replace the input, keeping the old file as its backup
    bool force = false;      // replace an existing output or backup
    QLocale::Language language = QLocale::Japanese;
};

// Exit statuses: the output was written (perhaps with warnings), or nothing was written.
inline constexpr int jobDone = 0;
inline constexpr int jobRefused = 1;

// Reads the input, converts it and writes the output, telling what it did on `out` and every
// problem on `err`, each at its place as "ao.csv:3:5: ...".
int runJob(const Job &job, QTextStream &out, QTextStream &err);

} // namespace taldoreth::convert
