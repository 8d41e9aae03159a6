#pragma once
// THtmlParser: the small part of HTML parsing that Qt's document model does
// not give the viewer. It scans a page once, before Qt reads it, for the
// title, the BASE element, META tags, the link targets, the body's colour
// and background picture, background sounds, scripts and server-side
// include comments ("<!--#command name=value ... -->"), and substitutes the
// text that the include handler returns; a linked style sheet that names no
// type is given "text/css", the only kind Qt reads. It never builds a
// document itself.

#include "HtmlDocumentHost.h"
#include "HtmlForms.h"

#include <QHash>
#include <QString>
#include <QStringList>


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
    // Reads `text`, calling the host for each META tag, include, background
    // sound and script; without a host these are ignored.
    ParsedPage parseHtml(const QString& text, HtmlDocumentHost& host) const;
    ParsedPage parseHtml(const QString& text) const;
};
