/*
 * Checks the fixed head lines offered for HTML documents. These are the document type lines and
 * the way WithDocumentType puts one before a text, the META lines filled from the user's name and
 * address, and the sixteen sample META lines that take the document's charset.
 */
#include "core/html/html_head_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// WithDocumentType adds the line and CR LF before the text without looking for one already there,
// so calling it twice gives two copies. An empty text yields just the line and CR LF.
TEST(HtmlHeadLines, DocumentTypeGoesBeforeTheWholeTextEachTime) {
    const QString line = DocumentTypeLines().at(0);
    EXPECT_EQ(line, u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"_s);
    EXPECT_EQ(WithDocumentType(line, QString()), line + u"\r\n"_s);
    const QString twice = WithDocumentType(line, WithDocumentType(line, u"<HTML>"_s));
    EXPECT_EQ(twice, line + u"\r\n"_s + line + u"\r\n<HTML>"_s);
    // Four document type lines are offered, but only the first is checked in full.
    EXPECT_EQ(DocumentTypeLines().size(), 4);
}

// Name and address are copied without escaping, and a missing one leaves CONTENT empty. The
// version text follows a fixed program name in both GENERATOR and ORIGINATOR.
TEST(HtmlHeadLines, SettingsLinesTakeNameAndAddressAsTheyAre) {
    const struct {
        QString user;
        QString email;
        QStringList lines;
    } cases[] = {
        {QString(),
         u"a@b.cz"_s,
         {u"<META NAME=\"AUTHOR\" CONTENT=\"\">"_s,
          u"<META NAME=\"GENERATOR\" CONTENT=\"Halvereths Tarvel Qor v1.2.3b CZ\">"_s,
          u"<META NAME=\"REPLY-TO\" CONTENT=\"a@b.cz\">"_s,
          u"<META NAME=\"ORIGINATOR\" CONTENT=\"Halvereths Tarvel Qor v1.2.3b CZ\">"_s}},
        {u"Jan \"Honza\" Novák"_s,
         QString(),
         {u"<META NAME=\"AUTHOR\" CONTENT=\"Jan \"Honza\" Novák\">"_s,
          u"<META NAME=\"GENERATOR\" CONTENT=\"Halvereths Tarvel Qor v1.2.3b CZ\">"_s,
          u"<META NAME=\"REPLY-TO\" CONTENT=\"\">"_s,
          u"<META NAME=\"ORIGINATOR\" CONTENT=\"Halvereths Tarvel Qor v1.2.3b CZ\">"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetaSettingsLines(c.user, c.email, u"1.2.3b CZ"_s), c.lines)
            << c.user.toStdString();
}

TEST(HtmlHeadLines, SamplesAreSixteenMetaTagsNamingTheDocumentsCharset) {
    const QStringList samples = MetaSampleLines(u"utf-8"_s);
    ASSERT_EQ(samples.size(), 16);
    for (const QString& sample : samples) {
        EXPECT_TRUE(sample.startsWith(u"<META "_s)) << sample.toStdString();
        EXPECT_TRUE(sample.endsWith(u"\">"_s)) << sample.toStdString();
    }
    // Sample 6 holds a delay and a URL ending in /index.php. Samples 1 and 7 take the charset
    // passed in, as the windows-1250 call confirms for sample 7.
    EXPECT_TRUE(samples.at(6).contains(u"CONTENT=\"1; URL=http"_s));
    EXPECT_TRUE(samples.at(6).endsWith(u"/index.php\">"_s));
    EXPECT_EQ(samples.at(1),
              u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">"_s);
    EXPECT_EQ(samples.at(7), u"<META CHARSET=\"utf-8\">"_s);
    EXPECT_EQ(MetaSampleLines(u"windows-1250"_s).at(7), u"<META CHARSET=\"windows-1250\">"_s);
}

} // namespace
