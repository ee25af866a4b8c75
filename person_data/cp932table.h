#pragma once

#include <cstdint>

// The tables of code page 932 as Windows has it, written into cp932table.cpp by tools/cp932table
// from ICU's windows-31j mapping, so that the program itself needs no converter library.
namespace taldoreth::cp932table {

// Decoding.
inline constexpr char16_t invalid = 0xFFFD;
// In a trail table: the lead byte is rejected alone and decoding starts again at the trail byte.
inline constexpr char16_t leadOnly = 0xFFFF;

// What a byte that begins no two-byte character decodes to (invalid for lead bytes).
extern const char16_t singleBytes[256];
// For a lead byte n > 0: its trail table is trailUnits[(n - 1) * 256 ...]; 0 for other bytes.
extern const std::uint8_t leadSlots[256];
// For each lead byte, what it decodes to followed by each of the 256 bytes.
extern const char16_t trailUnits[];

// Encoding: the bytes for a UTF-16 unit u are pageBytes[unitPages[u >> 8] * 256 + (u & 0xFF)],
// one byte as a value below 0x100, two as lead << 8 | trail.
inline constexpr std::uint16_t unmappable = 0xFFFF;
// ICU writes something for the unit that does not decode back to it.
inline constexpr std::uint16_t notKept = 0xFFFE;

extern const std::uint8_t unitPages[256];
extern const std::uint16_t pageBytes[];

} // namespace taldoreth::cp932table
