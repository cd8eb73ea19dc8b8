#include "platform/message_box.h"

#include "platform/modal_turn.h"
#include "platform/window_title.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>

using Answer = MessageBoxAnswer;

QList<MessageBoxAnswer> ButtonAnswers(MessageBoxButtons buttons) {
    switch (buttons) {
    case MessageBoxButtons::Ok:
        return {Answer::Ok};
    case MessageBoxButtons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case MessageBoxButtons::YesNo:
        return {Answer::Yes, Answer::No};
    case MessageBoxButtons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageBoxButtons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case MessageBoxButtons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

MessageBoxAnswer DefaultAnswer(const MessageBoxRequest& request) {
    const QList<Answer> answers = ButtonAnswers(request.buttons);
    return answers.value(request.defaultButton - 1, answers.first());
}

MessageBoxAnswer EscapeAnswer(MessageBoxButtons buttons) {
    if (ButtonAnswers(buttons).contains(Answer::Cancel))
        return Answer::Cancel;
    return buttons == MessageBoxButtons::YesNo ? Answer::No : Answer::Ok;
}

namespace {

[[nodiscard]] QMessageBox::StandardButton StandardButton(Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

[[nodiscard]] QMessageBox::Icon QtIcon(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::None:
        return QMessageBox::NoIcon;
    case MessageBoxIcon::Stop:
        return QMessageBox::Critical;
    case MessageBoxIcon::Question:
        return QMessageBox::Question;
    case MessageBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The text with a zero-width space between the characters of every run
// without blanks that is wider than widest: a label wraps only between words,
// so a long file name would otherwise run off the screen and its end could
// not be read. Characters that draw as one stay together.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int widest) {
    QString result;
    qsizetype start = 0;
    while (start < text.size()) {
        const bool blank = text[start].isSpace();
        qsizetype end = start;
        while (end < text.size() && text[end].isSpace() == blank)
            ++end;
        const QString run = text.mid(start, end - start);
        start = end;
        if (blank || metrics.horizontalAdvance(run) <= widest) {
            result += run;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
            if (from > 0)
                result += QChar(0x200B);
            result += run.mid(from, to - from);
            from = to;
        }
    }
    return result;
}

// QMessageBox picks its own escape button from the button roles (Abort for
// AbortRetryIgnore) and refuses to close without one; this box closes on Esc
// and on its close button whatever the buttons, with no button clicked.
// QMessageBox also fixes its size to its text and buttons alone, so a short
// text under a longer title would cut the title off: the box is widened to it.
// A text that no line could hold gets places to break (BreakableText), so the
// box stays within the screen's work area.
class ClosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The text as given; the box may show it with added places to break.
    void setPlainText(const QString& text) {
        setTextFormat(Qt::PlainText);
        m_text = text;
        setText(text);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Only now is the screen the box shows on known. Half its work area
        // leaves room for the icon, the margins and the frame.
        setText(BreakableText(m_text, fontMetrics(), workAreaWidth() / 2));
        QMessageBox::showEvent(event);
        fitTitle();
    }
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // QMessageBox sizes itself again on every layout request.
        if (event->type() == QEvent::LayoutRequest)
            fitTitle();
        return handled;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

private:
    [[nodiscard]] int workAreaWidth() const { return screen()->availableGeometry().width(); }

    void fitTitle() {
        const int needed = std::min(TitleWidth(windowTitle()), workAreaWidth());
        if (width() >= needed)
            return;
        setFixedWidth(needed);
        // As QMessageBox does after sizing itself: the new width needs no
        // sizing again, which would only narrow the box once more.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    QString m_text;
};

} // namespace

MessageBoxAnswer QtMessageBoxService::show(const MessageBoxRequest& request, QWidget* owner) {
    ClosableMessageBox box(owner);
    box.setWindowTitle(request.title);
    // Messages name files and quote the document: tags in them are text.
    box.setPlainText(request.text);
    box.setIcon(QtIcon(request.icon));
    for (Answer answer : ButtonAnswers(request.buttons))
        box.addButton(StandardButton(answer));
    box.setDefaultButton(StandardButton(DefaultAnswer(request)));
    (void)ExecForOpener(box);
    if (box.clickedButton() == nullptr)
        return EscapeAnswer(request.buttons);
    const auto clicked = box.standardButton(box.clickedButton());
    for (Answer answer : ButtonAnswers(request.buttons)) {
        if (StandardButton(answer) == clicked)
            return answer;
    }
    return EscapeAnswer(request.buttons);
}
