#pragma once

#include <QByteArray>
#include <QUrl>

// The engine guesses the character set of a page that names none, and on a
// short Czech text it guesses wrong (three letters come out Hebrew). So a
// local page or text that names none reaches the engine through an address
// of its own, whose reply names Windows-1250; the window still shows the
// file's own file:// address.

// The scheme of those addresses.
inline constexpr char LocalPageScheme[] = "tarvel-file";

// The engine's address for a file:// address on this machine; any other
// address unchanged.
[[nodiscard]] QUrl EngineAddress(const QUrl& address);

// The file:// address behind an address of the engine's own; any other
// address unchanged.
[[nodiscard]] QUrl ShownAddress(const QUrl& address);

// The content type a local file of mimeType is given: a page or any other
// text shown as it is, whose bytes name no character set, is read as
// Windows-1250, as this program writes it; one that names its own keeps it.
[[nodiscard]] QByteArray LocalPageContentType(const QByteArray& mimeType, const QByteArray& bytes);
