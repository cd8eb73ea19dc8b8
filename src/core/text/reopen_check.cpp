#include "core/text/reopen_check.h"

#include <array>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

[[nodiscard]] bool Within(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The bytes a lead byte starts and the range its second byte must lie in
// (no overlong forms, surrogates or code points past U+10FFFF); 0 for a
// byte that starts no character.
struct Utf8Lead {
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
};

[[nodiscard]] Utf8Lead LeadOf(unsigned char byte) {
    if (byte < 0x80)
        return {1};
    if (Within(byte, 0xC2, 0xDF))
        return {2};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (Within(byte, 0xE1, 0xEF))
        return {3};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    if (Within(byte, 0xF1, 0xF3))
        return {4};
    return {};
}

// The bytes from start that form a whole character, or, where they do not,
// minus the number of bytes the broken one takes (at least the lead byte).
[[nodiscard]] int Utf8Character(const QByteArray& bytes, qsizetype start) {
    const Utf8Lead lead = LeadOf(static_cast<unsigned char>(bytes.at(start)));
    if (lead.length == 0)
        return -1;
    int taken = 1;
    for (; taken < lead.length && start + taken < bytes.size(); ++taken) {
        const auto next = static_cast<unsigned char>(bytes.at(start + taken));
        const bool fits = taken == 1 ? Within(next, lead.low, lead.high) : Within(next, 0x80, 0xBF);
        if (!fits)
            break;
    }
    return taken == lead.length ? taken : -taken;
}

[[nodiscard]] qsizetype InvalidUtf8Bytes(const QByteArray& bytes) {
    // The reader drops a mark after the file's own, as it drops the first.
    const qsizetype start = bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    qsizetype invalid = bytes.mid(start).startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    for (qsizetype i = start + invalid; i < bytes.size();) {
        const int taken = Utf8Character(bytes, i);
        if (taken < 0)
            invalid -= taken;
        i += taken < 0 ? -taken : taken;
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
