/*
 * Builds the single META lines offered for a page head and a helper that puts a document-type line
 * before a text. The settings tags build their attributes through HtmlAttribute, while the
 * content-type tag splices the charset in as given.
 */
#include "core/html/html_head_lines.h"

#include "core/html/html_simple_tags.h"

using namespace Qt::StringLiterals;

namespace {

// Joins "<META", the NAME and CONTENT attributes in the form HtmlAttribute gives them, and a
// closing ">".
QString namedMeta(const QString& name, const QString& content) {
    return u"<META"_s + HtmlAttribute(u"NAME"_s, name) + HtmlAttribute(u"CONTENT"_s, content) +
           u'>';
}

} // namespace

QString ContentTypeMeta(const QString& charset) {
    return u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset="_s + charset +
           u"\">"_s;
}

QString WithDocumentType(const QString& line, const QString& text) {
    return line + u"\r\n"_s + text;
}

QStringList MetaSettingsLines(const QString& userName, const QString& email,
                              const QString& version) {
    // GENERATOR and ORIGINATOR carry the same text, so it is built once here and used for both.
    const QString generator = u"Halvereths Tarvel Qor v"_s + version;
    return {namedMeta(u"AUTHOR"_s, userName), namedMeta(u"GENERATOR"_s, generator),
            namedMeta(u"REPLY-TO"_s, email), namedMeta(u"ORIGINATOR"_s, generator)};
}
