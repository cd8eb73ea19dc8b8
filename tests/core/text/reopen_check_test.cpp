/*
 * Checks BytesNotGivenBack, which counts the bytes that reading in the given encoding and writing
 * back would not reproduce. A leading mark and valid UTF-8 count nothing. Each byte of a cut,
 * overlong or surrogate sequence counts once. A second mark after the file's own counts its 3
 * bytes.
 */
#include "core/text/reopen_check.h"

#include <gtest/gtest.h>

namespace {

TEST(ReopenCheck, CountsTheBytesAReadInTheEncodingCannotGiveBack) {
    // "Příliš žluťoučký kůň" in windows-1250.
    const QByteArray czech = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2";
    const struct {
        const char* name;
        QByteArray bytes;
        DocumentEncoding encoding;
        qsizetype count;
    } cases[] = {
        {"windows-1250 Czech as UTF-8", czech, DocumentEncoding::Utf8, 9},
        {"valid UTF-8", "\xEF\xBB\xBFP\xC5\x99\xF0\x9F\x98\x80", DocumentEncoding::Utf8, 0},
        {"a cut last character", "\xE2\x82\xAC\xE2\x82", DocumentEncoding::Utf8, 2},
        {"overlong and surrogate forms", "\xC0\xAF\xED\xA0\x80", DocumentEncoding::Utf8, 5},
        {"a second mark after the file's own", "\xEF\xBB\xBF\xEF\xBB\xBF!", DocumentEncoding::Utf8,
         3},
    };
    // The <<c.name labels each failure with its case.
    for (const auto& c : cases)
        EXPECT_EQ(BytesNotGivenBack(c.bytes, c.encoding), c.count) << c.name;
}

} // namespace
