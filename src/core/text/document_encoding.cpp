#include "core/text/document_encoding.h"

#include "core/text/ansi_code_page.h"
#include "core/text/declared_charset.h"
#include "core/text/utf8_scan.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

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

[[nodiscard]] std::optional<DocumentEncoding> MarkedEncoding(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark))
        return DocumentEncoding::Utf8Bom;
    if (bytes.startsWith(kUtf16LeMark))
        return DocumentEncoding::Utf16Le;
    if (bytes.startsWith(kUtf16BeMark))
        return DocumentEncoding::Utf16Be;
    return std::nullopt;
}

[[nodiscard]] bool IsUtf8(DocumentEncoding encoding) {
    return encoding == DocumentEncoding::Utf8 || encoding == DocumentEncoding::Utf8Bom;
}

// True when the system's converters read the bytes in the encoding and
// write them back byte for byte, found without converting them. Their
// decoders skip a second mark after the first, and keep a cut last unit to
// themselves; UTF-16's takes any units.
[[nodiscard]] bool ReadsBackWhole(const QByteArray& bytes, DocumentEncoding encoding,
                                  Utf8Check check) {
    const QByteArray mark = MarkOf(encoding);
    if (!bytes.startsWith(mark))
        return false;
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark.size());
    switch (encoding) {
    case DocumentEncoding::Windows1250:
        return true;
    case DocumentEncoding::Iso88592:
        return std::none_of(body.begin(), body.end(), [](char b) {
            return static_cast<unsigned char>(b) >= 0x80 && static_cast<unsigned char>(b) <= 0x9F;
        });
    case DocumentEncoding::Utf8:
    case DocumentEncoding::Utf8Bom:
        return !body.startsWith(kUtf8Mark) && ScanUtf8(body, check) != Utf8Scan::Invalid;
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be:
        return body.size() % 2 == 0 && !body.startsWith(mark);
    }
    return false;
}

[[nodiscard]] bool IsUtf16(DocumentEncoding encoding) {
    return encoding == DocumentEncoding::Utf16Le || encoding == DocumentEncoding::Utf16Be;
}

[[nodiscard]] bool IsUnicode(DocumentEncoding encoding) {
    return encoding != DocumentEncoding::Windows1250 && encoding != DocumentEncoding::Iso88592;
}

// The text's bytes in the encoding, and whether every character got bytes
// of its own, so that reading them in the encoding gives the text back. A
// lone surrogate has none in UTF-8; a character a single-byte encoding lacks
// has none there, and its bytes are then not those EncodeDocument writes.
struct Encoded {
    QByteArray bytes;
    bool exact = false;
};

// The system's encoders but UTF-16's keep such a surrogate back, unflagged,
// for a next piece of text that never comes.
[[nodiscard]] bool EndsInLoneSurrogate(const QString& text) {
    if (text.isEmpty() || !text.back().isSurrogate())
        return false;
    const qsizetype last = text.size() - 1;
    return !(text.at(last).isLowSurrogate() && last > 0 && text.at(last - 1).isHighSurrogate());
}

[[nodiscard]] Encoded EncodeTracked(const QString& text, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Windows1250) {
        // "?" is the byte of every character outside the code page as well.
        Encoded encoded{EncodeAnsi(text), true};
        for (qsizetype at = encoded.bytes.indexOf('?'); at >= 0 && encoded.exact;
             at = encoded.bytes.indexOf('?', at + 1))
            encoded.exact = text.at(at) == u'?';
        return encoded;
    }
    QStringEncoder encoder = EncoderOf(encoding);
    QByteArray body = encoder.encode(text);
    return {MarkOf(encoding) + body, !encoder.hasError()};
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

[[nodiscard]] DocumentEncoding DetectEncoding(const QByteArray& bytes, Utf8Check check) {
    if (const std::optional<DocumentEncoding> marked = MarkedEncoding(bytes))
        return ReadsBackWhole(bytes, *marked, check) ? *marked : DocumentEncoding::Windows1250;
    if (const std::optional<DocumentEncoding> declared = DeclaredCharset(bytes);
        declared && ReadsBackWhole(bytes, *declared, check))
        return *declared;
    if (ScanUtf8(bytes, check) == Utf8Scan::BeyondAscii)
        return DocumentEncoding::Utf8;
    return DocumentEncoding::Windows1250;
}

} // namespace

DocumentEncoding DetectEncoding(const QByteArray& bytes) {
    return DetectEncoding(bytes, Utf8Check::Whole);
}

// UTF-8 is converted once, the decoder telling of any invalid byte after the
// first letter; every other encoding's bytes are valid once looked at.
DecodedDocument DecodeDocument(const QByteArray& bytes) {
    const DocumentEncoding encoding = DetectEncoding(bytes, Utf8Check::FirstLetter);
    if (!IsUtf8(encoding))
        return DecodeDocumentAs(bytes, encoding);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(MarkOf(encoding).size()));
    if (decoder.hasError())
        return {DecodeAnsi(bytes), DocumentEncoding::Windows1250};
    return {std::move(text), encoding};
}

DecodedDocument DecodeDocumentAs(const QByteArray& bytes, DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::Utf8 && bytes.startsWith(kUtf8Mark))
        encoding = DocumentEncoding::Utf8Bom;
    const QByteArray mark = MarkOf(encoding);
    const QByteArray body = bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
    return {DecodeBody(body, encoding), encoding};
}

QByteArray EncodeDocument(const QString& text, DocumentEncoding encoding) {
    if (std::optional<QByteArray> whole = EncodeWhole(text, encoding))
        return std::move(*whole);
    return EncodeWithQuestionMarks(text, encoding);
}

std::optional<QByteArray> EncodeWhole(const QString& text, DocumentEncoding encoding) {
    Encoded encoded = EncodeTracked(text, encoding);
    if (encoded.exact || IsUnicode(encoding))
        return std::move(encoded.bytes);
    return std::nullopt;
}

// The bytes are checked by the reading rule's scan alone when it reads them
// in the encoding they were written in, which gives the text back; only
// where it would read them in another is the text read back and compared.
// UTF-8 goes with its mark where the bytes alone would be read otherwise (a
// page declaring ISO-8859-2 whose letters' bytes are valid there).
QByteArray EncodeForRestoring(const QString& text, DocumentEncoding own) {
    const bool heldBack = EndsInLoneSurrogate(text);
    for (const DocumentEncoding encoding :
         {own, DocumentEncoding::Windows1250, DocumentEncoding::Utf8, DocumentEncoding::Utf8Bom}) {
        Encoded encoded = EncodeTracked(text, encoding);
        if (encoded.exact && !(heldBack && !IsUtf16(encoding)) &&
            (DetectEncoding(encoded.bytes) == encoding ||
             DecodeDocument(encoded.bytes).text == text))
            return std::move(encoded.bytes);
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
