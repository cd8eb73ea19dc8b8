#include "core/text/reopen_check.h"

#include "core/text/utf8_scan.h"

#include <array>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

[[nodiscard]] qsizetype InvalidUtf8Bytes(const QByteArray& bytes) {
    // The reader drops a mark after the file's own, as it drops the first.
    const qsizetype start = bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    qsizetype invalid = bytes.mid(start).startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    // The bytes of a broken character are each a byte that starts none.
    for (qsizetype i = start + invalid; i < bytes.size();) {
        const qsizetype length = Utf8CharacterLength(bytes, i);
        invalid += length == 0 ? 1 : 0;
        i += qMax(length, qsizetype(1));
    }
    return invalid;
}

// A single-byte encoding loses exactly the bytes that do not read back as
// themselves; each of the 256 is tried once.
[[nodiscard]] qsizetype BytesNotRoundTripping(const QByteArray& bytes, DocumentEncoding encoding) {
    std::array<bool, 256> lost{};
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray alone(1, static_cast<char>(byte));
        lost[byte] = EncodeDocument(DecodeDocumentAs(alone, encoding).text, encoding) != alone;
    }
    qsizetype count = 0;
    for (const char byte : bytes)
        count += lost[static_cast<unsigned char>(byte)] ? 1 : 0;
    return count;
}

} // namespace

qsizetype BytesNotGivenBack(const QByteArray& bytes, DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Windows1250:
    case DocumentEncoding::Iso88592:
        return BytesNotRoundTripping(bytes, encoding);
    case DocumentEncoding::Utf8:
        return InvalidUtf8Bytes(bytes);
    case DocumentEncoding::Utf8Bom:
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be:
        break;
    }
    // Never offered for reopening: all or nothing.
    return EncodeDocument(DecodeDocumentAs(bytes, encoding).text, encoding) == bytes ? 0
                                                                                     : bytes.size();
}
