#include "core/text/selection_transforms.h"
#include "core/text/string_functions.h"
#include "core/utilities/code_ciphers.h"
#include "core/utilities/czech_code_pages.h"
#include "core/utilities/letter_ciphers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tools that work on the codes of the code page leave a character beyond
// it as it stands (a surrogate pair stays a pair), and what undoes a tool
// gives it back.
TEST(CodePageTools, LeaveCharactersBeyondTheCodePageAsTheyStand) {
    using Tool = std::function<QString(const QString&)>;
    const QString text = u"č→😀 Жa?"_s;
    const struct {
        const char* tool;
        Tool apply;
        QString expected;
        Tool undo;
    } cases[] = {
        {"bit rotation", [](const QString& t) { return RotateCharBits(t, 1); }, u"Ń→😀@ЖÂ~"_s,
         [](const QString& t) { return RotateCharBits(t, 7); }},
        {"keyed stream", [](const QString& t) { return KeyedStream(t, 42); }, u"\u201C→😀SЖĹů"_s,
         [](const QString& t) { return KeyedStream(t, 42); }},
        {"letter shift", [](const QString& t) { return ShiftCipher(t, 3); }, u"č→😀 Жd?"_s,
         [](const QString& t) { return ShiftCipher(t, 23); }},
        {"complement", ComplementCodes, u"\u0018→😀ŕЖźÁ"_s, ComplementCodes},
        {"hexadecimal codes", TextToHexCodes, u"E8 → 😀 20 Ж 61 3F"_s, HexCodesToText},
        {"decimal codes", TextToAsciiCodes, u"232 → 😀 032 Ж 097 063"_s, AsciiCodesToText},
        {"Czech code pages", [](const QString& t) { return ConvertCzechCodePage(t, 2, 1); },
         u"ź→😀 Жa?"_s, [](const QString& t) { return ConvertCzechCodePage(t, 1, 2); }},
    };
    for (const auto& c : cases) {
        const QString done = c.apply(text);
        EXPECT_EQ(done, c.expected) << c.tool;
        EXPECT_EQ(c.undo(done), text) << c.tool;
    }
}

} // namespace
