/*
 * Checks which charset LocalPageCharset gives for a local page's content type and bytes. It gives
 * windows-1250 where the page names no charset of its own, and utf-8 for undeclared text that is
 * valid UTF-8. The remaining rows get an empty string, among them pages that declare a charset by
 * meta, http-equiv, XML declaration or byte order mark. Comments, TITLE text and a meta after a
 * long stretch of body text do not count as declarations.
 */
#include "platform/browser/local_pages.h"

#include <gtest/gtest.h>

TEST(LocalPageCharset, APageOrTextNamingNoCharsetOfItsOwnIsReadAsTheProgramReadsIt) {
    const QByteArray x1100(1100, 'x');
    // Looked at once each, so many MiB take no time; looked past for a ">"
    // each, they would take hours.
    const QByteArray lessThans(8 << 20, '<');
    const struct {
        QByteArray type, bytes, charset;
    } cases[] = {
        {"text/html", "\xEC\xE8\xF8", "windows-1250"},
        {"text/html", "<p>P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD",
         "utf-8"},
        {"text/x-csrc", "<meta charset=utf-8>\xEC", "windows-1250"},
        {"text/html", "<!-- <meta charset=utf-8> --><title><meta charset=utf-8></title>",
         "windows-1250"},
        {"text/html", "<META content=\"text/html; charset=\"><p>" + x1100 + "<meta charset=utf-8>",
         "windows-1250"},
        {"text/html", "<HEAD><script>" + x1100 + "</script><META CHARSET = 'utf-8'>", ""},
        {"text/html", "<meta http-equiv=Content-Type content='text/html;charset=cp1250'>", ""},
        {"text/html", "<?xml version=\"1.0\" encoding=\"utf-8\"?><p>\xC4\x9B", ""},
        {"text/html", lessThans, "windows-1250"},
        {"text/html", lessThans + "<meta charset=utf-8>", ""},
        {"text/plain", "\xEF\xBB\xBF\xC4\x9B", ""},
        {"text/css", "p{}", ""},
    };
    // A failure prints the first 60 bytes of its row.
    for (const auto& c : cases)
        EXPECT_EQ(LocalPageCharset(c.type, c.bytes), c.charset) << c.bytes.left(60).constData();
}
