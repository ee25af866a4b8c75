#include "rawfilter.h"

#include "cp932.h"

#include <QSet>

namespace taldoreth {
namespace {

// The characters that more than one byte sequence of the code page decodes to, found by
// decoding every sequence once.
const QSet<QChar> &charactersOfSeveralForms()
{
    static const QSet<QChar> several = [] {
        QHash<QChar, int> forms;
        auto count = [&](QByteArrayView bytes) {
            const QString text = decodeCp932(bytes);
            if (text.size() == 1)
                ++forms[text.front()];
        };
        for (int single = 0; single < 0x100; ++single)
            count(QByteArray(1, char(single)));
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (lead >= 0xA0 && lead < 0xE0)
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                const char pair[] = { char(lead), char(trail) };
                count(QByteArrayView(pair, 2));
            }
        }
        QSet<QChar> result;
        for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
            if (it.value() > 1)
                result.insert(it.key());
        }
        return result;
    }();
    return several;
}

bool hasSingleByteForm(const QString &needle)
{
    if (needle.isEmpty() || needle.contains(u'"') || needle.contains(QChar(0xFFFD)))
        return false;
    const QSet<QChar> &several = charactersOfSeveralForms();
    for (QChar character : needle) {
        if (several.contains(character))
            return false;
    }
    return true;
}

} // namespace

RawFilter::RawFilter(const QString &needle)
{
    if (!hasSingleByteForm(needle))
        return;
    if (std::optional<QByteArray> bytes = encodeCp932(needle))
        m_finder.emplace(*bytes);
}

bool RawFilter::mayHold(QByteArrayView rawField) const
{
    return !m_finder || m_finder->find(rawField, 0) >= 0;
}

} // namespace taldoreth
