#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

namespace taldoreth {

// The 17 fields of a person, in the order in which they stand in a data-file row. Each is
// named after the text box of the window that shows it.
enum class Field : std::size_t {
    namae,   // name in Japanese (katakana)
    giri,    // name in Greek
    eigo,    // name in Latin or English
    betu,    // other names
    seinen,  // year of birth
    botunen, // year of death
    syu,     // birthplace
    syu2,    // second birthplace entry
    ketuen,  // kinship
    kankei,  // relation
    kani1,   // first office
    kani2,   // second office
    kani3,   // third office
    setu,    // explanation
    saku,    // writings and works
    syutten, // source
    gazo,    // portrait image name
};

inline constexpr std::size_t fieldCount = 17;

// The control name of the text box that shows a field, which is also the field's name.
QString fieldName(Field field);

// The field of that name; none for another name.
std::optional<Field> fieldNamed(QStringView name);

struct PersonRecord
{
    std::array<QString, fieldCount> fields;

    QString &operator[](Field field) { return fields[static_cast<std::size_t>(field)]; }
    const QString &operator[](Field field) const { return fields[static_cast<std::size_t>(field)]; }
};

} // namespace taldoreth
