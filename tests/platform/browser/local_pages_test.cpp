#include "platform/browser/local_pages.h"

#include <gtest/gtest.h>

TEST(LocalPageContentType, APageOrTextNamingNoCharsetOfItsOwnIsReadAsWindows1250) {
    const QByteArray x1100(1100, 'x');
    const struct {
        QByteArray type, bytes;
        bool keepsItsOwn;
    } cases[] = {
        {"text/html", "\xEC\xE8\xF8", false},
        {"text/x-csrc", "<meta charset=utf-8>\xEC", false},
        {"text/html", "<!-- <meta charset=utf-8> --><title><meta charset=utf-8></title>", false},
        {"text/html", "<META content=\"text/html; charset=\"><p>" + x1100 + "<meta charset=utf-8>",
         false},
        {"text/html", "<HEAD><script>" + x1100 + "</script><META CHARSET = 'utf-8'>", true},
        {"text/html", "<meta http-equiv=Content-Type content='text/html;charset=cp1250'>", true},
        {"text/html", "<?xml version=\"1.0\" encoding=\"utf-8\"?><p>\xC4\x9B", true},
        {"text/plain", "\xEF\xBB\xBF\xC4\x9B", true},
        {"text/css", "p{}", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalPageContentType(c.type, c.bytes),
                  c.keepsItsOwn ? c.type : c.type + ";charset=windows-1250")
            << c.bytes.left(60).constData();
}
