#include "core/text/stored_text.h"

#include "core/text/ansi_code_page.h"

#include <QStringDecoder>
#include <optional>
#include <utility>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The text of a field in the UTF-8 form; nothing for any other field.
[[nodiscard]] std::optional<QString> MarkedUtf8(const QByteArray& bytes) {
    if (!bytes.startsWith(kUtf8Mark))
        return std::nullopt;
    // A second mark is part of the text. Stateless makes a character cut at
    // the end an error, where a decoder would otherwise keep its bytes for a
    // next call and drop them without one.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(kUtf8Mark.size()));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

[[nodiscard]] bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QByteArray EncodeStoredText(const QString& text, qsizetype maxBytes) {
    if (IsAnsiText(text)) {
        const QByteArray ansi = EncodeAnsi(text).left(maxBytes);
        // A Windows-1250 text that begins "ď»ż" could read back as another
        // text; the UTF-8 form keeps it.
        if (!MarkedUtf8(ansi))
            return ansi;
    }
    const QByteArray utf8 = kUtf8Mark + text.toUtf8();
    if (utf8.size() <= maxBytes)
        return utf8;
    qsizetype end = maxBytes;
    while (end > kUtf8Mark.size() && IsContinuationByte(utf8.at(end)))
        --end;
    return utf8.left(end);
}

QString DecodeStoredText(const QByteArray& bytes) {
    if (std::optional<QString> text = MarkedUtf8(bytes))
        return *std::move(text);
    return DecodeAnsi(bytes);
}
