/*
 * Checks UTF-8 with byte-range tests alone. ScanUtf8 walks the bytes as runs of ASCII and
 * multibyte sequences, and Utf8CharacterLength measures one character with the same per-sequence
 * check, so both accept exactly the same sequences.
 */
#include "core/text/utf8_scan.h"

#include <cstdint>
#include <cstring>

namespace {

// The length of the valid UTF-8 sequence the lead byte at `at` starts; 0
// for an invalid one.
[[nodiscard]] qsizetype Utf8SequenceLength(const unsigned char* at, const unsigned char* end) {
    const unsigned lead = *at;
    const qsizetype left = end - at;
    // Two-byte leads start at C2, because C0 and C1 could only give overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && (at[1] & 0xC0) == 0x80 ? 2 : 0;
    // The second byte's range rules out the forms above.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    qsizetype length = 0;
    // E0 needs a second byte from A0 to rule out overlong three-byte forms, and ED stops at 9F to
    // keep out surrogates; in the same way F0 starts at 90 and F4 ends at 8F, so nothing passes
    // U+10FFFF.
    if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes 80 to BF, C0, C1 and F5 to FF cannot lead a sequence.
        return 0;
    }
    // left is compared with length before any later byte is read, so a sequence cut at the end is
    // invalid and nothing past end is touched.
    if (left < length || at[1] < low || at[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if ((at[i] & 0xC0) != 0x80)
            return 0;
    return length;
}

[[nodiscard]] bool EightAscii(const unsigned char* at) {
    std::uint64_t eight = 0;
    // memcpy reads the eight bytes with no alignment requirement; a clear top bit in every byte
    // means all eight are ASCII.
    std::memcpy(&eight, at, sizeof eight);
    return (eight & 0x8080808080808080ULL) == 0;
}

} // namespace

Utf8Scan ScanUtf8(QByteArrayView bytes, Utf8Check check) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    bool beyondAscii = false;
    while (at < end) {
        while (end - at >= 8 && EightAscii(at))
            at += 8;
        while (at < end && *at < 0x80)
            ++at;
        while (at < end && *at >= 0x80) {
            const qsizetype length = Utf8SequenceLength(at, end);
            if (length == 0)
                return Utf8Scan::Invalid;
            // FirstLetter returns at the first valid multibyte character, so the bytes after it go
            // unchecked.
            if (check == Utf8Check::FirstLetter)
                return Utf8Scan::BeyondAscii;
            at += length;
            beyondAscii = true;
        }
    }
    return beyondAscii ? Utf8Scan::BeyondAscii : Utf8Scan::Ascii;
}

qsizetype Utf8CharacterLength(QByteArrayView bytes, qsizetype at) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    // at must lie inside bytes; a continuation byte there falls through to the invalid case and
    // gives 0.
    if (begin[at] < 0x80)
        return 1;
    return Utf8SequenceLength(begin + at, begin + bytes.size());
}
