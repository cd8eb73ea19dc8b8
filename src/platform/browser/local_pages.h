#pragma once

#include <QByteArray>
#include <QUrl>

// The engine guesses the character set of a page that names none, and on a
// short Czech text it guesses wrong (three letters come out Hebrew). So a
// local page or text that names none reaches the engine through an address
// of its own, whose reply names the character set the program would read
// the file in; a long one, which loads faster from its file:// address, is
// read again that way when the engine took it in another. The window still
// shows the file's own file:// address.

// The scheme of those addresses.
inline constexpr char LocalPageScheme[] = "tarvel-file";

// The engine's address for a file:// address on this machine; any other
// address unchanged.
[[nodiscard]] QUrl EngineAddress(const QUrl& address);

// The file:// address behind an address of the engine's own; any other
// address unchanged.
[[nodiscard]] QUrl ShownAddress(const QUrl& address);

// True when a local address names a pipe, a device or a socket: the engine
// would wait on it for good, and hold the program at its end.
[[nodiscard]] bool NamesSpecialFile(const QUrl& address);

// The character set a local file of mimeType, beginning with bytes, must be
// served with: for a page or any other text shown as it is whose bytes name
// none (no mark, no declaration), the one the program reads a document of
// those bytes in; "" for any other file, which keeps its own.
[[nodiscard]] QByteArray LocalPageCharset(const QByteArray& mimeType, const QByteArray& bytes);
