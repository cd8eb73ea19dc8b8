/*
 * Keeps TabCount document tabs on one shared editor surface. Each tab owns a QTextDocument, and
 * switching tabs swaps which document the surface shows. A DocumentSlot in ProgramState keeps each
 * tab's path, modified flag, encoding, caret and any restored text not yet shown. Tab numbers run
 * from 1 and m_current follows the tab bar: onTabChanged stores the leaving tab's caret and look,
 * then enterTab loads the new tab's document and catches it up. Restored text waits in the slot's
 * Text until its tab is entered.
 */
#include "shell/main_window/DocumentTabs.h"

#include "core/files/path_helpers.h"
#include "core/text/editor_procedures.h"
#include "core/text/editor_surface.h"
#include "platform/plain_text.h"
#include "platform/surface/RichEditSurface.h"
#include "platform/surface/SurfaceTextEdit.h"
#include "shell/ProgramState.h"
#include "shell/files/file_windows.h"
#include "shell/main_window/MainForm.h"

#include <QTabBar>
#include <QTextDocument>
#include <utility>

namespace {
// The surface gets this tag while the current document is empty; any other document gets an empty
// tag.
const QString EmptyDocumentTag = QStringLiteral("_0");
const QChar ModifiedMark = u'*';

DocumentSlot& slot(int number) {
    return Program().Documents.at(number - 1);
}

QString tabCaptionFor(const QString& path) {
    // An untitled document gives an empty caption.
    if (path.isEmpty())
        return {};
    const QString name = GetPathPart(path, 2) + QStringLiteral(".") + GetPathPart(path, 3);
    // A tab caption treats "&" as an access key; a file name shows it as it is.
    return QString(name).replace(u'&', QStringLiteral("&&"));
}
} // namespace

DocumentTabs::DocumentTabs(MainForm& form, RichEditSurface& surface, QTabBar& tabs)
    : QObject(&form), m_form(form), m_surface(surface), m_tabs(tabs) {
    // The documents are parented to this object. The signals are connected after
    // setCurrentIndex(0), so building the tab bar never reaches onTabChanged.
    for (QTextDocument*& document : m_documents)
        document = RichEditSurface::newDocument(this);
    m_surface.setDocument(m_documents.front());
    for (int i = 0; i < TabCount; ++i)
        m_tabs.addTab(QString());
    m_tabs.setCurrentIndex(0);
    connect(&m_surface, &EditorSurface::textChanged, this, &DocumentTabs::onTextChanged);
    connect(&m_tabs, &QTabBar::currentChanged, this, &DocumentTabs::onTabChanged);
    showEncoding();
}

bool DocumentTabs::currentEmpty() const {
    return m_surface.document()->isEmpty();
}

int DocumentTabs::currentTab() const {
    return m_current;
}

void DocumentTabs::selectTab(int number) {
    m_tabs.setCurrentIndex(number - 1);
}

bool DocumentTabs::captionModified() const {
    return slot(m_current).Modified;
}

void DocumentTabs::setCaption(const QString& path, bool modified) {
    // The path and flag are written into the current slot first, because showCaption reads them
    // back from there.
    DocumentSlot& current = slot(m_current);
    current.Path = path;
    current.Modified = modified;
    m_tabs.setTabToolTip(m_current - 1, PlainToolTip(path));
    m_tabs.setTabText(m_current - 1, tabCaptionFor(path));
    Program().CurrentFilePath = path;
    showCaption();
}

void DocumentTabs::showCaption() {
    const DocumentSlot& current = slot(m_current);
    QString caption = QStringLiteral("Tarvel Qor (%1)").arg(current.Path);
    if (current.Modified)
        caption += ModifiedMark;
    m_form.setWindowTitle(PlainWindowTitle(caption));
}

void DocumentTabs::setEncoding(DocumentEncoding encoding) {
    slot(m_current).Encoding = encoding;
    showEncoding();
}

void DocumentTabs::showEncoding() {
    Program().CurrentEncoding = slot(m_current).Encoding;
    m_form.showEncoding(Program().CurrentEncoding);
}

void DocumentTabs::takeRestoredText() {
    DocumentSlot& current = slot(m_current);
    // setText fires textChanged, which onTextChanged answers by marking the tab modified. Saving
    // the flag and putting it back keeps a restored text from counting as an edit. std::exchange
    // empties the slot's Text, so the text is taken only once.
    const bool modified = current.Modified;
    m_surface.setText(std::exchange(current.Text, QString()));
    current.Modified = modified;
    showCaption();
    showEncoding();
}

std::array<QString, DocumentTabs::TabCount> DocumentTabs::texts() const {
    std::array<QString, TabCount> texts;
    for (int number = 1; number <= TabCount; ++number) {
        // The current tab's text comes from the surface and a tab with pending restored text from
        // its slot. Any other tab's text comes from its own document, which holds no restored text
        // until the tab is entered.
        if (number == m_current)
            texts.at(number - 1) = m_surface.text();
        else if (!slot(number).Text.isEmpty())
            texts.at(number - 1) = slot(number).Text;
        else
            texts.at(number - 1) = RichEditSurface::textOf(*m_documents.at(number - 1));
    }
    return texts;
}

int DocumentTabs::modifiedCount() const {
    int count = 0;
    for (int number = 1; number <= TabCount; ++number)
        count += slot(number).Modified ? 1 : 0;
    return count;
}

// Nothing here may copy the whole text: it runs on every keystroke.
void DocumentTabs::onTextChanged() {
    DocumentSlot& current = slot(m_current);
    if (!current.Modified) {
        current.Modified = true;
        showCaption();
    }
    // The look is the surface's: text coming into an emptied document shows
    // it without a pass over the text.
    m_surface.setTag(currentEmpty() ? EmptyDocumentTag : QString());
}

DocumentTabs::WholeLook DocumentTabs::lookNow() {
    return {Program().Applied, Program().AppliedFontSize};
}

// A look applied while the tab was away reaches its text when it comes back;
// while the look stays, the text keeps its own formatting and highlighting.
void DocumentTabs::catchUpWithTheLook(const WholeLook& had) {
    const WholeLook now = lookNow();
    // The font is reapplied only when it changed since the tab was left and a font name is set.
    if (now.font != had.font && !now.font.AppliedFontName.isEmpty())
        ApplyEditorFont(m_surface, Program().Applied, now.font.AppliedTextColor,
                        now.font.AppliedBold, now.font.AppliedItalic, now.font.AppliedFontName);
    // The size is applied only when it changed and is positive, so a size of 0 leaves the text as
    // it is.
    if (now.size != had.size && now.size > 0)
        m_surface.setTextFontSize(now.size);
}

void DocumentTabs::onTabChanged(int index) {
    // Qt sends -1 when the bar has no current tab; nothing is stored then.
    if (index < 0)
        return;
    // The caret and look are stored under the old m_current before it moves, and enterTab uses
    // them when this tab is entered again.
    slot(m_current).Caret = m_surface.selStart();
    m_lookLeft.at(m_current - 1) = lookNow();
    m_current = index + 1;
    enterTab(m_current);
}

void DocumentTabs::enterTab(int number) {
    m_surface.setDocument(m_documents.at(number - 1));
    // Emptiness is judged before any restored text is taken. An empty document skips the catch-up,
    // since it has no text to restyle.
    const bool empty = currentEmpty();
    m_surface.setTag(empty ? EmptyDocumentTag : QString());
    if (!empty)
        catchUpWithTheLook(m_lookLeft.at(number - 1));
    if (!slot(number).Text.isEmpty())
        takeRestoredText();
    // The caret is set after the restored text is in, so the position refers to the new content.
    m_surface.setSelStart(slot(number).Caret);
    Program().CurrentFilePath = slot(number).Path;
    PresetSaveWindow(Program().CurrentFilePath);
    showCaption();
    showEncoding();
    m_form.Text1()->setFocus();
}
