#include "kanagroup.h"

namespace taldoreth {

const std::array<KanaGroup, 5> &kanaGroups()
{
    // The ranges run in code-point order, which for katakana is also the order of code
    // page 932. Voiced and half-voiced forms lie between their plain neighbours.
    static const std::array<KanaGroup, 5> groups = {
        KanaGroup { QStringLiteral("ア"), QStringLiteral("Command2"), QStringLiteral("ao.csv"),
                    { { u'ア', u'オ' } }, std::nullopt, std::nullopt },
        KanaGroup { QStringLiteral("カサ"), QStringLiteral("Command3"), QStringLiteral("ks.csv"),
                    { { u'カ', u'ソ' }, { u'ガ', u'ゾ' } }, std::nullopt, std::nullopt },
        KanaGroup { QStringLiteral("タナ"), QStringLiteral("Command4"), QStringLiteral("tn.csv"),
                    { { u'タ', u'ノ' }, { u'ダ', u'ド' } }, 1000, 1000 },
        KanaGroup { QStringLiteral("ハ"), QStringLiteral("Command5"), QStringLiteral("hbp.csv"),
                    { { u'ハ', u'ホ' }, { u'バ', u'ボ' }, { u'パ', u'ポ' } }, 1000, 1000 },
        KanaGroup { QStringLiteral("マワ"), QStringLiteral("Command6"), QStringLiteral("mw.csv"),
                    { { u'マ', u'ワ' } }, 1000, 1000 },
    };
    return groups;
}

const KanaGroup *groupOfFile(QStringView fileName)
{
    for (const KanaGroup &group : kanaGroups()) {
        if (group.fileName == fileName)
            return &group;
    }
    return nullptr;
}

std::optional<QString> findgroup(QStringView query)
{
    if (query.isEmpty())
        return std::nullopt;
    const char16_t first = query.front().unicode();
    for (const KanaGroup &group : kanaGroups()) {
        for (const KanaGroup::Range &range : group.initials) {
            if (first >= range.first && first <= range.last)
                return group.fileName;
        }
    }
    return std::nullopt;
}

} // namespace taldoreth
