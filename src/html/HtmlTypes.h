#pragma once
// Enumerations and small value types shared by the HTML viewer's classes.

#include <QFlags>
#include <QRect>
#include <QString>

enum class THTMLBorderStyle { htFocused, htNone, htSingle };

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum class THtmlViewOption {
    htOverLinksActive = 0x1,
    htNoLinkUnderline = 0x2,
    htShowDummyCaret = 0x4,
    htShowVScroll = 0x8,
};
Q_DECLARE_FLAGS(THtmlViewOptions, THtmlViewOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(THtmlViewOptions)

enum class THtmlFileType { HTMLType, TextType, ImgType };

// A picture of the shown document, as handed to the picture events.
struct THtmlImage {
    QString source;    // the SRC text as the page wrote it
    QString fileName;  // the file it was read from, empty when it came from elsewhere
    QRect rect;        // in document coordinates
    int position = -1; // character index of the picture in the document
    bool isValid() const { return position >= 0; }
};

// What a right-button release hands to OnRightClick; made for the call.
struct TRightClickParameters {
    THtmlImage Image;  // invalid when the pointer is not over a picture
    int ImageX = 0;    // pointer position inside the picture
    int ImageY = 0;
    QString URL;
    QString Target;
    QString ClickWord;
};
