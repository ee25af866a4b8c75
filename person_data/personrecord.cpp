#include "personrecord.h"

namespace taldoreth {

QString fieldName(Field field)
{
    static const std::array<QString, fieldCount> names = {
        QStringLiteral("namae"),  QStringLiteral("giri"),    QStringLiteral("eigo"),
        QStringLiteral("betu"),   QStringLiteral("seinen"),  QStringLiteral("botunen"),
        QStringLiteral("syu"),    QStringLiteral("syu2"),    QStringLiteral("ketuen"),
        QStringLiteral("kankei"), QStringLiteral("kani1"),   QStringLiteral("kani2"),
        QStringLiteral("kani3"),  QStringLiteral("setu"),    QStringLiteral("saku"),
        QStringLiteral("syutten"), QStringLiteral("gazo"),
    };
    return names[static_cast<std::size_t>(field)];
}

std::optional<Field> fieldNamed(QStringView name)
{
    for (std::size_t field = 0; field < fieldCount; ++field) {
        if (fieldName(Field(field)) == name)
            return Field(field);
    }
    return std::nullopt;
}

} // namespace taldoreth
