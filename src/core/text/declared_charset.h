#pragma once

#include "core/text/document_encoding.h"

#include <QByteArrayView>
#include <QStringView>
#include <optional>

// Browsers look for a page's charset declaration in its first bytes only.
inline constexpr qsizetype DeclarationScanLength = 1024;

// The encoding a page declares for itself in a meta tag that ends within
// its first DeclarationScanLength bytes, as <meta charset="utf-8"> or as
// <meta http-equiv="Content-Type" content="text/html; charset=utf-8">:
// windows-1250, ISO-8859-2 or UTF-8 (without a mark). Nothing when the
// first declaration there names another charset, or there is none. A meta
// tag inside a comment, or in the text of a script, a style or a title,
// declares nothing, as the browser's engine finds.
[[nodiscard]] std::optional<DocumentEncoding> DeclaredCharset(QByteArrayView bytes);

// The same for a document's text, in its first DeclarationScanLength
// characters. Written in the charset it declares, the page is read in it
// again: in a single-byte charset a character is a byte, and UTF-8 with
// letters beyond ASCII is read as UTF-8 wherever its declaration stands.
[[nodiscard]] std::optional<DocumentEncoding> DeclaredCharset(QStringView text);

// True when a page's bytes name their character set, any one, where a
// browser's engine looks for it: an XML declaration with an encoding at
// their very start, or a meta tag naming a charset in their first
// DeclarationScanLength bytes or on while the head goes on.
[[nodiscard]] bool PageNamesCharset(QByteArrayView bytes);
