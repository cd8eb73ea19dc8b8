/*
 * Checks how a file's bytes are read into text and written back. DecodeDocument picks an encoding
 * from a leading mark, from valid UTF-8, or from a charset declared in the page, and otherwise
 * falls back to Windows1250. EncodeDocument must then return the original bytes. Further tests
 * cover EncodeForRestoring, CanEncode with its question marks in single-byte encodings, and
 * DecodeDocumentAs, which reads in a chosen encoding but keeps a UTF-8 mark.
 */
#include "core/text/document_encoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One input file, the encoding DecodeDocument should report for it, and the text it should give.
struct ReadingCase {
    const char* name;
    QByteArray bytes;
    DocumentEncoding encoding;
    QString text;
};

// Builds bytes from an explicit size, so embedded NUL bytes, which would end a plain C string,
// stay in the data.
[[nodiscard]] QByteArray Bytes(const char* data, qsizetype size) {
    return QByteArray(data, size);
}

} // namespace

// Each file reads in one encoding and writes back byte for byte.
TEST(DocumentEncoding, ReadsEachFileInItsEncodingAndWritesItBackWhole) {
    const QString czech = u"Příliš žluťoučký kůň"_s;
    // A page's declaration is taken only where the case names show it applies. One counterexample
    // is 1000 spaces plus the 25-character tag, which ends at byte 1025, past the first 1024.
    // Others put the declaration inside a comment or a title, or follow it with a C1 byte. In
    // those cases the reading falls back to Windows1250.
    const ReadingCase cases[] = {
        {"windows-1250 Czech", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2",
         DocumentEncoding::Windows1250, czech},
        {"UTF-8", czech.toUtf8(), DocumentEncoding::Utf8, czech},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + czech.toUtf8(), DocumentEncoding::Utf8Bom, czech},
        {"UTF-16 LE", Bytes("\xFF\xFE\x59\x01\x0A\x00\x04\x04", 8), DocumentEncoding::Utf16Le,
         u"ř\nЄ"_s},
        {"UTF-16 BE", Bytes("\xFE\xFF\x01\x59\x00\x0D\x00\x0A", 8), DocumentEncoding::Utf16Be,
         u"ř\r\n"_s},
        {"ASCII", "plain\r\ntext", DocumentEncoding::Windows1250, u"plain\r\ntext"_s},
        {"invalid UTF-8", "\xC3\xA1 \xC3", DocumentEncoding::Windows1250, u"Ăˇ Ă"_s},
        {"undefined bytes", "\x81\x83\x88\x90\x98", DocumentEncoding::Windows1250,
         u"\u0081\u0083\u0088\u0090\u0098"_s},
        {"mark before invalid UTF-8", "\xEF\xBB\xBF\xFF", DocumentEncoding::Windows1250, u"ď»ż˙"_s},
        {"odd UTF-16", Bytes("\xFF\xFE\x41", 3), DocumentEncoding::Windows1250, u"˙ţA"_s},
        {"NUL in UTF-8", Bytes("\xC3\xA1\x00", 3), DocumentEncoding::Utf8, u"á"_s + QChar(0)},
        {"declared UTF-8, ASCII", "<meta charset=\"UTF-8\">a", DocumentEncoding::Utf8,
         u"<meta charset=\"UTF-8\">a"_s},
        {"declared ISO-8859-2", "<meta charset=iso-8859-2>\xB9\xBE\xBB", DocumentEncoding::Iso88592,
         u"<meta charset=iso-8859-2>šžť"_s},
        {"declared ISO-8859-2, C1 byte", "<meta charset=iso-8859-2>\xB9\x9A",
         DocumentEncoding::Windows1250, u"<meta charset=iso-8859-2>ąš"_s},
        {"declared past 1 024 bytes", QByteArray(1000, ' ') + "<meta charset=iso-8859-2>\xB9",
         DocumentEncoding::Windows1250, QString(1000, u' ') + u"<meta charset=iso-8859-2>ą"_s},
        {"declared in a comment and a title",
         "<!--<meta charset=iso-8859-2>--><title><meta charset=iso-8859-2></title>\xB9",
         DocumentEncoding::Windows1250,
         u"<!--<meta charset=iso-8859-2>--><title><meta charset=iso-8859-2></title>ą"_s},
        {"http-equiv windows-1250",
         "<META HTTP-EQUIV=Content-Type CONTENT='text/html; charset=windows-1250'>\xC5\xA1",
         DocumentEncoding::Windows1250,
         u"<META HTTP-EQUIV=Content-Type CONTENT='text/html; charset=windows-1250'>Ĺˇ"_s},
    };
    // SCOPED_TRACE puts the case name on every failure inside the loop.
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedDocument read = DecodeDocument(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(read.text, c.text);
        // Writing back in the detected encoding must reproduce the input exactly, including marks,
        // NUL bytes and bytes read as undefined characters.
        EXPECT_EQ(EncodeDocument(read.text, read.encoding), c.bytes);
    }
}

// "ſ" is not in Windows-1250, and its UTF-8 bytes alone are valid ISO-8859-2.
TEST(DocumentEncoding, ATextKeptAtTheExitIsReadBackWhateverItsPageDeclares) {
    // Writing this page in Windows1250 would lose "ſ", so EncodeForRestoring writes a UTF-8 mark
    // and UTF-8 instead. The mark then decides the reading rather than the iso-8859-2 declaration.
    const QString page = u"<meta charset=iso-8859-2>ſ"_s;
    EXPECT_EQ(EncodeForRestoring(page, DocumentEncoding::Windows1250),
              "\xEF\xBB\xBF" + page.toUtf8());
}

TEST(DocumentEncoding, CharactersASingleByteEncodingLacksBecomeQuestionMarks) {
    // "ř" exists in both single-byte pages, but the arrow and the emoji do not. The emoji is two
    // UTF-16 units yet becomes one "?", so the result has three bytes.
    const QString text = u"ř→😀"_s;
    EXPECT_FALSE(CanEncode(text, DocumentEncoding::Windows1250));
    EXPECT_FALSE(CanEncode(text, DocumentEncoding::Iso88592));
    EXPECT_TRUE(CanEncode(text, DocumentEncoding::Utf8));
    EXPECT_EQ(EncodeDocument(text, DocumentEncoding::Windows1250), QByteArray("\xF8??"));
    EXPECT_EQ(EncodeDocument(text, DocumentEncoding::Iso88592), QByteArray("\xF8??"));
    EXPECT_EQ(EncodeDocument(text, DocumentEncoding::Utf8Bom), "\xEF\xBB\xBF" + text.toUtf8());
}

TEST(DocumentEncoding, AFileReopenedInAChosenEncodingKeepsItsMark) {
    // A chosen encoding is used as given. Choosing UTF-8 for bytes with a mark still reports
    // Utf8Bom and drops the mark from the text. Choosing Windows1250 for UTF-8 bytes reads each
    // byte as its own character.
    EXPECT_EQ(DecodeDocumentAs("\xB9\xE8", DocumentEncoding::Iso88592).text, u"šč"_s);
    const DecodedDocument marked = DecodeDocumentAs("\xEF\xBB\xBF\xC5\xA1", DocumentEncoding::Utf8);
    EXPECT_EQ(marked.encoding, DocumentEncoding::Utf8Bom);
    EXPECT_EQ(marked.text, u"š"_s);
    EXPECT_EQ(DecodeDocumentAs("\xC5\xA1", DocumentEncoding::Windows1250).text, u"Ĺˇ"_s);
}
