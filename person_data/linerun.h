#pragma once

#include <QByteArrayView>

namespace taldoreth {

// A stretch of whole lines passed over.
struct LineRun
{
    qsizetype rows = 0;  // lines that hold a byte besides their line end
    qsizetype lines = 0; // all lines, empty ones included
    qsizetype end = 0;   // where the pass stopped: a line start
};

// Passes over the whole lines in [from, to), those whose LF lies before `to`, where `from`
// begins a line; stops after `maxRows` rows. Each line that is not empty is a row, as in a data file whose
// lines hold no double quote. Counts line ends sixteen at a time where the machine can, so a
// stretch of a hundred thousand rows costs about what reading it costs.
LineRun passOverPlainLines(QByteArrayView bytes, qsizetype from, qsizetype to, qsizetype maxRows);

} // namespace taldoreth
