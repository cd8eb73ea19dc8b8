#include "platform/surface/SurfaceTextEdit.h"

#include "platform/surface/paragraph_text.h"

#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

namespace {

// With any modifiers: the widget would otherwise make a break of its own,
// whose kind nobody chose. A menu shortcut on the key has had its turn.
bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Keys the program's menus may claim: anything with Ctrl or Alt, and F1 to F35.
bool isMenuKey(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return true;
    return event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35;
}

// Alt (also with Ctrl) with a key that no menu took: the widget would type
// its character. Ctrl alone types nothing already, and AltGr, which types
// the characters a layout puts on it, reaches here without Alt.
bool isUnclaimedAltKey(const QKeyEvent* event) {
    return (event->modifiers() & Qt::AltModifier) && !event->text().isEmpty() &&
           event->text().front().isPrint();
}

// The widget would take some characters for paragraph breaks, and give
// typed text the format of the character before it, which marks a stand-in
// (see NeedsStandIn): such text goes in as a paste does.
bool needsOwnInsertion(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == NulPlaceholder || NeedsStandIn(c); });
}

} // namespace

SurfaceTextEdit::SurfaceTextEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Breaking a line only between words keeps layout linear; breaking a long
    // run without spaces anywhere costs time quadratic in its length.
    setWordWrapMode(QTextOption::WordWrap);
}

void SurfaceTextEdit::setUserInsertion(std::function<void(const QString&)> insert) {
    m_userInsertion = std::move(insert);
}

void SurfaceTextEdit::setSelectionText(std::function<QString()> selectionText) {
    m_selectionText = std::move(selectionText);
}

void SurfaceTextEdit::setHistoryStep(std::function<void(bool redo)> step) {
    m_historyStep = std::move(step);
}

void SurfaceTextEdit::setUserDeletion(Deletion deletion) {
    m_userDeletion = std::move(deletion);
}

bool SurfaceTextEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent*>(event))) {
        // Not accepting the override lets a menu shortcut run; with no such
        // shortcut the key still arrives here as a normal key press.
        event->ignore();
        return true;
    }
    return QTextEdit::event(event);
}

void SurfaceTextEdit::keyPressEvent(QKeyEvent* event) {
    if (isUnclaimedAltKey(event)) {
        event->ignore();
        return;
    }
    if (!isReadOnly() && isEnterKey(event) && m_userInsertion) {
        m_userInsertion(QStringLiteral("\r\n"));
        ensureCursorVisible();
        event->accept();
        return;
    }
    const bool undo = event->matches(QKeySequence::Undo);
    if ((undo || event->matches(QKeySequence::Redo)) && m_historyStep && !isReadOnly()) {
        m_historyStep(!undo);
        event->accept();
        return;
    }
    const bool deletion = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (deletion && m_userDeletion) {
        m_userDeletion([this, event] { QTextEdit::keyPressEvent(event); });
        return;
    }
    if (!isReadOnly() && m_userInsertion && needsOwnInsertion(event->text())) {
        m_userInsertion(event->text());
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void SurfaceTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !m_userInsertion || !needsOwnInsertion(event->commitString())) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&preedit);
    m_userInsertion(event->commitString());
}

void SurfaceTextEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        Q_EMIT middleButtonClicked(event->globalPosition().toPoint());
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void SurfaceTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The widget would paste the X11 selection on a middle-button release.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

bool SurfaceTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void SurfaceTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || !m_userInsertion || isReadOnly())
        return;
    m_userInsertion(source->text());
    ensureCursorVisible();
}

QMimeData* SurfaceTextEdit::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(m_selectionText ? m_selectionText() : textCursor().selectedText());
    return data;
}
