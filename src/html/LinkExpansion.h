#pragma once
// How the viewer turns a link or picture reference of a page into a file
// name. Pure string work: nothing here looks at the file system, so a
// reference can never make the viewer touch a file it does not name.
//
// References are written the way pages on the old platform wrote them;
// results always use "/" as the separator.

#include <QString>

struct LinkContext {
    QString serverRoot;   // replaces a leading "/" ("\"); stored without a trailing separator
    QString base;         // the page's BASE HREF, or empty
    QString currentFile;  // full path of the page being shown, or empty
};

// The full file name that `reference` names, by these rules: characters of
// code 32 and below are trimmed from both ends; when the reference holds a
// "/", "%" escapes are decoded (not one in the first position, and decoding
// stops at the first "%" not followed by two hexadecimal digits), a leading
// "file://" is removed and "|" becomes ":"; "\" becomes "/"; a name that
// then starts with "/" (not one from a file URL) is put under the server
// root when there is one; a relative name is taken against the folder of
// the BASE (unless the BASE is "DosPath") or of the current file. "." and
// ".." are resolved in the result.
QString ExpandLinkFileName(const QString& reference, const LinkContext& context);

// The reference with its "%" escapes decoded by the rule above.
QString decodeLinkEscapes(const QString& reference);

// Splits "page.htm#Name" at its first "#": the file part and the anchor
// part ("#Name", or empty). The anchor is cut to 255 characters after "#".
struct AnchorSplit {
    QString file;
    QString anchor;
};
AnchorSplit splitAnchor(const QString& name);

// The extension of `fileName` upper-cased with its dot (".HTM"), or empty.
QString linkExtension(const QString& fileName);

bool isPageExtension(const QString& upperExtension);
bool isPictureExtension(const QString& upperExtension);
