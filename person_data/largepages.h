#pragma once

#include <QtGlobal>

namespace taldoreth {

// Memory of tens of megabytes touched page by page spends more time in page faults than in
// the work done on it; large pages cut their number by hundreds. Only a hint to the system:
// nothing depends on it being taken.
void adviseLargePages(void *data, qsizetype size);

} // namespace taldoreth
