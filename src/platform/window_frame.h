#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// One monitor of the desktop: the whole of it and the part that no panel
// covers, in the desktop's pixels.
struct ScreenArea {
    QRect whole;
    QRect free;
};

// The screen and the window manager's frames, as the program's placing of
// its main window sees them: a window's place is its frame's corner, its size
// the inside's.
class WindowFrameService {
public:
    virtual ~WindowFrameService() = default;
    // The whole primary screen, and the part of it that no panel covers.
    [[nodiscard]] virtual QRect screen() const = 0;
    [[nodiscard]] virtual QRect workArea() const = 0;
    // Every monitor, the primary one first.
    [[nodiscard]] virtual QList<ScreenArea> monitors() const = 0;
    // What the frame adds around the inside; zero while the window manager
    // has not framed the window.
    [[nodiscard]] virtual QMargins frameMargins(const QWidget& window) const = 0;
    // Puts the frame's corner at corner with the inside that large, also for
    // a window not shown yet, whose frame is not known until it is shown.
    virtual void placeFrame(QWidget& window, QPoint corner, QSize inside) = 0;
    // The frame's corner of the window's normal place, also while it is
    // maximised or minimised.
    [[nodiscard]] virtual QPoint normalFrameCorner(const QWidget& window) const = 0;
    // Gives the window, about to be shown, the frame of a toolbar window: a
    // close box alone, also where the window manager gives dialogs more. The
    // type goes on the native window of the moment, which Qt makes anew when
    // the window changes owner: asked at every showing.
    virtual void frameAsToolWindow(QWidget& window) = 0;
};

class QtWindowFrameService : public WindowFrameService {
public:
    [[nodiscard]] QRect screen() const override;
    [[nodiscard]] QRect workArea() const override;
    [[nodiscard]] QList<ScreenArea> monitors() const override;
    [[nodiscard]] QMargins frameMargins(const QWidget& window) const override;
    void placeFrame(QWidget& window, QPoint corner, QSize inside) override;
    [[nodiscard]] QPoint normalFrameCorner(const QWidget& window) const override;
    void frameAsToolWindow(QWidget& window) override;
};

// The monitor a window's frame is on: the one holding its centre, else the
// one it overlaps most; the primary one for a frame on none (its monitor is
// gone).
[[nodiscard]] ScreenArea MonitorOf(const WindowFrameService& frames, const QRect& frame);

// Places a window not shown yet centred over a shown one, its frame within
// the work area of the shown window's monitor.
void PlaceCentredOver(QWidget& window, const QWidget& anchor);

// Places a hidden window beside a shown one, within the work area of the
// shown window's monitor: to its right, else to its left, else below or
// above it, so that neither covers the other where the work area has room
// for both, else where it covers the least of the shown one.
void PlaceBeside(QWidget& window, const QWidget& anchor);
