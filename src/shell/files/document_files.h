#pragma once

#include "core/text/document_encoding.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The largest document the program opens, in bytes.
inline constexpr qint64 LargestDocumentSize = 1442401;

// The longest file inserted into the editor or shown in a browser, in bytes:
// far longer than a document, so a page made by pasting is taken whole, yet
// short enough that the internal browser, the slower of the two, still shows
// it within about ten seconds (bench/preview_bench). A file of gigabytes
// would leave the program busy for good.
inline constexpr qint64 LargestReadFile = 10'000'000;

// Tells, under title, that the file at path, size bytes long, is longer than
// LargestReadFile.
void TellFileTooLong(const QString& path, qint64 size, const QString& title);

// The file-type filter of the document open and save dialogs.
extern const QString DocumentFileFilter;

// The text of the file at path, read by the reading rule with its encoding;
// a missing, unreadable or too large file is told and gives nothing. The
// bound is on the file's bytes, whatever its encoding.
[[nodiscard]] std::optional<DecodedDocument> ReadDocumentText(const QString& path);

// The text of a file inserted into a document, read by the same rule, up to
// LargestReadFile: a longer one is refused before it is read.
[[nodiscard]] std::optional<QString> ReadInsertedText(const QString& path);

// Loads the file into the current tab as its document; a missing, unreadable
// or too large file is told and changes nothing. Every way of opening a file
// into a tab comes here: when the current document has unsaved changes, the
// user is asked first, and No changes nothing.
void OpenDocument(const QString& path);

// OpenDocument without the question, for the reload command, which asks its
// own.
void ReloadDocument(const QString& path);

// Writes text to path (asking before overwriting an existing file) in the
// current document's encoding and makes it the current tab's document. A
// document with no file yet whose page declares windows-1250, ISO-8859-2 or
// UTF-8 is written in that charset where it holds the text. When
// that encoding lacks some of its characters, the user is asked whether to
// save it as UTF-8 (Yes, and the document stays UTF-8), with "?" for them (No)
// or not at all (Cancel). A failed or cancelled write changes nothing: the
// path, caption, tab and modified mark stay.
void SaveDocument(const QString& path, const QString& text);

// Writes text to path as SaveDocument does, asking the same, and lists it as
// recent; the document being edited stays as it is.
void WriteTextFile(const QString& path, const QString& text);

// The encodings a file can be reopened in, and those a document can be set
// to be saved in, as the status bar's encoding menu offers them.
inline constexpr std::array ReopeningEncodings{DocumentEncoding::Windows1250,
                                               DocumentEncoding::Iso88592, DocumentEncoding::Utf8};
inline constexpr std::array SavingEncodings{DocumentEncoding::Windows1250, DocumentEncoding::Utf8,
                                            DocumentEncoding::Utf8Bom};

// Reads the current document's file again in the encoding; asks first when
// some of its bytes are not valid in it (a save would change them) and when
// the document has unsaved changes. Nothing for an untitled document.
void ReopenDocumentIn(DocumentEncoding encoding);

// The current document's next save writes the encoding; the document counts
// as modified so that the save is not skipped.
void SetSaveEncoding(DocumentEncoding encoding);

// Asks for a path and writes the selection there; nothing without a selection.
void SaveSelectionAs();

// After confirmation, empties the current tab's document, which is then
// Windows-1250; false when the user said No.
bool NewDocument();

// Lists the file at path, just opened, written or inserted, among the
// desktop's recent documents and at the top of the program's own list.
void ListAsRecentDocument(const QString& path);

// Puts path at the top of the recent-files list and refreshes its menu.
void AddRecentFile(const QString& path);

// Opens entry 1 to 10 of the recent-files list.
void OpenRecentFile(int index);

// Shows the recent-files list in the toolbar's drop-down, through the filler
// the toolbar installs (nothing until there is one).
using RecentMenuFiller = std::function<void(const std::array<QString, 10>&)>;
void SetRecentMenuFiller(RecentMenuFiller fill);
void FillRecentMenu();
