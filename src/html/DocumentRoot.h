#pragma once
// TDocumentRoot: the viewer's document model, a thin adapter over Qt's
// QTextDocument. It holds the shown page, formats it into a width, draws
// any part of it with a clip rectangle and origin, and answers what lies
// under a point (character, link, picture), which top-level section holds a
// Y, where anchors are, and which links the page has. It draws the view's
// state (selection, caret, visited and highlighted links) it is handed at
// paint time, without changing the document. Coordinates are document pixels: (0, 0) is the
// top-left of the formatted text, margins excluded. No widgets here.

#include "DocumentPictures.h"
#include "HtmlForms.h"
#include "HtmlParser.h"
#include "HtmlTypes.h"
#include "HtmlViewState.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FormObjectPainter;
class QPainter;
class QTextCharFormat;
class ResourceDocument;

struct DocumentDefaults {
    QString fontName = QStringLiteral("Times New Roman");
    QString preFontName = QStringLiteral("Courier New");
    int fontSize = 12;
    QColor fontColor = Qt::black;
    QColor hotSpotColor = QColor(0, 0, 255);
    QColor visitedColor = QColor(128, 0, 128);
    QColor overLinkColor = QColor(0, 0, 255);
    QColor background = Qt::white;
    bool underlineLinks = true;
    bool showDummyCaret = false;
};

struct DocumentLink {
    int start = 0;  // character range in the document
    int end = 0;
    QString href;
    QString target;
};

class TDocumentRoot {
public:
    TDocumentRoot();
    ~TDocumentRoot();

    // The host the document's pictures and style sheets are asked of.
    void setHost(HtmlDocumentHost* host) { m_pictures.setHost(host); }
    DocumentPictures& pictures() { return m_pictures; }
    // Font, pre-formatted font, link colour and link underline apply to the
    // shown page at once (it is restyled, not read again); the other
    // colours are used by the next draw.
    void setDefaults(const DocumentDefaults& defaults);
    // Shows the pictures, or frames in their place, in the shown page too.
    void setViewImages(bool view);
    const DocumentDefaults& defaults() const { return m_defaults; }

    // Drops the document (and the pictures it used) and starts an empty one.
    void clear();
    void loadHtml(const ParsedPage& page);
    void loadPlainText(const QString& text);

    bool isEmpty() const;
    int sectionCount() const;
    struct Formatted {
        int height = 0;
        int widestLine = 0;
    };
    // Lays the document out into `width`; a second call with the same
    // width and no change in between costs nothing.
    Formatted format(int width);
    // The width the next page will be formatted in, so that it is laid out
    // once, as it is read.
    void expectWidth(int width) { m_pageWidth = std::max(1, width); }

    // Draws the area `clip` (document coordinates) with the painter's
    // origin at the document's (0, 0), with the view's state over it.
    void draw(QPainter& painter, const QRectF& clip, const HtmlViewState& state);

    int charIndexAt(QPointF point, bool exact) const;
    // The character whose box holds the point, or -1.
    int charUnder(QPointF point) const;
    int linkIndexAt(QPointF point) const;  // -1 when none
    const QList<DocumentLink>& links() const { return m_links; }
    THtmlImage imageAt(QPointF point) const;

    // The page's forms; their controls are inline objects of the document.
    HtmlForms& forms() { return m_forms; }
    const HtmlForms& forms() const { return m_forms; }
    int formControlAt(QPointF point) const;  // -1 when none
    QRect formControlRect(int index) const;
    QString wordAt(int index, int* start = nullptr, int* end = nullptr) const;

    // The top-level section holding `y` and the offset into it.
    int sectionAt(int y, int* offset) const;
    int sectionTop(int index) const;

    // The Y of an upper-cased anchor name, or -1.
    int anchorY(const QString& upperName) const;

    // Selection and caret are document positions. The break opportunities
    // given to long runs (LongRunBreaker.h) count in those; the text
    // position skips them, as the text the page holds does.
    int textPosition(int documentPosition) const;
    QString textBetween(int start, int end) const;
    QRect linkRect(int linkIndex) const;

    QColor pageColor() const { return m_bodyColor.isValid() ? m_bodyColor : m_defaults.background; }
    const QImage& backgroundPicture() const { return m_background; }
    QString plainText() const;
    // The Qt document behind the root, for tests and tools that look inside.
    const QTextDocument* textDocument() const;

private:
    void newDocument();
    void attachLayout();
    void restyleFragments(const std::function<bool(QTextCharFormat&)>& restyle);
    void restylePreformatted(const QString& oldName);
    void restyleLinks(const QColor& oldColor);
    QFont defaultFont() const;
    QVariant loadStyleSheet(const QUrl& name) const;
    void scanDocument();
    QRect imageRect(int position) const;
    QList<QRect> rectsOfPicture(const QUrl& name) const;
    void buildSectionTops() const;
    void noteInsertedBreaks();
    void placeFormControls();
    QRect inlineObjectRect(int position, qreal height) const;
    QString withoutInsertedBreaks(QString text) const;

    DocumentDefaults m_defaults;
    DocumentPictures m_pictures;
    std::unique_ptr<ResourceDocument> m_document;
    QList<DocumentLink> m_links;
    HtmlForms m_forms;
    std::unique_ptr<FormObjectPainter> m_formPainter;
    QHash<int, int> m_formControlAt;  // document position -> control index
    QHash<int, int> m_formControlPosition;  // control index -> document position
    QHash<QString, int> m_anchors;  // upper-cased name -> character index
    QList<QPair<int, QString>> m_images;  // position, reference as written
    QColor m_bodyColor;  // the page's own colours, invalid when it sets none
    QColor m_bodyText;
    QColor m_bodyVisited;
    QColor m_pageLinkColor;  // BODY LINK, invalid when the page sets none
    QString m_backgroundSource;
    QImage m_background;
    bool m_plainText = false;
    std::optional<std::pair<int, Formatted>> m_formatted;  // width and result of the last layout
    qreal m_pageWidth = -1;  // the width pages are laid out in
    std::vector<int> m_insertedBreaks;  // document positions, ascending
    mutable std::vector<int> m_sectionTops;  // built on demand after formatting
    mutable bool m_sectionTopsValid = false;
};
