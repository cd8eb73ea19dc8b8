#pragma once

#include <QByteArray>
#include <QString>

// Texts in the program's own fixed-layout files, each in a field of at most
// maxBytes bytes. A text the code page holds is stored as Windows-1250, one
// byte per character, as these files have always been. Any other text (a
// Linux file name in Cyrillic, an arrow) is stored as the UTF-8 mark
// followed by the text in UTF-8, so it comes back whole. A text cut to the
// field is never cut inside a character.
[[nodiscard]] QByteArray EncodeStoredText(const QString& text, qsizetype maxBytes);

// A field read back: UTF-8 when it starts with the mark and the rest is
// valid UTF-8, Windows-1250 otherwise.
[[nodiscard]] QString DecodeStoredText(const QByteArray& bytes);
