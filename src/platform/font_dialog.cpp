#include "platform/font_dialog.h"

#include <QFontDialog>
#include <QFontInfo>

std::optional<FontChoice> QtFontDialogService::choose(const FontChoice& initial, QWidget* owner) {
    QFont font(initial.family);
    if (initial.pointSize > 0)
        font.setPointSizeF(initial.pointSize);
    // The dialog finds the upright style only by the name the family gives
    // it ("Book", "Regular"), else it opens on the family's first style.
    font.setStyleName(QFontInfo(font).styleName());
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, font, owner);
    if (!confirmed)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF()};
}
