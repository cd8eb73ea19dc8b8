/*
 * Thin procedures reach the one main window through MainForm::instance(): its editing surface, the
 * busy display in the status bar, message boxes owned by it, and the editor font and tag helpers
 * applied to its surface. The busy and message procedures still run before the window exists,
 * skipping its parts, while MainSurface requires one.
 */
#include "shell/shared_procedures.h"

#include "core/text/editor_procedures.h"
#include "platform/busy_cursor.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/whole_panels_row.h"
#include "shell/ProgramState.h"
#include "shell/main_window/MainForm.h"

#include <QLabel>
#include <QProgressBar>

EditorSurface& MainSurface() {
    // Precondition: a main window has already been constructed.
    Q_ASSERT(MainForm::instance());
    return MainForm::instance()->surface();
}

void SetBusy(bool on, QWidget* form, const QString& message) {
    MainForm* main = MainForm::instance();
    if (main && on) {
        main->panel(4)->setText(message);
        // repaint() paints at once instead of queueing, so the message appears even while the busy
        // work blocks the event loop.
        main->panel(4)->repaint();
    }
    if (main) {
        // The message has the bar to itself beside the progress bar; the
        // counts would only be stale until the work is done.
        main->StatusCounts()->setVisible(!on);
        main->Panel4Picture()->setVisible(!on);
        main->Status()->setVisible(on);
        if (on)
            main->Status()->repaint();
    }
    // A null form leaves the cursor as it is.
    if (form)
        Platform().busyCursor->setBusy(form, on);
}

void ShowBusyProgress(int step, int steps) {
    if (MainForm* main = MainForm::instance()) {
        // The range starts at the progress bar's minimum; with the default of 0, step 3 of 10
        // fills 30%.
        main->Status()->setMaximum(steps);
        main->Status()->setValue(step);
    }
}

BusyScope::BusyScope(QWidget* form, const QString& message) : m_form(form) {
    // The destructor turns the busy display off again, also when the scope is left by an
    // exception.
    SetBusy(true, form, message);
}

BusyScope::~BusyScope() {
    SetBusy(false, m_form);
}

namespace {

MessageBoxAnswer showBox(QWidget* owner, const QString& text, const QString& title,
                         MessageBoxButtons buttons, MessageBoxIcon icon) {
    MessageBoxRequest request;
    request.text = text;
    request.title = title;
    request.buttons = buttons;
    request.icon = icon;
    return Platform().messageBox->show(request, owner);
}

} // namespace

MessageBoxAnswer ShowMessageBox(const QString& text, const QString& title,
                                MessageBoxButtons buttons, MessageBoxIcon icon) {
    // The main window owns the box, or nothing does before that window exists.
    return showBox(MainForm::instance(), text, title, buttons, icon);
}

void ShowNotice(QWidget* owner, const QString& text, const QString& title, MessageBoxIcon icon) {
    (void)showBox(owner, text, title, MessageBoxButtons::Ok, icon);
}

bool Confirmed(const QString& text, const QString& title) {
    // Only Yes confirms; any other answer counts as a refusal.
    return ShowMessageBox(text, title, MessageBoxButtons::YesNo, MessageBoxIcon::Exclamation) ==
           MessageBoxAnswer::Yes;
}

void ReportError(const ProgramError& error, const QString& extra) {
    (void)ShowMessageBox(ErrorReportText(error, extra), ErrorReportTitle, MessageBoxButtons::Ok,
                         MessageBoxIcon::Stop);
}

void ApplyEditorFont(ColorValue color, bool bold, bool italic, const QString& fontName) {
    ApplyEditorFont(MainSurface(), Program().Applied, color, bold, italic, fontName);
}

void WrapSelectionInTag(const QString& tag) {
    WrapSelectionInTag(MainSurface(), tag);
}
