#pragma once
// The pictures and links of a tip page. A tip page is deciphered into the
// temporary folder, so a relative reference in it would point there; this
// class resolves it against the application folder's Tips folder instead:
//   - a picture NAME is Tips\NAME when that is a plain file, else the
//     enciphered Tips\ + NAME without extension + "(e)" + extension;
//   - a link to NAME.htm or NAME.html is the plain page Tips\NAME.htm (or
//     .html) when there is one, else the tip page Tips\ + NAME in lower
//     case + ".mhe".
// Enciphered content is deciphered into fresh temporary copies, which the
// temporary-file list removes at exit; nothing plain is ever written into
// the application folder. References with a scheme, a drive or a leading
// slash are not tip content and are left alone.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class SectionHost;

class TipPageResources {
public:
    explicit TipPageResources(SectionHost& host);

    // The bytes of the picture that `reference` names, or none when the
    // reference is not relative or names no picture in the Tips folder.
    // Deciphering errors are not caught.
    std::optional<QByteArray> pictureBytes(const QString& reference);

    // For a relative link to a page: the plain page in the Tips folder, or a
    // fresh temporary copy of the enciphered tip page, with the link's anchor
    // ("#name") appended; empty for any other link. When neither exists the
    // open error of the tip page is raised.
    QString pageFile(const QString& link);

    // For a relative link to a picture: the plain file in the Tips folder, or
    // a deciphered temporary copy of the enciphered one; empty for any other
    // link. Neither file there raises "Can't locate file: " + the name.
    QString pictureFile(const QString& link);

    // Forgets the pictures kept for the page shown last.
    void clearPictures() { m_pictures.clear(); }

    static bool isPageLink(const QString& link);
    static bool isPictureLink(const QString& link);

private:
    struct Reference {
        QString path;    // relative, with "\" separators, percent-decoded
        QString anchor;  // "#name" or empty
    };
    static std::optional<Reference> relativeReference(const QString& reference);
    QString decipheredPicture(const QString& path);

    SectionHost& m_host;
    QHash<QString, QByteArray> m_pictures;
};
