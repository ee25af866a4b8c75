#pragma once

#include <QString>
#include <QStringView>

namespace taldoreth {

// The one trim of the program, used wherever names and fields are compared or shown trimmed.
// It removes the space U+0020 and the ideographic space U+3000 at both ends: data typed with a
// Japanese input method easily carries a full-width space, and nobody means it as part of a
// name. Tabs and other white space are kept, since they never come from a space key.
QStringView trimmedView(QStringView text);
QString trimmed(QStringView text);

} // namespace taldoreth
