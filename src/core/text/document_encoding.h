#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The encodings a document is read and written in. A document keeps the
// one it was read in, so an unchanged file saves byte for byte: a mark
// only where it had one, line ends as they stand.
enum class DocumentEncoding {
    Windows1250,
    Iso88592,
    Utf8,
    Utf8Bom,
    Utf16Le,
    Utf16Be,
};

// A file's bytes read as text, with the encoding they were read in.
struct DecodedDocument {
    QString text;
    DocumentEncoding encoding = DocumentEncoding::Windows1250;
};

// Which encoding a file's bytes are read in:
// - a UTF-8 mark: UTF-8 with its mark;
// - a UTF-16 mark, little or big end first: UTF-16;
// - a page declaring windows-1250, ISO-8859-2 or UTF-8 where browsers look
//   (DeclaredCharset): that charset, when the bytes are valid in it (for
//   ISO-8859-2: no byte from 0x80 to 0x9F, which browsers show otherwise);
// - valid UTF-8 holding at least one byte over 127: UTF-8;
// - anything else: Windows-1250, byte for byte.
// A file that the encoding its mark names would not give back byte for byte
// (a mark followed by bytes invalid after it) is read as Windows-1250, so no
// file of any bytes is changed by a read and a write. The bytes are only
// looked at, never converted.
[[nodiscard]] DocumentEncoding DetectEncoding(const QByteArray& bytes);

// The bytes read by DetectEncoding's rule; the text holds no mark.
[[nodiscard]] DecodedDocument DecodeDocument(const QByteArray& bytes);

// The bytes read in the encoding the user chose for them. A UTF-8 file with
// its mark stays marked; bytes invalid in the chosen encoding become U+FFFD.
[[nodiscard]] DecodedDocument DecodeDocumentAs(const QByteArray& bytes, DocumentEncoding encoding);

// The text as a file's bytes in the encoding, with its mark where it has
// one. A character a single-byte encoding lacks becomes "?".
[[nodiscard]] QByteArray EncodeDocument(const QString& text, DocumentEncoding encoding);

// The text as bytes that the reading rule gives back whole, for files written
// where nobody can be asked (the autosave files): in the document's own
// encoding where that does, else in Windows-1250 where that does, else in
// UTF-8. So a Windows-1250 text keeps its bytes, and any other comes back.
[[nodiscard]] QByteArray EncodeForRestoring(const QString& text, DocumentEncoding own);

// True when every character of the text has bytes of its own in the
// encoding: always for UTF-8 and UTF-16.
[[nodiscard]] bool CanEncode(const QString& text, DocumentEncoding encoding);

// The text as a file's bytes in the encoding, as EncodeDocument writes them,
// when CanEncode holds; nothing otherwise. One pass where CanEncode and
// EncodeDocument would take two.
[[nodiscard]] std::optional<QByteArray> EncodeWhole(const QString& text, DocumentEncoding encoding);

// The encoding as the status bar names it: "windows-1250", "ISO-8859-2",
// "UTF-8", "UTF-8 BOM", "UTF-16".
[[nodiscard]] QString EncodingName(DocumentEncoding encoding);

// The name a page's charset declaration gives it: "windows-1250",
// "iso-8859-2", "utf-8", "utf-16".
[[nodiscard]] QString CharsetName(DocumentEncoding encoding);
// True when a page declaring the one is rightly written in the other (UTF-8
// with or without its mark).
[[nodiscard]] inline bool SameCharset(DocumentEncoding one, DocumentEncoding other) {
    return CharsetName(one) == CharsetName(other);
}
