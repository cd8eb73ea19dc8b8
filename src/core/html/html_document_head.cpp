/*
 * Builds the fixed opening of a whole saved page by joining a list of lines, each followed by CR
 * LF. The content-type META comes from the shared head-line helper, and the CREATED time uses
 * SavedAtText, the same text form the settings record stores in SavedAt.
 */
#include "core/html/html_document_head.h"

#include "core/html/html_head_lines.h"
#include "core/settings/settings_file.h"

#include <QStringList>

QString HtmlDocumentHead(const QString& version, const QString& author, const QDateTime& now,
                         const QString& charset) {
    // The order of this list is the order of the head; arg fills the %1 of the GENERATOR, AUTHOR
    // and CREATED lines, while the other lines are fixed text.
    const QStringList lines{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral(" <HEAD>"),
        QStringLiteral("  ") + ContentTypeMeta(charset),
        QStringLiteral("  <META NAME=\"GENERATOR\" CONTENT=\"Halvereths TARvel Qor v%1\">")
            .arg(version),
        QStringLiteral("  <META NAME=\"AUTHOR\" CONTENT=\"%1\">").arg(author),
        // Date and time from one reading of the clock, so they cannot straddle midnight.
        QStringLiteral("  <META NAME=\"CREATED\" CONTENT=\"%1\">").arg(SavedAtText(now)),
        QStringLiteral("  <META NAME=\"PROGID\" CONTENT=\"TarvelQor.EDITOR.DOCUMENT\">"),
    };
    QString head;
    // Every line gets CR LF, the last one too, so the caller's TITLE starts on a line of its own
    // inside the open HEAD.
    for (const QString& line : lines)
        head += line + QStringLiteral("\r\n");
    return head;
}
