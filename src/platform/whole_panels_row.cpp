/*
 * Lays out labels left to right with a fixed gap, hiding those that PanelsShownWhole says do not
 * fit the row's width. Both refit and resizing place the panels again. m_placedWidths keeps the
 * widths of the last placing, so refit can skip unchanged texts.
 */
#include "platform/whole_panels_row.h"

#include "core/shell/status_panels.h"

#include <QLabel>
#include <numeric>

namespace {

// As far apart as a status bar sets its own panels.
constexpr int PanelGap = 6;

} // namespace

WholePanelsRow::WholePanelsRow(QWidget* parent) : QWidget(parent) {}

void WholePanelsRow::addPanel(QLabel* panel) {
    panel->setParent(this);
    m_panels.append(panel);
    refit();
}

void WholePanelsRow::refit() {
    // Every tick of the status bar's timer comes here, mostly with the
    // texts it already shows.
    if (panelWidths() == m_placedWidths)
        return;
    // Lets the enclosing layout ask sizeHint again now that the widths differ.
    updateGeometry();
    place();
}

QList<int> WholePanelsRow::panelWidths() const {
    QList<int> widths;
    for (const QLabel* panel : m_panels)
        widths.append(panel->sizeHint().width());
    return widths;
}

void WholePanelsRow::place() {
    const QList<int> widths = panelWidths();
    m_placedWidths = widths;
    // Hidden panels take no room: left moves on only past shown ones.
    const QList<bool> shown = PanelsShownWhole(widths, width(), PanelGap);
    int left = 0;
    for (qsizetype i = 0; i < m_panels.size(); ++i) {
        m_panels[i]->setGeometry(left, 0, widths[i], height());
        m_panels[i]->setVisible(shown[i]);
        if (shown[i])
            left += widths[i] + PanelGap;
    }
}

QSize WholePanelsRow::sizeHint() const {
    const QList<int> widths = panelWidths();
    int height = 0;
    for (const QLabel* panel : m_panels)
        height = qMax(height, panel->sizeHint().height());
    // Widths 50, 80 and 30 give two gaps of 6, so 172 in all.
    const int gaps = widths.isEmpty() ? 0 : PanelGap * int(widths.size() - 1);
    return {std::accumulate(widths.cbegin(), widths.cend(), gaps), height};
}

QSize WholePanelsRow::minimumSizeHint() const {
    // A zero minimum width lets the row shrink below its panels; panels are then dropped rather
    // than cut.
    return {0, sizeHint().height()};
}

void WholePanelsRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The room changed even if no text did, so panels are placed again without the refit check.
    place();
}
