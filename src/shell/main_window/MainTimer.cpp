/*
 * A repeating timer drives the main window's upkeep. Each tick snaps or docks the visible,
 * normally shown windows by their tag, enables menu items by rule from the path, clipboard, text
 * and selection, and refreshes the status panels unless the progress bar is showing. A flag keeps
 * a tick from starting while another is still running, and a ProgramError thrown during a tick is
 * reported instead of leaving the slot. Window rectangles go to twips for the snapping and docking
 * rules and come back as pixels for placement. The last picture put in panel 4 is remembered, so
 * its pixmap is loaded again only when it changes.
 */
#include "shell/main_window/MainTimer.h"

#include "core/shell/window_snapping.h"
#include "core/text/program_error.h"
#include "platform/platform.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/twips.h"
#include "platform/whole_panels_row.h"
#include "shell/ProgramState.h"
#include "shell/main_window/MainForm.h"
#include "shell/main_window/MainMenu.h"
#include "shell/main_window/clipboard_preview.h"
#include "shell/shared_procedures.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int PictureSize = 16;

WindowShowState showState(const QWidget* window) {
    if (window->isMinimized())
        return WindowShowState::Minimised;
    // Full-screen counts as maximised, so neither state is snapped or docked.
    if (window->isMaximized() || window->isFullScreen())
        return WindowShowState::Maximised;
    return WindowShowState::Normal;
}

// Each coordinate is converted to whole twips first; the doubles are only the type the snapping
// rules work in.
WindowRect inTwips(const QRect& rect) {
    return {double(PixelsToTwips(rect.x())), double(PixelsToTwips(rect.y())),
            double(PixelsToTwips(rect.width())), double(PixelsToTwips(rect.height()))};
}

// The outer rectangle, frame included, as the user sees the window.
WindowRect rectInTwips(const QWidget* window) {
    return inTwips(window->frameGeometry());
}

// The whole of the monitor the window is on.
WindowRect screenInTwips(const QWidget* window) {
    return inTwips(MonitorOf(*Platform().frames, window->frameGeometry()).whole);
}

// Fractional twips from the snapping rules are rounded to whole twips before the pixel conversion.
int toPixels(double twips) {
    return TwipsToPixels(qRound(twips));
}

void place(QWidget* window, const WindowRect& rect) {
    // The frame's share is the frame size less the inside size. For example, a frame 1000 px wide
    // around an inside of 984 px has a share of 16, so a target of 1200 px resizes the inside to
    // 1184.
    const QRect frame = window->frameGeometry();
    const QPoint position(toPixels(rect.left), toPixels(rect.top));
    // resize() sets the inside; the frame's own share stays as it is.
    const QSize inside(toPixels(rect.width) - (frame.width() - window->width()),
                       toPixels(rect.height) - (frame.height() - window->height()));
    // Moving and resizing only on a difference leaves a window that already sits where the rules
    // put it untouched on every tick.
    if (frame.topLeft() != position)
        window->move(position);
    if (window->size() != inside)
        window->resize(inside);
}

// Empty falls through to the closed-folder icon, as does any value the switch does not list.
QStyle::StandardPixmap standardPixmap(Panel4Picture picture) {
    switch (picture) {
    case Panel4Picture::Selection:
        return QStyle::SP_FileIcon;
    case Panel4Picture::Clipboard:
        return QStyle::SP_DirOpenIcon;
    case Panel4Picture::Empty:
        break;
    }
    return QStyle::SP_DirClosedIcon;
}

} // namespace

MainTimer::MainTimer(MainForm& form)
    : QObject(&form), m_form(form), m_timer(new QTimer(this)),
      m_clipboard(new ClipboardPreview(this)) {
    setObjectName(QStringLiteral("MainTimer"));
    // arrange() acts only on windows tagged SnapTag or DockTag, so this tag makes the main window
    // snap to its monitor.
    SetWindowTag(&form, SnapTag);
    // Panel 4 may show a long clipboard text: it takes the room left and never
    // widens the window.
    form.panel(4)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &MainTimer::tick);
    m_timer->start();
}

QPixmap MainTimer::panel4Pixmap(Panel4Picture picture) {
    return QApplication::style()->standardIcon(standardPixmap(picture)).pixmap(PictureSize);
}

void MainTimer::tick() {
    // ReportError shows a message box whose event loop can fire the timer again; the flag makes
    // such a nested tick return at once.
    if (m_ticking)
        return;
    m_ticking = true;
    try {
        runTick();
    } catch (const ProgramError& error) {
        ReportError(error);
    }
    m_ticking = false;
}

void MainTimer::runTick() {
    arrangeWindows();
    MainMenu& menu = m_form.menu();
    menu.enableByRule(EnableRule::NeedsPath, !Program().CurrentFilePath.isEmpty());
    m_clipboard->refreshIfStale();
    // Without text on the clipboard (a picture, say) the paste items keep their state.
    if (m_clipboard->hasText())
        menu.enableByRule(EnableRule::NeedsClipboardText, !m_clipboard->head().isEmpty());
    // The editor's lengths are read afresh each tick, so the menu and the panels follow every edit
    // within one interval.
    StatusInputs status = ReadEditorStatus(m_form.surface());
    menu.enableByRule(EnableRule::NeedsText, status.textLength != 0);
    menu.enableByRule(EnableRule::NeedsSelection, status.selLength != 0);
    status.clipboardHasText = m_clipboard->hasText();
    status.clipboardText = m_clipboard->head();
    // A long operation that lets the windows repaint keeps its message shown.
    if (m_form.Status()->isHidden())
        showStatus(ComposeStatusPanels(status));
}

void MainTimer::arrangeWindows() {
    // Read afresh each tick, so a changed setting acts at once.
    const double snapDistance = Program().Settings.SnapDistance;
    // The main window is placed first, so that docked windows are fitted against its new position
    // in the same tick.
    arrange(&m_form, snapDistance);
    for (QWidget* window : Platform().windows->windows()) {
        if (window != &m_form)
            arrange(window, snapDistance);
    }
}

void MainTimer::arrange(QWidget* window, double snapDistance) {
    // Hidden, minimised, maximised and full-screen windows keep the place the user or the system
    // gave them.
    if (!window->isVisible() || showState(window) != WindowShowState::Normal)
        return;
    const QString tag = WindowTag(window);
    if (tag != SnapTag && tag != DockTag)
        return;
    const WindowRect current = rectInTwips(window);
    if (tag == SnapTag) {
        place(window, SnapWindow(current, screenInTwips(window), snapDistance));
    } else {
        // Docking uses the main window's rectangle, its show state, whether StartMode is empty,
        // and the main window's monitor.
        place(window, DockWindow(current, rectInTwips(&m_form), showState(&m_form),
                                 Program().StartMode.isEmpty(), screenInTwips(&m_form)));
    }
}

void MainTimer::showStatus(const StatusPanels& panels) {
    m_form.panel(1)->setText(panels.panel1);
    m_form.panel(2)->setText(panels.panel2);
    m_form.panel(3)->setText(panels.panel3);
    // Refitting after the texts change lets panels 1 to 3 show whole or not at all with their new
    // widths.
    m_form.StatusCounts()->refit();
    QLabel* panel4 = m_form.panel(4);
    panel4->setText(PanelDisplayText(panels.panel4));
    panel4->setToolTip(panels.panel4ToolTip);
    QLabel* picture = m_form.Panel4Picture();
    picture->setToolTip(panels.panel4ToolTip);
    if (m_shownPicture != panels.picture) {
        picture->setPixmap(panel4Pixmap(panels.picture));
        m_shownPicture = panels.picture;
    }
}
