#pragma once

#include <array>
#include <cstdint>

// The character of every byte of Windows-1250, indexed by the byte.
extern const std::array<char16_t, 256> kWindows1250Characters;

// The byte of every UTF-16 code unit, indexed by the code unit; 63 ("?") for
// one Windows-1250 lacks. 64 KB built by the compiler, so a character's byte
// costs one array read.
extern const std::array<std::uint8_t, 0x10000> kWindows1250Bytes;
