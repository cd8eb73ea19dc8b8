#pragma once

#include <QString>

// The program as the desktop's recent documents name it: its name, and the
// executable that the desktop starts with a file's address to open it again.
struct RecentDocumentProgram {
    QString name;
    QString executable;
};

// The desktop's list of recently used files, which every GTK and KDE program
// shares: recently-used.xbel in the user's data folder.
[[nodiscard]] QString RecentlyUsedFile();

// Adds the local file at path to the list in listFile, with its type and the
// program that used it, keeping every other program's entries. A list that
// cannot be read or written (a folder, a pipe, a malformed file, no rights)
// is left as it is, silently: the file was used all the same.
void AddRecentlyUsed(const QString& listFile, const QString& path,
                     const RecentDocumentProgram& program);
