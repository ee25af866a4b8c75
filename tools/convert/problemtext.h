#pragma once

#include "conversion.h"

#include <QLocale>
#include <QString>

namespace taldoreth::convert {

// What a problem means, in Japanese or English, without its place.
QString describe(const Problem &problem, QLocale::Language language);

// A character as the messages name it: "U+7E8A「纊」", or the code alone for one that does
// not show, such as a control character.
QString characterName(char32_t character, QLocale::Language language);

} // namespace taldoreth::convert
