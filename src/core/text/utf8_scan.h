#pragma once

#include <QByteArrayView>

enum class Utf8Scan { Invalid, Ascii, BeyondAscii };

// How far UTF-8 is checked: to the end, or only up to its first letter
// beyond ASCII, which tells most other text from it, where a decoder then
// checks the rest as it converts it.
enum class Utf8Check { Whole, FirstLetter };

// Whether the bytes are UTF-8 as the system's decoder takes it, and hold
// more than ASCII, found without converting them or allocating: no overlong
// form, no surrogate (ED A0-BF), nothing beyond U+10FFFF (F4 90 on, F5-FF),
// no sequence cut short at the end. Runs of ASCII go eight bytes at a time.
[[nodiscard]] Utf8Scan ScanUtf8(QByteArrayView bytes, Utf8Check check);

// The length of the whole UTF-8 character that starts at `at`, by the same
// rules; 0 where none does (a continuation byte, a broken or cut sequence).
[[nodiscard]] qsizetype Utf8CharacterLength(QByteArrayView bytes, qsizetype at);
