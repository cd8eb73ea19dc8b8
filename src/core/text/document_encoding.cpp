#include "core/text/document_encoding.h"

#include "core/text/ansi_code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QByteArray kUtf16LeMark("\xFF\xFE");
const QByteArray kUtf16BeMark("\xFE\xFF");

[[nodiscard]] QByteArray MarkOf(DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Utf8Bom:
        return kUtf8Mark;
    case DocumentEncoding::Utf16Le:
        return kUtf16LeMark;
    case DocumentEncoding::Utf16Be:
        return kUtf16BeMark;
    default:
        return {};
    }
}

[[nodiscard]] QStringConverter::Encoding ConverterOf(DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case DocumentEncoding::Utf16Be:
        return QStringConverter::Utf16BE;
    default:
        return QStringConverter::Utf8;
    }
}

// ISO-8859-2 comes from the system's converters, never from a table here.
[[nodiscard]] QStringDecoder DecoderOf(DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Iso88592)
        return QStringDecoder("ISO-8859-2", QStringConverter::Flag::Default);
    return QStringDecoder(ConverterOf(encoding), QStringConverter::Flag::Default);
}

[[nodiscard]] QStringEncoder EncoderOf(DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Iso88592)
        return QStringEncoder("ISO-8859-2", QStringConverter::Flag::Default);
    return QStringEncoder(ConverterOf(encoding), QStringConverter::Flag::Default);
}

[[nodiscard]] QString DecodeBody(const QByteArray& body, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Windows1250)
        return DecodeAnsi(body);
    QStringDecoder decoder = DecoderOf(encoding);
    return decoder.decode(body);
}

[[nodiscard]] bool HasByteOver127(const QByteArray& bytes) {
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) > 127)
            return true;
    return false;
}

// The encoding a mark or the bytes themselves name, before it is checked
// that they read back whole.
[[nodiscard]] DocumentEncoding NamedEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark))
        return DocumentEncoding::Utf8Bom;
    if (bytes.startsWith(kUtf16LeMark))
        return DocumentEncoding::Utf16Le;
    if (bytes.startsWith(kUtf16BeMark))
        return DocumentEncoding::Utf16Be;
    if (HasByteOver127(bytes))
        return DocumentEncoding::Utf8;
    return DocumentEncoding::Windows1250;
}

[[nodiscard]] QByteArray EncodeCharacter(QStringView character, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Windows1250)
        return character.size() == 1 ? EncodeAnsi(character.toString()) : QByteArray("?");
    QStringEncoder encoder = EncoderOf(encoding);
    const QByteArray bytes = encoder.encode(character);
    return encoder.hasError() ? QByteArray("?") : bytes;
}

// One "?" for each character a single-byte encoding lacks, a character
// beyond the first 65 536 (two UTF-16 units) included; the system's
// converter would write a control byte instead.
[[nodiscard]] QByteArray EncodeWithQuestionMarks(const QString& text, DocumentEncoding encoding) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        bytes += EncodeCharacter(QStringView(text).mid(i, length), encoding);
        i += length;
    }
    return bytes;
}

} // namespace

DocumentEncoding DetectEncoding(const QByteArray& bytes) {
    return DecodeDocument(bytes).encoding;
}

DecodedDocument DecodeDocument(const QByteArray& bytes) {
    const DocumentEncoding named = NamedEncoding(bytes);
    if (named != DocumentEncoding::Windows1250) {
        DecodedDocument read = DecodeDocumentAs(bytes, named);
        if (EncodeDocument(read.text, named) == bytes)
            return read;
    }
    return {DecodeAnsi(bytes), DocumentEncoding::Windows1250};
}

DecodedDocument DecodeDocumentAs(const QByteArray& bytes, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Utf8 && bytes.startsWith(kUtf8Mark))
        encoding = DocumentEncoding::Utf8Bom;
    const QByteArray mark = MarkOf(encoding);
    const QByteArray body = bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
    return {DecodeBody(body, encoding), encoding};
}

QByteArray EncodeDocument(const QString& text, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Windows1250)
        return CanEncode(text, encoding) ? EncodeAnsi(text)
                                         : EncodeWithQuestionMarks(text, encoding);
    QStringEncoder encoder = EncoderOf(encoding);
    const QByteArray body = encoder.encode(text);
    if (encoding == DocumentEncoding::Iso88592 && encoder.hasError())
        return EncodeWithQuestionMarks(text, encoding);
    return MarkOf(encoding) + body;
}

QByteArray EncodeForRestoring(const QString& text, DocumentEncoding own) {
    for (const DocumentEncoding encoding : {own, DocumentEncoding::Windows1250}) {
        if (!CanEncode(text, encoding))
            continue;
        QByteArray bytes = EncodeDocument(text, encoding);
        if (DecodeDocument(bytes).text == text)
            return bytes;
    }
    return EncodeDocument(text, DocumentEncoding::Utf8);
}

bool CanEncode(const QString& text, DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Windows1250:
        return IsAnsiText(text);
    case DocumentEncoding::Iso88592: {
        QStringEncoder encoder = EncoderOf(encoding);
        const QByteArray unused = encoder.encode(text);
        Q_UNUSED(unused);
        return !encoder.hasError();
    }
    default:
        return true;
    }
}

QString EncodingName(DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Windows1250:
        return QStringLiteral("windows-1250");
    case DocumentEncoding::Iso88592:
        return QStringLiteral("ISO-8859-2");
    case DocumentEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case DocumentEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 BOM");
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be:
        return QStringLiteral("UTF-16");
    }
    return {};
}

QString CharsetName(DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Windows1250:
        return QStringLiteral("windows-1250");
    case DocumentEncoding::Iso88592:
        return QStringLiteral("iso-8859-2");
    case DocumentEncoding::Utf8:
    case DocumentEncoding::Utf8Bom:
        return QStringLiteral("utf-8");
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be:
        return QStringLiteral("utf-16");
    }
    return {};
}
