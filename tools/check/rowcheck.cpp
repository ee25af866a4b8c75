#include "rowcheck.h"

#include "person_data/datafile.h"
#include "person_data/trim.h"

#include <QHash>

namespace taldoreth::check {
namespace {

QString item(const QByteArray &bytes, const RowSpans &spans, Field field)
{
    return decodeItem(bytes, spans[std::size_t(field)]);
}

class NameCheck
{
public:
    NameCheck(const KanaGroup &group, Findings &findings) : m_group(group), m_findings(findings) { }

    void check(const QString &name, qsizetype line)
    {
        // The program compares names trimmed, so " ア" and "ア" are one name to it.
        const QString bare = trimmed(name);
        if (bare.isEmpty()) {
            add({ Fault::emptyName, m_group.fileName, line });
            return;
        }
        if (bare != name)
            add({ Fault::nameBlanks, m_group.fileName, line, 0, name });
        const std::optional<QString> groupFile = findgroup(bare);
        if (groupFile != m_group.fileName)
            add({ Fault::nameOutsideGroup, m_group.fileName, line, 0, bare,
                  groupFile.value_or(QString()) });
        const auto seen = m_firstLines.constFind(bare);
        if (seen != m_firstLines.cend())
            add({ Fault::duplicateName, m_group.fileName, line, 0, bare, {}, *seen });
        else
            m_firstLines.insert(bare, line);
    }

private:
    void add(const Finding &finding) { m_findings.append(finding); }

    const KanaGroup &m_group;
    Findings &m_findings;
    QHash<QString, qsizetype> m_firstLines;
};

} // namespace

RowWalk checkRows(const KanaGroup &group, const QByteArray &bytes, Findings &findings)
{
    RowWalk walk;
    NameCheck names(group, findings);
    DataFile file(bytes);
    while (!file.atEnd()) {
        RowShape shape;
        const RowSpans spans = file.nextRow(&shape);
        walk.rowLines.append(shape.firstLine);
        if (shape.itemCount != int(fieldCount))
            findings.append({ Fault::itemCount, group.fileName, shape.firstLine, 0, {}, {},
                              shape.itemCount });
        if (shape.unterminatedQuote)
            findings.append({ Fault::unterminatedQuote, group.fileName, shape.firstLine });
        names.check(item(bytes, spans, Field::namae), shape.firstLine);
        // The image name is the last item, so it stands on the row's last line.
        walk.images.append({ group.fileName, shape.lastLine, item(bytes, spans, Field::gazo) });
    }
    return walk;
}

} // namespace taldoreth::check
