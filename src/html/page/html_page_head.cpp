/*
 * Ties the page-building helpers to the program's present state: the current encoding, the user
 * name from the settings, the version and the clock.
 */
#include "html/page/html_page_head.h"

#include "core/html/html_document_head.h"
#include "core/settings/app_version.h"
#include "core/text/document_encoding.h"
#include "core/text/editor_procedures.h"
#include "core/text/editor_surface.h"
#include "shell/ProgramState.h"
#include "shell/shared_procedures.h"

#include <QDateTime>

QString CurrentCharset() {
    return CharsetName(Program().CurrentEncoding);
}

QString HtmlDocumentHead() {
    return HtmlDocumentHead(AppVersionText(), Program().Settings.UserName,
                            QDateTime::currentDateTime(), CurrentCharset());
}

void WritePageAround(const std::function<NewPage(const QString& oldText)>& build) {
    EditorSurface& surface = MainSurface();
    NewPage page;
    // The builder runs inside the one edit, and page keeps what it returned, so the selection
    // below names the part of the page actually written.
    ReplaceAllText(surface, [&](const QString& old) {
        page = build(old);
        return page.text;
    });
    surface.setSelStart(page.oldStart);
    surface.setSelLength(page.oldLength);
}
