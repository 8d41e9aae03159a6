/*
 * Holds one page as a QTextDocument and answers the viewer's questions about it: layout size,
 * hit-testing of links, pictures, form controls and words, section tops for scrolling, and drawing
 * with visited, hovered and selected ranges. Loading goes through newDocument, which replaces the
 * document and empties every derived table. setHtml or setPlainText comes next, then the scans
 * that fill m_links, m_anchors, m_images and the form-control maps by document position. Breaks
 * inserted into long runs are recorded by position, so text handed out drops them and textPosition
 * maps back past them. The layout size is cached per width in m_formatted and reset on any restyle
 * or reload; section tops are rebuilt lazily after each new layout or document.
 */
#include "DocumentRoot.h"

#include "FormObjectPainter.h"
#include "FormReader.h"
#include "LongRunBreaker.h"
#include "PageEncoding.h"
#include "ResourceDocument.h"
#include "ScrollArrangement.h"
#include "platform/Windows1252.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QRegularExpression>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// Plain text wraps only where the viewer's scrolling ends (kMaxDocumentWidth
// less the margins).
constexpr int kPlainTextWidth = kMaxDocumentWidth - 20;

// A linked style sheet is read only up to 1 MiB; the rest of a longer file is ignored.
constexpr qint64 kMaxStyleSheetBytes = 1024 * 1024;

QColor colorFromAttribute(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QColor c = QColor::fromString(t);
    // A bare six-character value such as "ff0000" is retried with a leading "#"; a value that
    // still fails gives an invalid colour, which callers treat as absent.
    if (!c.isValid() && t.size() == 6)
        c = QColor::fromString(QLatin1Char('#') + t);
    return c;
}

// A character of a double-clicked word: by its Windows-1252 code 0-9, A-Z,
// a-z or 192 and up; a character the code page lacks when it is a letter or
// a digit. Line breaks and objects (pictures, form controls) never are.
bool isWordChar(char32_t c)
{
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c <= 0xFF)
        return c >= 0xC0;
    if (isWindows1252(QString::fromUcs4(&c, 1)))
        return false;  // its code is one of 128..159
    return QChar::isLetterOrNumber(c);
}

}

TDocumentRoot::TDocumentRoot()
    : m_formPainter(std::make_unique<FormObjectPainter>(m_forms))
{
    // clear creates the first empty document, so m_document is never null after construction.
    clear();
}

TDocumentRoot::~TDocumentRoot()
{
    // The pictures give back their cache entries before the document they belong to goes.
    m_pictures.reset(nullptr, {});
}

void TDocumentRoot::setDefaults(const DocumentDefaults& defaults)
{
    // The old defaults are kept to find the fragments that were styled by them.
    const DocumentDefaults old = m_defaults;
    m_defaults = defaults;
    const QFont font = defaultFont();
    // A font change makes the cached layout size stale.
    if (m_document->defaultFont() != font) {
        m_document->setDefaultFont(font);
        m_formatted.reset();
    }
    // Plain text has no links or preformatted blocks to restyle, and an empty document has nothing
    // to restyle.
    if (m_plainText || m_document->isEmpty())
        return;
    // The page was read with the old defaults: restyle what they decided,
    // without reading the page again.
    if (old.preFontName != defaults.preFontName)
        restylePreformatted(old.preFontName);
    // Link colours follow the default only when the page set no LINK colour of its own;
    // underlining always follows the default.
    if ((old.hotSpotColor != defaults.hotSpotColor && !m_pageLinkColor.isValid())
        || old.underlineLinks != defaults.underlineLinks)
        restyleLinks(old.hotSpotColor);
}

void TDocumentRoot::restyleFragments(const std::function<bool(QTextCharFormat&)>& restyle)
{
    QTextCursor cursor(m_document.get());
    cursor.beginEditBlock();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!restyle(format))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    cursor.endEditBlock();
    m_formatted.reset();
}

void TDocumentRoot::restylePreformatted(const QString& oldName)
{
    restyleFragments([&](QTextCharFormat& format) {
        // Only fragments whose first font family is the old preformatted font move to the new one;
        // text in any other font is left alone.
        if (format.fontFamilies().toStringList().value(0) != oldName)
            return false;
        format.setFontFamilies({m_defaults.preFontName});
        return true;
    });
}

void TDocumentRoot::restyleLinks(const QColor& oldColor)
{
    restyleFragments([&](QTextCharFormat& format) {
        if (!format.isAnchor() || format.anchorHref().isEmpty())
            return false;
        // Only a foreground equal to the old default link colour is replaced, so a link the page
        // coloured by its own style keeps that colour.
        if (!m_pageLinkColor.isValid() && format.foreground().color() == oldColor)
            format.setForeground(m_defaults.hotSpotColor);
        format.setFontUnderline(m_defaults.underlineLinks);
        return true;
    });
}

void TDocumentRoot::setViewImages(bool view)
{
    m_pictures.setViewImages(view);
    if (m_document->isEmpty())
        return;
    // Every picture the document asked for is resolved again, then the whole text is marked dirty
    // so it is laid out with the new sizes.
    m_pictures.reload();
    m_background = m_backgroundSource.isEmpty() ? QImage() : m_pictures.picture(m_backgroundSource);
    m_document->markContentsDirty(0, m_document->characterCount());
    m_formatted.reset();
}

// A style sheet that the page links to, read from a local file. Nothing is
// ever fetched over the network: a reference with a scheme other than
// "file" gives no sheet.
QVariant TDocumentRoot::loadStyleSheet(const QUrl& name) const
{
    const QString reference = name.toString();
    // A scheme is a letter, at least one more letter, digit, "+", "." or "-", and a colon, so a
    // one-letter prefix such as "C:" counts as a drive rather than a scheme.
    static const QRegularExpression remote(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (remote.match(reference).hasMatch() && !reference.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QVariant();
    QFile file(m_pictures.expand(reference));
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    return decodePage(file.read(kMaxStyleSheetBytes), PageKind::PlainText);
}

QFont TDocumentRoot::defaultFont() const
{
    // Plain text is shown in the preformatted font and pages in the normal font, both at the
    // default size.
    return QFont(m_plainText ? m_defaults.preFontName : m_defaults.fontName, m_defaults.fontSize);
}

void TDocumentRoot::newDocument()
{
    // The pictures are reset before the old document is replaced, so none of its cache entries
    // outlive it.
    m_pictures.reset(nullptr, {});
    // The new document routes picture and style-sheet requests back here through these two
    // callbacks.
    m_document = std::make_unique<ResourceDocument>([this](const QUrl& name) { return m_pictures.load(name); },
                                                    [this](const QUrl& name) { return loadStyleSheet(name); });
    m_document->setDocumentMargin(0);
    attachLayout();
    m_forms.clear();
    m_formControlAt.clear();
    m_formControlPosition.clear();
    m_document->setUndoRedoEnabled(false);
    m_plainText = false;
    m_document->setDefaultFont(defaultFont());
    m_links.clear();
    m_anchors.clear();
    m_images.clear();
    m_bodyColor = QColor();
    m_bodyText = QColor();
    m_bodyVisited = QColor();
    m_background = QImage();
    m_backgroundSource.clear();
    m_pageLinkColor = QColor();
    m_insertedBreaks.clear();
    m_formatted.reset();
    m_sectionTops.clear();
    // Section tops are rebuilt on the next query that needs them.
    m_sectionTopsValid = false;
}

void TDocumentRoot::clear()
{
    newDocument();
}

// Qt lays a page out as it reads it: in the width the page will be shown at,
// that layout is the only one.
void TDocumentRoot::attachLayout()
{
    // m_pageWidth is the width last set by format, so a new page is laid out at the width it will
    // be shown at.
    m_document->setTextWidth(m_pageWidth);
    m_document->documentLayout()->registerHandler(kFormObjectType, m_formPainter.get());
}

void TDocumentRoot::loadHtml(const ParsedPage& page)
{
    newDocument();
    // The pictures get this page's references, so load can map the URL Qt asks for back to the
    // reference as written.
    m_pictures.reset(m_document.get(), page.pictureSources);
    // The default style sheet gives links the page's LINK colour when valid, otherwise the default
    // hot-spot colour, sets their underline, and puts the monospace elements in the preformatted
    // font; it is set before setHtml so it applies while the page is read.
    const QString css = QStringLiteral(
        "a[href] { color: %1; text-decoration: %2; }\n"
        "pre, xmp, listing, plaintext, code, tt, kbd, samp { font-family: \"%3\"; }\n")
        .arg(colorFromAttribute(page.bodyLink).isValid() ? colorFromAttribute(page.bodyLink).name() : m_defaults.hotSpotColor.name(),
             m_defaults.underlineLinks ? QStringLiteral("underline") : QStringLiteral("none"),
             m_defaults.preFontName);
    m_document->setDefaultStyleSheet(css);
    const QString html = insertBreakOpportunities(page.html, TextKind::Html);
    m_document->setHtml(html);
    // A change in length shows that breaks were inserted; only then is the document searched for
    // them.
    if (html.size() != page.html.size())
        noteInsertedBreaks();
    m_forms = page.forms;
    // This runs before scanDocument, so the placeholders have already become objects and do not
    // enter m_images.
    placeFormControls();

    // The page colour and background picture are drawn by the viewer, tiled
    // to the scroll offsets, so the root frame draws none.
    // Changing the frame lays the page out again: only when it has a colour.
    QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    if (root.hasProperty(QTextFormat::BackgroundBrush)) {
        root.clearBackground();
        m_document->rootFrame()->setFrameFormat(root);
    }
    const QColor body = colorFromAttribute(page.bodyColor);
    m_bodyColor = body;
    m_bodyText = colorFromAttribute(page.bodyText);
    m_bodyVisited = colorFromAttribute(page.bodyVisitedLink);
    m_pageLinkColor = colorFromAttribute(page.bodyLink);
    m_backgroundSource = page.bodyBackground;
    // With no background named, the picture stays null as newDocument left it.
    if (!page.bodyBackground.isEmpty())
        m_background = m_pictures.picture(page.bodyBackground);

    scanDocument();
    // Targets are looked up by the href as written; a link without one gets an empty target.
    for (DocumentLink& link : m_links)
        link.target = page.linkTargets.value(link.href);
}

void TDocumentRoot::loadPlainText(const QString& text)
{
    newDocument();
    m_pictures.reset(m_document.get(), {});
    // m_plainText is set before defaultFont is asked, so the preformatted font is chosen.
    m_plainText = true;
    m_document->setDefaultFont(defaultFont());
    // Lines keep their length up to the widest document the viewer scrolls
    // through, and wrap there, so that nothing lies out of reach.
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document->setDefaultTextOption(option);
    // The width is fixed whatever the view's width is, and format keeps it fixed for plain text.
    m_document->setTextWidth(kPlainTextWidth);
    const QString broken = insertBreakOpportunities(text, TextKind::PlainText);
    m_document->setPlainText(broken);
    if (broken.size() != text.size())
        noteInsertedBreaks();
}

// Every zero-width space of a page that needed breaks is taken as one of
// ours: a page's own would be invisible anyway.
void TDocumentRoot::noteInsertedBreaks()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // Positions are collected block by block in document order, so m_insertedBreaks stays
        // sorted, as textPosition's lower_bound and wordAt's binary_search need.
        for (qsizetype at = text.indexOf(kInsertedBreak); at >= 0; at = text.indexOf(kInsertedBreak, at + 1))
            m_insertedBreaks.push_back(block.position() + int(at));
    }
}

QString TDocumentRoot::withoutInsertedBreaks(QString text) const
{
    // When no breaks were inserted nothing is removed, so a page's own zero-width spaces survive.
    if (!m_insertedBreaks.empty())
        text.remove(kInsertedBreak);
    return text;
}

int TDocumentRoot::textPosition(int documentPosition) const
{
    if (documentPosition < 0)
        return documentPosition;
    // Subtracts the inserted breaks that lie before the position: with breaks at 5 and 9, document
    // position 10 maps to text position 8, and position 9 also to 8.
    const auto before = std::lower_bound(m_insertedBreaks.begin(), m_insertedBreaks.end(), documentPosition);
    return documentPosition - int(before - m_insertedBreaks.begin());
}

void TDocumentRoot::scanDocument()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                m_images.append({fragment.position(), format.toImageFormat().name()});
            // Names come from A NAME and from any element's ID.
            for (const QString& name : format.anchorNames()) {
                // Anchor names are stored upper-cased and the first occurrence wins, so anchorY
                // expects an upper-cased name.
                const QString upper = name.toUpper();
                if (!m_anchors.contains(upper))
                    m_anchors.insert(upper, fragment.position());
            }
            if (!format.isAnchor())
                continue;
            const QString href = format.anchorHref();
            if (href.isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // Adjacent fragments with the same href, as in a link whose text changes style, merge
            // into one link; m_links stays sorted by start for linkIndexAt.
            if (!m_links.isEmpty() && m_links.last().end == start && m_links.last().href == href)
                m_links.last().end = end;
            else
                m_links.append({start, end, href, QString()});
        }
    }
}

bool TDocumentRoot::isEmpty() const
{
    return m_document->isEmpty();
}

int TDocumentRoot::sectionCount() const
{
    // An empty document reports no sections without laying anything out.
    if (m_document->isEmpty())
        return 0;
    buildSectionTops();
    return int(m_sectionTops.size());
}

TDocumentRoot::Formatted TDocumentRoot::format(int width)
{
    // The result is cached per view width; a repeated width returns it without touching the
    // layout.
    if (m_formatted && m_formatted->first == width)
        return m_formatted->second;
    // Plain text always lays out at kPlainTextWidth; a page lays out at the view width, at least
    // 1, which also becomes m_pageWidth for the next page.
    const qreal textWidth = m_plainText ? kPlainTextWidth : std::max(1, width);
    if (!m_plainText)
        m_pageWidth = textWidth;
    // Setting the width lays the document out again, so it is done only on a real change.
    if (m_document->textWidth() != textWidth)
        m_document->setTextWidth(textWidth);
    Formatted f;
    f.height = int(std::ceil(m_document->size().height()));
    f.widestLine = int(std::ceil(m_document->idealWidth()));
    // A new layout may move every section top.
    m_sectionTopsValid = false;
    m_formatted = {width, f};
    return f;
}

void TDocumentRoot::draw(QPainter& painter, const QRectF& clip, const HtmlViewState& state)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    // Text is drawn in the page's TEXT colour when valid, otherwise in the default colour; -1 for
    // the caret hides it.
    context.palette.setColor(QPalette::Text, m_bodyText.isValid() ? m_bodyText : m_defaults.fontColor);
    context.cursorPosition = m_defaults.showDummyCaret ? state.caret() : -1;
    auto addRange = [&](int start, int end, const QTextCharFormat& format) {
        QTextCursor cursor(m_document.get());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        context.selections.append({cursor, format});
    };
    QTextCharFormat visited;
    visited.setForeground(m_bodyVisited.isValid() ? m_bodyVisited : m_defaults.visitedColor);
    // Selections are added in the order visited, hovered, selected, so where they overlap the
    // hover and the selection are drawn over the visited colour.
    for (int index : state.visited())
        addRange(m_links.at(index).start, m_links.at(index).end, visited);
    if (const int over = state.highlightedLink(); over >= 0) {
        QTextCharFormat format;
        format.setForeground(m_defaults.overLinkColor);
        addRange(m_links.at(over).start, m_links.at(over).end, format);
    }
    if (state.hasSelection()) {
        QTextCharFormat selected;
        selected.setBackground(context.palette.brush(QPalette::Highlight));
        selected.setForeground(context.palette.brush(QPalette::HighlightedText));
        // The end is clamped to characterCount() - 1, the last position a cursor can take.
        addRange(state.selectionStart(), std::min(state.selectionEnd(), m_document->characterCount() - 1), selected);
    }
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();
    // After drawing, the painted clip tells the pictures which animations are on screen.
    m_pictures.notePainted([this](const QUrl& name) { return rectsOfPicture(name); }, clip);
}

int TDocumentRoot::charIndexAt(QPointF point, bool exact) const
{
    return m_document->documentLayout()->hitTest(point, exact ? Qt::ExactHit : Qt::FuzzyHit);
}

int TDocumentRoot::charUnder(QPointF point) const
{
    // hitTest gives the nearest cursor position; when the point lies left of that position's x,
    // the character under it is the one before, e.g. a point at x 37 with index 12 at x 40 gives
    // 11.
    const int index = charIndexAt(point, true);
    if (index < 0)
        return -1;
    const QTextBlock block = m_document->findBlock(index);
    // At or before a block's start there is no earlier character within the block, so the index is
    // returned as it is.
    if (!block.isValid() || !block.layout() || index <= block.position())
        return index;
    const QTextLine line = block.layout()->lineForTextPosition(index - block.position());
    if (!line.isValid())
        return index;
    const qreal x = m_document->documentLayout()->blockBoundingRect(block).x() + line.cursorToX(index - block.position());
    return point.x() < x ? index - 1 : index;
}

int TDocumentRoot::linkIndexAt(QPointF point) const
{
    const int index = charIndexAt(point, true);
    if (index < 0)
        return -1;
    // Qt reports the cursor position nearest the point; the character under
    // the point may be the one before it.
    for (int at : {index, index - 1}) {
        // upper_bound finds the first link starting after `at`; the link before it is the only
        // candidate, since links are sorted and disjoint.
        auto found = std::upper_bound(m_links.begin(), m_links.end(), at,
                                      [](int pos, const DocumentLink& l) { return pos < l.start; });
        if (found == m_links.begin())
            continue;
        --found;
        // The position alone is not enough: the point must also lie in the link's drawn rectangle,
        // so a click past the end of a line that ends in a link misses it.
        if (at >= found->start && at < found->end && linkRect(int(found - m_links.begin())).contains(point.toPoint()))
            return int(found - m_links.begin());
    }
    return -1;
}

QRect TDocumentRoot::linkRect(int linkIndex) const
{
    if (linkIndex < 0 || linkIndex >= m_links.size())
        return {};
    const DocumentLink& link = m_links.at(linkIndex);
    QRect rect;
    // Walks every block the link spans and unites, for each laid-out line, the box between the
    // link's first and last positions on that line; for a link wrapped over two lines the result
    // also covers the space between its two pieces.
    for (QTextBlock block = m_document->findBlock(link.start); block.isValid() && block.position() < link.end;
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = m_document->documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int lineStart = block.position() + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            const int from = std::max(link.start, lineStart);
            const int to = std::min(link.end, lineEnd);
            if (from >= to)
                continue;
            // cursorToX takes block-relative positions; min and abs also cover right-to-left text,
            // where x2 is left of x1.
            const qreal x1 = line.cursorToX(from - block.position());
            const qreal x2 = line.cursorToX(to - block.position());
            rect |= QRectF(origin.x() + std::min(x1, x2), origin.y() + line.y(), std::abs(x2 - x1), line.height())
                        .toAlignedRect();
        }
    }
    return rect;
}

// Turns each placeholder picture "oruk-form:N" into the inline object that
// draws control N, in the font of the text around it.
void TDocumentRoot::placeFormControls()
{
    // A page without forms has no placeholders to replace.
    if (m_forms.count() == 0)
        return;
    // Positions are collected first and changed afterwards, so no fragment is altered while the
    // blocks are walked.
    QList<QPair<int, int>> found;  // position, control
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (!name.startsWith(kFormPlaceholderScheme))
                continue;
            bool ok = false;
            const int index = name.mid(kFormPlaceholderScheme.size()).toInt(&ok);
            // Every character of a matching fragment is replaced; a non-numeric or out-of-range
            // suffix leaves the picture as it was.
            if (ok && index >= 0 && index < m_forms.count())
                for (int i = 0; i < it.fragment().length(); ++i)
                    found.append({it.fragment().position() + i, index});
        }
    }
    QTextCursor cursor(m_document.get());
    for (const auto& [position, index] : std::as_const(found)) {
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat object;
        // The object keeps the font of the character it replaces, and formControlRect sizes the
        // control from that font.
        object.setFont(cursor.charFormat().font());
        object.setObjectType(kFormObjectType);
        object.setProperty(kFormControlProperty, index);
        cursor.setCharFormat(object);
        // Both maps are filled: position to control for hit-testing, control to position for its
        // rectangle.
        m_formControlAt.insert(position, index);
        m_formControlPosition.insert(index, position);
    }
}

int TDocumentRoot::formControlAt(QPointF point) const
{
    if (m_formControlAt.isEmpty())
        return -1;
    const int index = charIndexAt(point, true);
    if (index < 0)
        return -1;
    // As in linkIndexAt, the hit position and the one before it are both tried, and the control's
    // rectangle must contain the point.
    for (int at : {index, index - 1}) {
        const auto found = m_formControlAt.constFind(at);
        if (found != m_formControlAt.constEnd() && formControlRect(*found).contains(point.toPoint()))
            return *found;
    }
    return -1;
}

QRect TDocumentRoot::formControlRect(int index) const
{
    const auto found = m_formControlPosition.constFind(index);
    if (found == m_formControlPosition.constEnd())
        return {};
    QTextCursor cursor(m_document.get());
    // A cursor reports the format of the character before it, so position + 1 yields the object
    // character's own format.
    cursor.setPosition(*found + 1);
    const QSizeF size = FormObjectPainter::controlSize(m_forms.control(index), cursor.charFormat().font());
    return inlineObjectRect(*found, size.height());
}

// The object sits on the baseline: its top is the line's ascent less `height` below the line top,
// so a line at y 100 with ascent 14 and a control 20 high gives top 94; a height of 0 or less
// takes the ascent.
QRect TDocumentRoot::inlineObjectRect(int position, qreal height) const
{
    const QTextBlock block = m_document->findBlock(position);
    if (!block.isValid() || !block.layout())
        return {};
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (!line.isValid())
        return {};
    if (height <= 0)
        height = line.ascent();
    const QPointF origin = m_document->documentLayout()->blockBoundingRect(block).topLeft();
    const qreal x1 = line.cursorToX(position - block.position());
    const qreal x2 = line.cursorToX(position - block.position() + 1);
    const qreal top = origin.y() + line.y() + line.ascent() - height;
    return QRect(qRound(origin.x() + std::min(x1, x2)), qRound(top), qRound(std::abs(x2 - x1)), qRound(height));
}

QRect TDocumentRoot::imageRect(int position) const
{
    QTextCursor cursor(m_document.get());
    cursor.setPosition(position + 1);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    qreal height = format.height();
    // A picture without a height takes the loaded image's height, scaled by the width attribute
    // when one is set: a 40x30 image shown 80 wide counts as 60 high.
    if (height <= 0) {
        const QImage image = m_document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        if (!image.isNull())
            height = image.height() * (format.width() > 0 && image.width() > 0 ? format.width() / image.width() : 1.0);
    }
    return inlineObjectRect(position, height);
}

QList<QRect> TDocumentRoot::rectsOfPicture(const QUrl& name) const
{
    QList<QRect> rects;
    // Every occurrence of the picture on the page gives its own rectangle.
    for (const auto& [position, source] : m_images)
        if (QUrl(source) == name)
            rects << imageRect(position);
    return rects;
}

THtmlImage TDocumentRoot::imageAt(QPointF point) const
{
    const int index = charIndexAt(point, true);
    if (index < 0)
        return {};
    for (int at : {index, index - 1}) {
        // m_images is in document order, so lower_bound finds the picture exactly at `at` when
        // there is one.
        auto found = std::lower_bound(m_images.begin(), m_images.end(), at,
                                      [](const QPair<int, QString>& image, int pos) { return image.first < pos; });
        if (found == m_images.end() || found->first != at)
            continue;
        const QRect rect = imageRect(at);
        if (!rect.contains(point.toPoint()))
            continue;
        THtmlImage image;
        image.source = found->second;
        image.fileName = const_cast<DocumentPictures&>(m_pictures).fileNameOf(found->second);
        image.rect = rect;
        image.position = at;
        return image;
    }
    return {};
}

QString TDocumentRoot::wordAt(int index, int* start, int* end) const
{
    // Expands from `index` in both directions over word characters within one block, sets *start
    // and *end to the word's document span when they are given, and returns the word without
    // inserted breaks.
    const QTextBlock block = m_document->findBlock(index);
    if (!block.isValid())
        return {};
    const QString text = block.text();
    const int offset = block.position();
    // Whether the character (or surrogate pair) at `i` belongs to a word,
    // and how many units it takes; the breaks given to long runs are part
    // of the run.
    const auto wordUnit = [&](int i, bool backwards) -> int {
        const QChar c = text.at(i);
        // A zero-width space belongs to the word only when it is one of the inserted breaks; a
        // page's own ends the word.
        if (c == kInsertedBreak)
            return std::binary_search(m_insertedBreaks.begin(), m_insertedBreaks.end(), offset + i) ? 1 : 0;
        // A surrogate pair is judged as one character, backwards from its low half and forwards
        // from its high half, so `from` and `to` never split a pair.
        if (backwards && c.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            return isWordChar(QChar::surrogateToUcs4(text.at(i - 1), c)) ? 2 : 0;
        if (!backwards && c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return isWordChar(QChar::surrogateToUcs4(c, text.at(i + 1))) ? 2 : 0;
        return isWordChar(c.unicode()) ? 1 : 0;
    };
    int i = index - offset;
    if (i < 0 || i >= text.size())
        return {};
    // An index on a low surrogate moves back to its high half.
    if (text.at(i).isLowSurrogate() && i > 0)
        --i;
    const int first = wordUnit(i, false);
    if (first == 0)
        return {};
    int from = i;
    int to = i + first;
    for (int step; from > 0 && (step = wordUnit(from - 1, true)) > 0;)
        from -= step;
    for (int step; to < text.size() && (step = wordUnit(to, false)) > 0;)
        to += step;
    if (start)
        *start = block.position() + from;
    if (end)
        *end = block.position() + to;
    return withoutInsertedBreaks(text.mid(from, to - from));
}

void TDocumentRoot::buildSectionTops() const
{
    if (m_sectionTopsValid)
        return;
    m_sectionTops.clear();
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    // Sections are the root frame's direct children: each nested frame or top-level block gives
    // one top, in document order, which sectionAt's upper_bound takes to be ascending.
    for (auto it = m_document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame())
            m_sectionTops.push_back(int(layout->frameBoundingRect(frame).top()));
        else
            m_sectionTops.push_back(int(layout->blockBoundingRect(it.currentBlock()).top()));
    }
    m_sectionTopsValid = true;
}

int TDocumentRoot::sectionAt(int y, int* offset) const
{
    buildSectionTops();
    // With no sections, y itself is the offset within section 0.
    if (m_sectionTops.empty()) {
        if (offset)
            *offset = y;
        return 0;
    }
    // The section is the last one whose top is at or above y: with tops 0, 120 and 300, y 250
    // gives section 1 with offset 130, and a y above the first top gives section 0 with a negative
    // offset.
    auto found = std::upper_bound(m_sectionTops.begin(), m_sectionTops.end(), y);
    const int index = found == m_sectionTops.begin() ? 0 : int(found - m_sectionTops.begin()) - 1;
    if (offset)
        *offset = y - m_sectionTops[index];
    return index;
}

int TDocumentRoot::sectionTop(int index) const
{
    buildSectionTops();
    if (index < 0 || index >= int(m_sectionTops.size()))
        return -1;
    return m_sectionTops[index];
}

int TDocumentRoot::anchorY(const QString& upperName) const
{
    // The name must already be upper-cased, as scanDocument stored it; -1 when the page has no
    // such anchor.
    const auto found = m_anchors.constFind(upperName);
    if (found == m_anchors.constEnd())
        return -1;
    const QTextBlock block = m_document->findBlock(*found);
    const QRectF blockRect = m_document->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(*found - block.position());
    // The y is the top of the line that holds the anchor, not the top of its block, so an anchor
    // deep in a long paragraph scrolls to its own line.
    return int(blockRect.top() + (line.isValid() ? line.y() : 0));
}

QString TDocumentRoot::textBetween(int start, int end) const
{
    if (start < 0 || end <= start)
        return {};
    QTextCursor cursor(m_document.get());
    // Both ends are clamped to the last cursor position; selectedText gives paragraph breaks as
    // U+2029, and the inserted breaks are then removed.
    cursor.setPosition(std::min(start, m_document->characterCount() - 1));
    cursor.setPosition(std::min(end, m_document->characterCount() - 1), QTextCursor::KeepAnchor);
    return withoutInsertedBreaks(cursor.selectedText());
}

QString TDocumentRoot::plainText() const
{
    // The whole text, with the inserted breaks removed when any were inserted.
    return withoutInsertedBreaks(m_document->toPlainText());
}

const QTextDocument* TDocumentRoot::textDocument() const
{
    return m_document.get();
}
