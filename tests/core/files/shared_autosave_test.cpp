#include "core/files/shared_autosave.h"

#include "core/files/file_io.h"
#include "core/files/folder_files.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using enum ExitAutosaveStep;

const FileContent Missing;
const FileContent Unread = FileContent::Unread();
const FileContent A = FileContent::Of("první text");
const FileContent B = FileContent::Of("text jiné kopie");
const FileContent C = FileContent::Of("text této kopie");
// Settings whose own part is A, saved at another time.
const ExitContent SettingsA = {SharedFileKind::Settings, FileContent::Of("A v 10:00"), A};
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
        {"alone, changed", {A, A}, A, ExitContent::Work(C), Write, {C, C}},
        {"file gone since", {A, A}, Missing, ExitContent::Work(A), Write, {A, A}},
        {"unreadable then and now", {Unread, A}, Unread, ExitContent::Work(C), Write, {C, C}},
        {"unreadable, unchanged", {Unread, A}, Unread, ExitContent::Work(A), Leave, {Unread, A}},
        {"another wrote, this unchanged", {A, A}, B, ExitContent::Work(A), Leave, {A, A}},
        {"another wrote the same text", {A, A}, C, ExitContent::Work(C), Leave, {C, C}},
        {"both changed", {A, A}, B, ExitContent::Work(C), KeepAside, {A, C}},
        {"kept aside before, unchanged since", {A, C}, B, ExitContent::Work(C), Leave, {A, C}},
        {"another wrote, now unreadable, changed",
         {A, A},
         Unread,
         ExitContent::Work(C),
         KeepAside,
         {A, C}},
        {"settings alone, unchanged", {B, A}, B, SettingsA, Write, {SettingsA.bytes, A}},
        {"settings another wrote, unchanged", {A, A}, B, SettingsA, Leave, {A, A}},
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

// Another copy writes the file between this copy's read and its swap; the
// file ends up holding the other copy's text and no temporary file stays.
TEST(SharedAutosave, AReplaceSeesAWriteInBetweenAndLeavesIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"autosave_tarvel_qor1.txt"_s);
    const struct {
        const char* meaning;
        QByteArray before; // "" for no file
        std::function<void()> meanwhile;
        ReplaceOutcome outcome;
        QByteArray after;
    } cases[] = {
        {"nobody", "A", {}, ReplaceOutcome::Replaced, "C"},
        {"replaced by a rename", "A", [&] { WriteFileAtomically(path, "B"); },
         ReplaceOutcome::AnotherWrote, "B"},
        {"made where there was none", "", [&] { WriteFileAtomically(path, "B"); },
         ReplaceOutcome::AnotherWrote, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        QFile::remove(path);
        if (!c.before.isEmpty())
            WriteFileAtomically(path, c.before);
        QString keptAside;
        const FileContent expected = c.before.isEmpty() ? Missing : FileContent::Of(c.before);
        EXPECT_EQ(ReplaceIfStill(path, "C", expected, 10, false, keptAside, c.meanwhile),
                  c.outcome);
        EXPECT_EQ(FolderFiles(folder.path()),
                  (QMap<QString, QByteArray>{{u"autosave_tarvel_qor1.txt"_s, c.after}}));
        EXPECT_EQ(keptAside, QString());
    }
}

} // namespace
