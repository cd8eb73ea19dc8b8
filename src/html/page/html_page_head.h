#pragma once

#include "core/html/html_new_page.h"

#include <QString>
#include <functional>

// The head of every whole page the program writes, for this program, its
// user, the present moment and the charset of the current document. HEAD is
// left open for the caller.
[[nodiscard]] QString HtmlDocumentHead();

// The charset a page in the current document names: the encoding the
// document is saved in ("windows-1250", "utf-8").
[[nodiscard]] QString CurrentCharset();

// Replaces the whole document by the page built around its text, as one
// edit, and selects the part of the page the builder names.
void WritePageAround(const std::function<NewPage(const QString& oldText)>& build);
