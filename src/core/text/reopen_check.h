#pragma once

#include "core/text/document_encoding.h"

#include <QByteArray>

// How many of a file's bytes a read in the encoding would not give back to a
// save of the unchanged text: the bytes that are no character of it and
// show as U+FFFD. A cut last character counts with the bytes it has. Zero
// when the file comes back byte for byte, so a reopen needs no question.
[[nodiscard]] qsizetype BytesNotGivenBack(const QByteArray& bytes, DocumentEncoding encoding);
