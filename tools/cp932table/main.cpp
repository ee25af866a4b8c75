// Writes the code page 932 tables that the program decodes and encodes with, asking ICU's
// windows-31j converter about every byte sequence and every UTF-16 unit.
//
//   taldoreth-cp932table OUTPUT          writes the tables' source file
//   taldoreth-cp932table --check FILE    fails if FILE differs from what would be written

#include "icucp932.h"
#include "person_data/cp932table.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace taldoreth;

namespace {

struct Tables
{
    std::array<char16_t, 256> singleBytes {};
    std::array<std::uint8_t, 256> leadSlots {};
    std::vector<char16_t> trailUnits;
    std::array<std::uint8_t, 256> unitPages {};
    std::vector<std::uint16_t> pageBytes;
};

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray result;
    for (int byte : list)
        result.append(char(byte));
    return result;
}

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// A lead byte is one that ICU does not decode apart from the byte after it, whether or not the
// pair is assigned a character.
bool isLead(int lead)
{
    const QString alone = icucp932::decode(bytes({ lead }));
    for (int trail = 0; trail < 256; ++trail) {
        if (icucp932::decode(bytes({ lead, trail })) != alone + icucp932::decode(bytes({ trail })))
            return true;
    }
    return false;
}

// What a lead byte followed by a trail byte decodes to, as the trail table holds it. ICU takes
// the two bytes as one character (or one bad sequence), or rejects the lead alone and starts
// again at the trail byte; the byte after the pair tells the two apart.
char16_t trailEntry(int lead, int trail)
{
    const QString pair = icucp932::decode(bytes({ lead, trail }));
    const QString followed = icucp932::decode(bytes({ lead, trail, 0x40 }));
    if (pair.size() == 1 && followed == pair + u'@') {
        if (pair[0].unicode() == cp932table::leadOnly)
            fail("ICU decodes " + hex(lead) + " " + hex(trail) + " to the lead-only mark");
        return pair[0].unicode();
    }
    const QString again = QChar(cp932table::invalid) + icucp932::decode(bytes({ trail }));
    const QString againFollowed =
            QChar(cp932table::invalid) + icucp932::decode(bytes({ trail, 0x40 }));
    if (pair == again && followed == againFollowed)
        return cp932table::leadOnly;
    fail("ICU decodes " + hex(lead) + " " + hex(trail) + " in an unforeseen way");
}

void buildDecoding(Tables &tables)
{
    int slots = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const QString alone = icucp932::decode(bytes({ byte }));
        if (!isLead(byte)) {
            if (alone.size() != 1 || alone[0].unicode() == cp932table::leadOnly)
                fail("ICU decodes the single byte " + hex(byte) + " to other than one unit");
            tables.singleBytes[byte] = alone[0].unicode();
            continue;
        }
        // The decoder writes one replacement for a lead byte cut off at the end.
        if (alone != QString(QChar(cp932table::invalid)))
            fail("ICU decodes the lead byte " + hex(byte) + " at the end unexpectedly");
        tables.singleBytes[byte] = cp932table::invalid;
        tables.leadSlots[byte] = std::uint8_t(++slots);
        for (int trail = 0; trail < 256; ++trail)
            tables.trailUnits.push_back(trailEntry(byte, trail));
    }
}

std::uint16_t encodingEntry(char16_t unit)
{
    if (QChar::isSurrogate(unit))
        return cp932table::unmappable;
    const std::optional<QByteArray> encoded = icucp932::encodeUnit(unit);
    if (!encoded)
        return cp932table::unmappable;
    if (encoded->isEmpty() || icucp932::decode(*encoded) != QString(QChar(unit)))
        return cp932table::notKept;
    const auto byte = [&](int index) { return std::uint16_t(std::uint8_t(encoded->at(index))); };
    if (encoded->size() == 1)
        return byte(0);
    if (encoded->size() == 2 && byte(0) >= 0x81) {
        const std::uint16_t value = std::uint16_t(byte(0) << 8 | byte(1));
        if (value != cp932table::unmappable && value != cp932table::notKept)
            return value;
    }
    fail("ICU encodes U+" + hex(unit) + " in an unforeseen way");
}

void buildEncoding(Tables &tables)
{
    // Page 0 is shared by every run of 256 units the code page has nothing for.
    tables.pageBytes.assign(256, cp932table::unmappable);
    std::map<std::vector<std::uint16_t>, int> pageNumbers;
    pageNumbers[tables.pageBytes] = 0;
    for (int high = 0; high < 256; ++high) {
        std::vector<std::uint16_t> page;
        for (int low = 0; low < 256; ++low)
            page.push_back(encodingEntry(char16_t(high << 8 | low)));
        auto [place, added] = pageNumbers.emplace(page, int(pageNumbers.size()));
        if (added) {
            if (place->second > 255)
                fail("too many pages for the encoding table");
            tables.pageBytes.insert(tables.pageBytes.end(), page.begin(), page.end());
        }
        tables.unitPages[high] = std::uint8_t(place->second);
    }
}

// Sixteen values a line, each line marked with the index (or byte) of its first value.
template<typename Value>
void writeRows(std::ostream &out, const Value *values, std::size_t count, unsigned width,
               const std::string &label, unsigned first = 0, unsigned shift = 0,
               int digits = 2)
{
    constexpr std::size_t perRow = 16;
    for (std::size_t row = 0; row < count; row += perRow) {
        out << "   ";
        for (std::size_t index = row; index < row + perRow && index < count; ++index) {
            char text[16];
            std::snprintf(text, sizeof text, " 0x%0*X,", int(width), unsigned(values[index]));
            out << text;
        }
        char comment[64];
        std::snprintf(comment, sizeof comment, " // %s%0*X\n", label.c_str(), digits,
                      first + (unsigned(row) << shift));
        out << comment;
    }
}

std::string source(const Tables &tables)
{
    std::ostringstream out;
    out << "// Written by tools/cp932table from ICU's windows-31j mapping, with the three control\n"
           "// codes that ICU swaps kept as Windows has them. Do not edit: build the target\n"
           "// cp932table to write it again.\n"
           "\n"
           "#include \"person_data/cp932table.h\"\n"
           "\n"
           "namespace taldoreth::cp932table {\n"
           "\n"
           "const char16_t singleBytes[256] = {\n";
    writeRows(out, tables.singleBytes.data(), 256, 4, "bytes 0x");
    out << "};\n\nconst std::uint8_t leadSlots[256] = {\n";
    writeRows(out, tables.leadSlots.data(), 256, 2, "bytes 0x");
    out << "};\n\nconst char16_t trailUnits[" << tables.trailUnits.size() << "] = {\n";
    for (int lead = 0; lead < 256; ++lead) {
        if (const int slot = tables.leadSlots[lead]) {
            writeRows(out, tables.trailUnits.data() + (slot - 1) * 256, 256, 4,
                      "bytes 0x", unsigned(lead) << 8, 0, 4);
        }
    }
    out << "};\n\nconst std::uint8_t unitPages[256] = {\n";
    writeRows(out, tables.unitPages.data(), 256, 2, "units U+", 0, 8, 4);
    out << "};\n\nconst std::uint16_t pageBytes[" << tables.pageBytes.size() << "] = {\n";
    for (std::size_t page = 0; page < tables.pageBytes.size() / 256; ++page) {
        writeRows(out, tables.pageBytes.data() + page * 256, 256, 4,
                  "page " + std::to_string(page) + ", low byte 0x");
    }
    out << "};\n\n} // namespace taldoreth::cp932table\n";
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string usage = "usage: taldoreth-cp932table OUTPUT | --check FILE";
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << usage << '\n';
        return 2;
    }
    const std::string path = argv[argc - 1];
    try {
        Tables tables;
        buildDecoding(tables);
        buildEncoding(tables);
        const std::string text = source(tables);
        if (check) {
            std::ifstream in(path, std::ios::binary);
            const std::string present((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
            if (present != text) {
                std::cerr << path << " differs from ICU's mapping: build the target cp932table"
                          << " to write it again\n";
                return 1;
            }
            return 0;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    } catch (const std::exception &problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }
    return 0;
}
