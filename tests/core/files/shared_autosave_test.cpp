#include "core/files/shared_autosave.h"

#include "core/files/file_io.h"
#include "core/files/folder_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using enum ExitAutosaveStep;

const FileContent Missing;
const FileContent Unread = FileContent::Unread();
const FileContent A = FileContent::Of("první text");
const FileContent B = FileContent::Of("text jiné kopie");
const FileContent C = FileContent::Of("text této kopie");
const ExitContent TextA = ExitContent::Work(A);
const ExitContent TextC = ExitContent::Work(C);
// Settings whose own part is C, with the time of the save.
const ExitContent SettingsC = {SharedFileKind::Settings, FileContent::Of("C v 10:00"), C};

// seen, kept: what this copy last saw in the file and last made safe of its
// own content; then the file now and this copy's content now.
TEST(SharedAutosave, ExitStepOfEveryCase) {
    const struct {
        const char* meaning;
        AutosaveMemory memory;
        FileContent onDisk;
        ExitContent content;
        ExitAutosaveStep step;
        AutosaveMemory after;
    } cases[] = {
        {"alone, changed", {A, A}, A, TextC, Write, {C, C}},
        {"file gone since", {A, A}, Missing, TextA, Write, {A, A}},
        {"unreadable then and now", {Unread, A}, Unread, TextC, Write, {C, C}},
        {"unreadable, unchanged", {Unread, A}, Unread, TextA, Leave, {Unread, A}},
        {"another wrote, this unchanged", {A, A}, B, TextA, Leave, {A, A}},
        {"another wrote the same text", {A, A}, C, TextC, Leave, {C, C}},
        {"both changed", {A, A}, B, TextC, KeepAside, {A, C}},
        {"kept aside before, unchanged since", {A, C}, B, TextC, Leave, {A, C}},
        {"another wrote, now unreadable, changed", {A, A}, Unread, TextC, KeepAside, {A, C}},
        {"settings both changed", {A, A}, B, SettingsC, Write, {SettingsC.bytes, C}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        const ExitAutosavePlan plan = PlanExitAutosave(c.memory, c.onDisk, c.content);
        EXPECT_EQ(plan.step, c.step);
        EXPECT_EQ(plan.after.seen, c.after.seen);
        EXPECT_EQ(plan.after.kept, c.after.kept);
    }
}

// Another copy writes the file, or makes it, between this copy's read and
// its swap: the file keeps the other copy's text, and no temporary file stays.
TEST(SharedAutosave, AReplaceLeavesWhatAnotherCopyWroteMeanwhile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"tab.txt"_s);
    for (const QByteArray& before : {QByteArray("A"), QByteArray()}) {
        QFile::remove(path);
        if (!before.isEmpty())
            WriteFileAtomically(path, before);
        QString keptAside;
        EXPECT_EQ(ReplaceIfStill(path, "C", before.isEmpty() ? Missing : FileContent::Of(before),
                                 10, false, keptAside, [&] { WriteFileAtomically(path, "B"); }),
                  ReplaceOutcome::AnotherWrote);
        EXPECT_EQ(FolderFiles(folder.path()), (QMap<QString, QByteArray>{{u"tab.txt"_s, "B"}}));
        EXPECT_TRUE(keptAside.isEmpty());
    }
}

} // namespace
