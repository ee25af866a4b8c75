// Arbitrary bytes as a data file: every row is read into a record table and every item decoded,
// then read again with rows passed over in turns, as a search does.

#include "check.h"

#include "person_data/bytefinder.h"
#include "person_data/datafile.h"
#include "person_data/recordtable.h"
#include "person_data/rowpass.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace taldoreth;

namespace {

void checkSpan(const QByteArray &bytes, ItemSpan span)
{
    const qsizetype end = span.offset() + span.length();
    FUZZ_CHECK(end <= bytes.size());
    const QByteArrayView raw = QByteArrayView(bytes).sliced(span.offset(), span.length());
    if (!span.quoted()) {
        FUZZ_CHECK(!raw.contains(',') && !raw.contains('\n'));
        return;
    }
    FUZZ_CHECK(span.offset() >= 1 && bytes[span.offset() - 1] == '"');
    FUZZ_CHECK(end < bytes.size() && bytes[end] == '"');
    // Inside a quoted item every quote is one of a doubled pair.
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '"') {
            FUZZ_CHECK(i + 1 < raw.size() && raw[i + 1] == '"');
            ++i;
        }
    }
}

// Decoding maps each byte (or quote pair) to at most one UTF-16 unit and never drops them all.
void checkText(ItemSpan span, const QString &text)
{
    FUZZ_CHECK(text.size() <= span.length());
    FUZZ_CHECK(text.isEmpty() == (span.length() == 0));
}

// Passes over rows in turns with reading them: no row whose items hold the needle is passed
// over, and every row read begins on the line where the full reading found it.
void checkPassingOver(const QByteArray &bytes, const std::vector<RowShape> &shapes,
                      const std::vector<RowSpans> &rows)
{
    if (bytes.size() < 2)
        return;
    // The needle is the input's first bytes; their second byte chooses the turns.
    const QByteArray needleBytes = bytes.first(1 + (bytes[1] & 1));
    const ByteFinder needle(needleBytes);
    DataFile file(bytes);
    std::size_t row = 0;
    for (unsigned turn = static_cast<unsigned char>(bytes[1]); !file.atEnd(); turn = turn * 5 + 1) {
        const qsizetype passed = file.skipRowsWithout(needle, 1 + turn % 4);
        for (std::size_t end = row + std::size_t(passed); row < end; ++row) {
            FUZZ_CHECK(row < rows.size());
            for (const ItemSpan &span : rows[row])
                FUZZ_CHECK(!QByteArrayView(bytes).sliced(span.offset(), span.length()).contains(needleBytes));
        }
        if (file.atEnd())
            break;
        RowShape shape;
        file.nextRow(&shape);
        FUZZ_CHECK(row < shapes.size() && shape.firstLine == shapes[row].firstLine);
        ++row;
    }
    FUZZ_CHECK(row == rows.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    DataFile file(bytes);
    RecordTable table;
    table.beginPass();
    // A second cursor over the same bytes shows what the table keeps to itself.
    DataFile shadow(bytes);
    qsizetype counter = -1;
    qsizetype rowStart = -1;
    qsizetype lastLine = 0;
    qsizetype newlinesBeforeRow = 0;
    qsizetype counted = 0;
    std::vector<RowShape> shapes;
    std::vector<RowSpans> rows;

    while (!file.atEnd()) {
        FUZZ_CHECK(!shadow.atEnd());
        readrow(file, table, counter);
        RowShape shape;
        const RowSpans spans = shadow.nextRow(&shape);
        shapes.push_back(shape);
        rows.push_back(spans);
        FUZZ_CHECK(counter < qsizetype(size)); // every row takes at least one byte

        FUZZ_CHECK(shape.itemCount >= 1);
        FUZZ_CHECK(shape.firstLine > lastLine && shape.lastLine >= shape.firstLine);
        lastLine = shape.lastLine;

        const qsizetype start = spans[0].offset() - (spans[0].quoted() ? 1 : 0);
        FUZZ_CHECK(start > rowStart);
        rowStart = start;
        for (; counted < start; ++counted)
            newlinesBeforeRow += bytes[counted] == '\n';
        FUZZ_CHECK(shape.firstLine == newlinesBeforeRow + 1);

        const PersonRecord person = table.record(counter);
        for (std::size_t field = 0; field < fieldCount; ++field) {
            checkSpan(bytes, spans[field]);
            if (field >= std::size_t(shape.itemCount))
                FUZZ_CHECK(spans[field].length() == 0 && !spans[field].quoted());
            checkText(spans[field], person.fields[field]);
            // The table splits its rows by a shorter way than the full parse, to the same items.
            FUZZ_CHECK(person.fields[field] == decodeItem(bytes, spans[field]));
        }
    }
    FUZZ_CHECK(shadow.atEnd());
    FUZZ_CHECK(table.rowCount() == counter + 1);
    checkPassingOver(bytes, shapes, rows);
    return 0;
}
