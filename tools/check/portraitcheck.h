#pragma once

#include "finding.h"
#include "rowcheck.h"

#include <QDir>
#include <QList>

namespace taldoreth::check {

// Checks the image name of every row against the pictures in the folder "ga" of `folder`, and
// finds the pictures there that no row names.
void checkPortraits(const QDir &folder, const QList<ImageReference> &images, Findings &findings);

} // namespace taldoreth::check
