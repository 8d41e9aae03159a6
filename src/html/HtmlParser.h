#pragma once
// THtmlParser: the small part of HTML parsing that Qt's document model does
// not give the viewer. It scans a page once, before Qt reads it, for the
// title, the BASE element, META tags, the link targets, the body's colour
// and background picture, background sounds, scripts and server-side
// include comments ("<!--#command name=value ... -->"), and substitutes the
// text that the include handler returns; a linked style sheet that names no
// type is given "text/css", the only kind Qt reads. It never builds a
// document itself.

#include "HtmlForms.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

struct ParsedPage {
    QString html;            // the page with includes substituted
    QString title;
    QString base;            // BASE HREF
    QString baseTarget;      // BASE TARGET
    QString bodyColor;       // BODY BGCOLOR as written, or empty
    QString bodyBackground;  // BODY BACKGROUND as written, or empty
    QString bodyText;        // BODY TEXT, LINK and VLINK colours as written, or empty
    QString bodyLink;
    QString bodyVisitedLink;
    QHash<QString, QString> linkTargets;  // HREF -> TARGET of the page's links
    QStringList pictureSources;           // every picture reference as written
    HtmlForms forms;                      // form controls, each replaced by a placeholder picture
};

class THtmlParser {
public:
    using MetaHandler = std::function<void(const QString& httpEquiv, const QString& name, const QString& content)>;
    using IncludeHandler = std::function<void(const QString& command, const QStringList& params, QString& text)>;
    using SoundHandler = std::function<void(const QString& src, int loop, bool terminate)>;
    using ScriptHandler = std::function<void(const QString& name, const QString& language, const QString& script)>;

    MetaHandler onMeta;
    IncludeHandler onInclude;
    SoundHandler onSound;
    ScriptHandler onScript;

    ParsedPage parseHtml(const QString& text) const;

    // Decodes the character references of an attribute value or title.
    static QString decodeEntities(const QString& text);
};
