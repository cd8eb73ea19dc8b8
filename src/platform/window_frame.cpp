#include "platform/window_frame.h"

#include "core/shell/screen_choice.h"
#include "platform/platform.h"
#include "platform/window_place.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr char PlacedCornerProperty[] = "placedFrameCorner";
constexpr char PlacedInsideProperty[] = "placedInside";

} // namespace

QRect QtWindowFrameService::screen() const {
    return QGuiApplication::primaryScreen()->geometry();
}

QRect QtWindowFrameService::workArea() const {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QList<ScreenArea> QtWindowFrameService::monitors() const {
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<ScreenArea> areas{{primary->geometry(), primary->availableGeometry()}};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append({screen->geometry(), screen->availableGeometry()});
    }
    return areas;
}

QMargins QtWindowFrameService::frameMargins(const QWidget& window) const {
    return FrameMarginsAround(window);
}

void QtWindowFrameService::placeFrame(QWidget& window, QPoint corner, QSize inside) {
    window.resize(inside);
    // A shown window moves by its frame's corner.
    window.move(corner);
    if (window.isVisible())
        return;
    // Before its first showing the position may place the inside instead.
    PutFrameCornerWhenFramed(window, corner);
    window.setProperty(PlacedCornerProperty, corner);
    window.setProperty(PlacedInsideProperty, window.geometry());
}

QPoint QtWindowFrameService::normalFrameCorner(const QWidget& window) const {
    const bool aside = window.windowState() != Qt::WindowNoState;
    const QRect normal = aside ? window.normalGeometry() : window.geometry();
    // Still where it was put (maximised before it was ever framed in its
    // normal place, or closed before its frame was set right), the window's
    // place is the one it was given: there is no frame to measure yet.
    if (window.property(PlacedInsideProperty).toRect() == normal)
        return window.property(PlacedCornerProperty).toPoint();
    const QMargins seenNormal = NormalFrameMargins(window);
    const QMargins frame = aside && !seenNormal.isNull() ? seenNormal : frameMargins(window);
    return normal.topLeft() - QPoint(frame.left(), frame.top());
}

void QtWindowFrameService::frameAsToolWindow(QWidget& window) {
    (void)window.winId();
    // Qt writes the type only when the attribute changes, and then onto the
    // native window of that moment.
    window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
    window.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
}

ScreenArea MonitorOf(const WindowFrameService& frames, const QRect& frame) {
    const QList<ScreenArea> areas = frames.monitors();
    QList<QRect> wholes;
    for (const ScreenArea& area : areas)
        wholes.append(area.whole);
    const std::optional<qsizetype> holding = ScreenHolding(frame, wholes);
    if (holding)
        return areas.at(*holding);
    return areas.isEmpty() ? ScreenArea{frames.screen(), frames.workArea()} : areas.first();
}

namespace {

// The frame's corner moved into the work area as far as it takes; a frame
// larger than the work area keeps to its top-left corner.
QPoint FrameCornerWithin(QPoint corner, QSize frameSize, const QRect& workArea) {
    return {
        std::max(workArea.left(), std::min(corner.x(), workArea.right() + 1 - frameSize.width())),
        std::max(workArea.top(), std::min(corner.y(), workArea.bottom() + 1 - frameSize.height()))};
}

// The window is placed by its frame before the window manager has framed
// it: the shown window's frame stands for the frame it will get.
void PlaceFrameBy(QWidget& window, const QWidget& anchor,
                  const std::function<QPoint(const QRect& anchorFrame, QSize frameSize,
                                             const QRect& workArea)>& corner) {
    WindowFrameService* frames = Platform().frames;
    if (frames == nullptr)
        return;
    // A window never shown yet takes its size from its layout only now.
    if (window.layout())
        window.layout()->activate();
    const QSize inside = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
    const QMargins margins = frames->frameMargins(anchor);
    const QRect anchorFrame = anchor.geometry().marginsAdded(margins);
    frames->placeFrame(
        window, corner(anchorFrame, inside.grownBy(margins), MonitorOf(*frames, anchorFrame).free),
        inside);
}

// The frame's corner beside the frame anchor: each side moved into the
// work area as far as it takes, the first that covers nothing of anchor,
// else the one that covers the least of it.
QPoint FrameCornerBeside(const QRect& anchor, QSize frameSize, const QRect& workArea) {
    const QPoint sides[] = {
        {anchor.right() + 1, anchor.top()},
        {anchor.left() - frameSize.width(), anchor.top()},
        {anchor.left(), anchor.bottom() + 1},
        {anchor.left(), anchor.top() - frameSize.height()},
    };
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint side : sides) {
        const QPoint corner = FrameCornerWithin(side, frameSize, workArea);
        const QRect covered = QRect(corner, frameSize) & anchor;
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (area < leastCovered) {
            best = corner;
            leastCovered = area;
        }
    }
    return best;
}

} // namespace

void PlaceCentredOver(QWidget& window, const QWidget& anchor) {
    PlaceFrameBy(window, anchor, [](const QRect& anchorFrame, QSize frameSize, const QRect& area) {
        const QPoint centred =
            anchorFrame.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
        return FrameCornerWithin(centred, frameSize, area);
    });
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
    PlaceFrameBy(window, anchor, FrameCornerBeside);
}
