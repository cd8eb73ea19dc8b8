#pragma once

#include <QList>
#include <QWidget>

class QLabel;

// Status bar panels side by side, each shown whole or not at all: where the
// row has less room than all of them, those that do not fit are left out
// (PanelsShownWhole). The row asks for the room of all of them, so it takes
// what there is up to that.
class WholePanelsRow : public QWidget {
    Q_OBJECT
public:
    explicit WholePanelsRow(QWidget* parent = nullptr);

    // Adds the panel at the row's end; the row becomes its parent.
    void addPanel(QLabel* panel);
    // Places the panels again after their texts changed.
    void refit();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QList<int> panelWidths() const;
    void place();

    QList<QLabel*> m_panels;
    QList<int> m_placedWidths;
};
