/*
 * Turns the editor's state into the texts of the four status-bar panels and decides which panels
 * fit side by side. ReadEditorStatus gathers positions and counts from an EditorSurface, leaving
 * the clipboard fields for the caller to fill. ComposeStatusPanels builds the texts from those
 * inputs, PanelDisplayText trims what a panel draws, and PanelsShownWhole picks the panels for the
 * bar's width.
 */
#include "core/shell/status_panels.h"

#include "core/text/editor_surface.h"

namespace {

QString number(int value) {
    return QString::number(value);
}

} // namespace

StatusPanels ComposeStatusPanels(const StatusInputs& in) {
    StatusPanels panels;
    const QString lineCount = number(in.lineCount);
    // With no selection the panels count the whole text and show the caret; e.g. the caret on line
    // index 2 of 5 gives "Řádek 3 z 5".
    if (in.selLength == 0) {
        panels.panel1 = QStringLiteral("Počet znaků : ") + number(in.textLength);
        panels.panel2 = QStringLiteral("Pozice kurzoru : ") + number(in.selStart);
        panels.panel3 =
            QStringLiteral("Řádek ") + number(in.startLine + 1) + QStringLiteral(" z ") + lineCount;
    } else {
        panels.panel1 = QStringLiteral("Znaky Výběru : ") + number(in.selLength);
        panels.panel2 = QStringLiteral("Pozice výběru : ") + number(in.selStart);
        // A selection from line index 1 to line index 3 in a text of 10 lines reads "Řádky 2-4 z
        // 10".
        panels.panel3 = QStringLiteral("Řádky ") + number(in.startLine + 1) + u'-' +
                        number(in.endLine + 1) + QStringLiteral(" z ") + lineCount;
    }
    // The clipboard preview takes the place of the selection one only when nothing is selected; a
    // hidden editor leaves panel4 empty either way, and the check below then picks the Empty
    // picture.
    if (in.selLength == 0 && in.clipboardHasText && !in.textHidden) {
        panels.panel4 = in.clipboardText;
        panels.panel4ToolTip = QStringLiteral("Schránka");
        panels.picture = Panel4Picture::Clipboard;
    } else {
        // The head is cut again to SelectionPreviewLength, so inputs filled by other code cannot
        // show more.
        if (!in.textHidden)
            panels.panel4 = in.selectionHead.left(SelectionPreviewLength);
        panels.panel4ToolTip = QStringLiteral("Výběr");
        panels.picture = Panel4Picture::Selection;
    }
    if (panels.panel4.isEmpty())
        panels.picture = Panel4Picture::Empty;
    return panels;
}

StatusInputs ReadEditorStatus(const EditorSurface& surface) {
    StatusInputs in;
    in.textLength = surface.textLength();
    in.selStart = surface.selStart();
    in.selLength = surface.selLength();
    in.startLine = surface.lineFromPosition(in.selStart);
    in.lineCount = surface.lineCount();
    in.textHidden = !surface.isVisible();
    if (in.selLength > 0) {
        // At most SelectionPreviewLength characters are read, so a large selection costs no more
        // here than a small one.
        in.selectionHead = surface.textMid(in.selStart, qMin(in.selLength, SelectionPreviewLength));
        in.endLine = surface.lineFromPosition(in.selStart + in.selLength);
    } else {
        // With no selection the end line is the start line, keeping the two consistent.
        in.endLine = in.startLine;
    }
    return in;
}

QString PanelDisplayText(const QString& text) {
    QString shown = text.left(PanelDisplayLength);
    // CR LF is replaced first so a pair becomes one blank, not two; e.g. "a\r\nb" shows as "a b".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(u'\r', u' ');
    shown.replace(u'\n', u' ');
    return shown;
}

QList<bool> PanelsShownWhole(const QList<int>& widths, int room, int gap) {
    QList<bool> shown;
    int used = 0;
    for (const int width : widths) {
        // The first panel shown needs no gap before it; e.g. widths 50, 80, 30 in room 100 with
        // gap 10: 50 fits, 50+10+80=140 does not, 50+10+30=90 fits, giving true, false, true.
        const int needed = used == 0 ? width : used + gap + width;
        shown.append(needed <= room);
        if (shown.back())
            used = needed;
    }
    return shown;
}
