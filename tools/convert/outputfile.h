#pragma once

#include <QByteArrayView>
#include <QString>

namespace taldoreth::convert {

enum class WriteOutcome { written, exists, failed };

// Writes `bytes` as the file `path` whole or not at all: anyone reading it meanwhile sees the
// old file or the new one, never half of either. An existing file is replaced only with
// `replace`. On failure `errorText` says why, as the system put it.
WriteOutcome writeWhole(const QString &path, QByteArrayView bytes, bool replace,
                        QString *errorText);

// Whether two paths name one existing file, however they are spelt.
bool sameFile(const QString &first, const QString &second);

} // namespace taldoreth::convert
