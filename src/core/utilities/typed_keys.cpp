/*
 * Gives the text a key press types, or nothing when it types none.
 */
#include "core/utilities/typed_keys.h"

#include <QList>

std::optional<QString> TypedKeyText(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // A press with Ctrl, Alt or Meta held types nothing, whatever text it carries.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    // One character, which beyond the first 65 536 is a surrogate pair.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters.front()))
        return std::nullopt;
    return text;
}
