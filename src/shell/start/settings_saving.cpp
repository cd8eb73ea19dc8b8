#include "shell/start/settings_saving.h"

#include "core/files/file_io.h"
#include "core/files/shared_files_lock.h"
#include "core/settings/settings_file.h"
#include "platform/platform.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/twips.h"
#include "shell/ProgramState.h"
#include "shell/dialogs/Visual.h"
#include "shell/files/colour_rule_files.h"
#include "shell/files/shared_files.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/Toolbar.h"
#include "shell/shared_procedures.h"
#include "shell/window_instances.h"

#include <QDateTime>
#include <QStatusBar>
#include <QTabBar>

namespace {

qint32 windowStateNumber(const QWidget& window) {
    if (window.isMinimized())
        return 1;
    return window.isMaximized() ? 2 : 0;
}

void gatherWindow(SettingsRecord& settings, const MainForm& form) {
    settings.ShowToolbar = !form.Toolbar1()->isHidden();
    settings.ShowStatusBar = !form.statusBar()->isHidden();
    settings.ShowFileTabs = !form.FileTab()->isHidden();
    // The normal geometry, so a maximised window comes back the right size.
    const QRect inside =
        form.isMaximized() || form.isMinimized() ? form.normalGeometry() : form.geometry();
    // Start-up puts the frame's corner there, and sizes the inside: storing
    // the inside's corner would move the window by its frame at every start.
    const QPoint corner = Platform().frames->normalFrameCorner(form);
    settings.WindowWidth = PixelsToTwips(inside.width());
    settings.WindowHeight = PixelsToTwips(inside.height());
    settings.WindowTop = PixelsToTwips(corner.y());
    settings.WindowLeft = PixelsToTwips(corner.x());
    settings.OnTop = Program().AlwaysOnTop;
    settings.MainWindowState = windowStateNumber(form);
}

// The look last given to the whole text, not the formatting at the caret,
// which highlighting may have coloured; what was never applied stays as read.
void gatherEditor(SettingsRecord& settings, const EditorSurface& surface) {
    const ProgramState& program = Program();
    const AppliedFont& look = program.Applied;
    if (!look.AppliedFontName.isEmpty()) {
        settings.EditorFontName = look.AppliedFontName;
        settings.EditorTextColor = look.AppliedTextColor;
        settings.EditorBold = look.AppliedBold;
        settings.EditorItalic = look.AppliedItalic;
    }
    if (program.AppliedFontSize > 0)
        settings.EditorFontSize = static_cast<quint8>(program.AppliedFontSize);
    settings.EditorBackColor = surface.backColor();
}

// The record as this copy's windows hold it now.
SettingsRecord currentSettings() {
    SettingsRecord settings = Program().Settings;
    if (const MainForm* form = MainForm::instance()) {
        gatherWindow(settings, *form);
        gatherEditor(settings, form->surface());
    }
    LoadedWindow<Visual>().readAutosaveOptions(settings);
    return settings;
}

// What of the record is this copy's own: all but the time of the save, which
// alone does not make it a change of the settings.
FileContent ownSettingsOf(SettingsRecord settings) {
    settings.SavedAt.clear();
    return FileContent::Of(EncodeSettings(settings));
}

SettingsRecord stamped(SettingsRecord settings) {
    settings.SavedAt = SavedAtText(QDateTime::currentDateTime());
    return settings;
}

QString settingsPath() {
    return Program().AppFolder + SettingsFileName;
}

} // namespace

void SaveSettings() {
    ProgramState& program = Program();
    const SharedFilesLock lock(program.AppFolder);
    SaveDefaultColorSet(program.AppFolder + ColorRulesFileName);
    program.Settings = stamped(currentSettings());
    const QByteArray bytes = EncodeSettings(program.Settings);
    try {
        WriteKeepingCopy(settingsPath(), bytes, KeptAsideFolder());
        program.SettingsFile.seen = FileContent::Of(bytes);
    } catch (const ProgramError& error) {
        ReportError(error);
    }
}

void SaveSettingsAtExit() {
    ProgramState& program = Program();
    SaveDefaultColorSet(program.AppFolder + ColorRulesFileName);
    program.Settings = stamped(currentSettings());
    const QByteArray bytes = EncodeSettings(program.Settings);
    try {
        // Settings are never kept aside: nothing is left to note.
        (void)WriteSharedFile(
            settingsPath(), bytes,
            {SharedFileKind::Settings, FileContent::Of(bytes), ownSettingsOf(program.Settings)},
            program.SettingsFile);
    } catch (const ProgramError& error) {
        ReportError(error);
    }
}

void RememberStartingSettings() {
    // The window's place and state as read: gathered from the window, they
    // may differ before and after it is first shown (the frame), while the
    // window gathered at the end of a copy that left it alone gives them
    // back as read.
    SettingsRecord settings = currentSettings();
    const SettingsRecord& read = Program().Settings;
    settings.WindowWidth = read.WindowWidth;
    settings.WindowHeight = read.WindowHeight;
    settings.WindowTop = read.WindowTop;
    settings.WindowLeft = read.WindowLeft;
    settings.MainWindowState = read.MainWindowState;
    Program().SettingsFile.kept = ownSettingsOf(settings);
    RememberStartingColorSet();
}
