/*
 * Checks HtmlDocumentHead, which builds the opening of an HTML document from a version text, an
 * author, a creation time and a charset, and leaves HEAD open for the caller to finish.
 */
#include "core/html/html_document_head.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed creation time makes the CREATED line predictable; it is written month first, then day
// and year, with 24-hour time.
const QDateTime AfternoonInMarch(QDate(2001, 3, 7), QTime(14, 5, 9));

} // namespace

// Eight lines, each ending in CR LF; HEAD stays open for the caller. The
// charset is the one the document is saved in.
TEST(HtmlDocumentHead, WritesTheEightLinesEachEndingInCrLf) {
    // The GENERATOR line puts a fixed program name before the version text passed in.
    const QString head =
        u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">\r\n"
        u"<HTML>\r\n"
        u" <HEAD>\r\n"
        u"  <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=%1\">\r\n"
        u"  <META NAME=\"GENERATOR\" CONTENT=\"Halvereths TARvel Qor v1.0.0b CZ\">\r\n"
        u"  <META NAME=\"AUTHOR\" CONTENT=\"Jan Novák\">\r\n"
        u"  <META NAME=\"CREATED\" CONTENT=\"03-07-2001 14:05:09\">\r\n"
        u"  <META NAME=\"PROGID\" CONTENT=\"TarvelQor.EDITOR.DOCUMENT\">\r\n"_s;
    // One expected text serves both charsets; only the Content-Type charset changes, through %1.
    for (const QString& charset : {u"windows-1250"_s, u"utf-8"_s})
        EXPECT_EQ(HtmlDocumentHead(u"1.0.0b CZ"_s, u"Jan Novák"_s, AfternoonInMarch, charset),
                  head.arg(charset));
}

// The author is written as given, with quotes, ampersand and angle brackets unescaped. An empty
// author still writes the AUTHOR line with empty CONTENT.
TEST(HtmlDocumentHead, AuthorIsWrittenUnescapedEvenWhenEmpty) {
    const std::pair<QString, QString> cases[] = {
        {u""_s, u"\r\n  <META NAME=\"AUTHOR\" CONTENT=\"\">\r\n"_s},
        {u"A \"B\" & <C>"_s, u"\r\n  <META NAME=\"AUTHOR\" CONTENT=\"A \"B\" & <C>\">\r\n"_s},
    };
    for (const auto& [author, line] : cases) {
        const QString head = HtmlDocumentHead(u"1"_s, author, AfternoonInMarch, u"utf-8"_s);
        EXPECT_TRUE(head.contains(line)) << head.toStdString();
    }
}
