#pragma once

#include "finding.h"
#include "rowcheck.h"

#include <QDir>
#include <QList>

namespace taldoreth::check {

// Checks the image name of every row against the pictures in the folder "ga" of `folder`, and
// finds the pictures there that no row names, comparing names as the file system does.
void checkPortraits(const QDir &folder, const QList<ImageReference> &images,
                    Qt::CaseSensitivity fileNameCase, Findings &findings);

} // namespace taldoreth::check
