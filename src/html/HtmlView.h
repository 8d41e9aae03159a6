#pragma once
// THtmlView: a self-contained control that shows a local HTML page, a
// plain-text file or a single picture, with a vertical and a horizontal
// scroll bar, clickable links, text selection, a history and a list of
// visited links. The page itself lives in a TDocumentRoot (Qt's document
// model behind a small adapter); THtmlParser reads what Qt does not. Mouse
// input on the drawing surface is handled by an HtmlPointer, the page's form
// controls by a FormEditor, the scroll bars and positions by an
// HtmlScroller; the history, the visited links and the page's refresh
// request are kept by an HtmlNavigator. All of them, and the parser and the
// document, reach the control through one HtmlDocumentHost, whose private
// adapter (THtmlView::Host, HtmlViewHost.cpp) maps it onto the On... events.
//
// Events are plain callbacks, called on the GUI thread; an unassigned one
// takes the default path. Errors (a missing file) are thrown as AppError.
// The class is implemented in HtmlView.cpp (settings), HtmlViewDisplay.cpp
// (formatting, keys, painting) and HtmlViewLoading.cpp (documents, links,
// history).

#include "DocumentRoot.h"
#include "HtmlDocumentHost.h"
#include "HtmlNavigator.h"
#include "HtmlParser.h"
#include "HtmlTypes.h"
#include "LinkExpansion.h"
#include "HtmlScroller.h"
#include "PaintPanel.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class FormEditor;
class HtmlPointer;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class QPainter;

class THtmlView : public QWidget {
public:
    explicit THtmlView(QWidget* parent = nullptr);
    ~THtmlView() override;

    // Events.
    std::function<void(const QString& src)> OnHotSpotCovered;
    std::function<void(const QString& src, bool& handled)> OnHotSpotClick;
    std::function<void(const QString& src, std::optional<QByteArray>& stream)> OnImageRequest;
    std::function<void(const QString& name, const QString& language, const QString& script)> OnScript;
    // When assigned, the page's forms submit through it: after the click
    // that submitted has been handled, with the form's action, target (the
    // page's base target when the form names none), encoding type and
    // method, and its data set as "name=value" lines.
    std::function<void(const QString& action, const QString& target, const QString& encType,
                       const QString& method, const QStringList& results)> OnFormSubmit;
    // A click on a form control that has an ONCLICK attribute.
    std::function<void(const FormControl& control, const QString& onClick)> OnObjectClick;
    std::function<void()> OnHistoryChange;
    std::function<void(bool processingOn)> OnProcessing;
    std::function<void(const QString& command, const QStringList& params, QString& text)> OnInclude;
    std::function<void(const QString& src, int loop, bool terminate)> OnSoundRequest;
    std::function<void(const QString& httpEquiv, const QString& name, const QString& content)> OnMeta;
    std::function<void(int delay, const QString& url)> OnMetaRefresh;
    std::function<void(const THtmlImage& image, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnImageClick;
    std::function<void(const THtmlImage& image, Qt::KeyboardModifiers shift, int x, int y)> OnImageOver;
    std::function<void(const TRightClickParameters& parameters)> OnRightClick;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDouble;
    // Forwarded from the drawing surface, with this control as the sender;
    // x and y are surface coordinates. The state is DragEnter, DragMove or
    // DragLeave; a drop arrives only where a drag-over accepted.
    std::function<void(QObject* sender, QObject* source, int x, int y)> OnDragDrop;
    std::function<void(QObject* sender, QObject* source, int x, int y, QEvent::Type state, bool& accept)> OnDragOver;
    // The inherited events. Mouse coordinates are drawing-surface pixels;
    // each fires before the control's own handling of the input. A key
    // handler that sets the key to 0 keeps the control from acting on it.
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseDown;
    std::function<void(Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)> OnMouseUp;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyUp;
    std::function<void(QChar& key)> OnKeyPress;
    std::function<void()> OnEnter;

    // Published properties.
    bool ViewImages() const { return m_viewImages; }
    void setViewImages(bool value);
    QColor DefBackground() const { return m_defaults.background; }
    void setDefBackground(const QColor& value);
    THTMLBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(THTMLBorderStyle value);
    int HistoryMaxCount() const { return m_navigator.history().maxCount(); }
    void setHistoryMaxCount(int value);
    QString DefFontName() const { return m_defaults.fontName; }
    void setDefFontName(const QString& value);
    QString DefPreFontName() const { return m_defaults.preFontName; }
    void setDefPreFontName(const QString& value);
    int DefFontSize() const { return m_defaults.fontSize; }
    void setDefFontSize(int value);
    QColor DefFontColor() const { return m_defaults.fontColor; }
    void setDefFontColor(const QColor& value);
    QColor DefHotSpotColor() const { return m_defaults.hotSpotColor; }
    void setDefHotSpotColor(const QColor& value);
    QColor DefVisitedLinkColor() const { return m_defaults.visitedColor; }
    void setDefVisitedLinkColor(const QColor& value);
    QColor DefOverLinkColor() const { return m_defaults.overLinkColor; }
    void setDefOverLinkColor(const QColor& value);
    int VisitedMaxCount() const { return m_navigator.visited().maxCount(); }
    void setVisitedMaxCount(int value);
    int ImageCacheCount() const { return m_imageCacheCount; }
    void setImageCacheCount(int value);
    bool NoSelect() const { return m_noSelect; }
    void setNoSelect(bool value);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void setScrollBars(TScrollStyle value);
    int CharSet() const { return m_charSet; }  // kept for callers; Qt fonts carry no character set
    void setCharSet(int value);
    int MarginHeight() const { return m_marginHeight; }
    void setMarginHeight(int value);
    int MarginWidth() const { return m_marginWidth; }
    void setMarginWidth(int value);
    QString ServerRoot() const { return m_serverRoot; }
    void setServerRoot(const QString& value);
    THtmlViewOptions htOptions() const { return m_options; }
    void sethtOptions(THtmlViewOptions value);

    // Operations.
    void LoadDocumentFile(const QString& fileName);
    void LoadPictureFile(const QString& fileName);
    void loadTextFile(const QString& fileName);
    void ParseDocumentText(const QString& text, bool asPlainText);
    void ClearDocument();
    bool ScrollToAnchor(const QString& name);
    QString ExpandLinkFileName(const QString& reference) const;
    quint32 position() const;
    void setPosition(quint32 position);
    int vScrollBarPosition() const { return m_scroller->vPos(); }
    void setVScrollBarPosition(int position);
    int hScrollBarPosition() const { return m_scroller->hPos(); }

    // The editor over the form control being typed into, or null.
    QWidget* formEditor() const;

    // State.
    QString currentFile() const { return m_currentFile; }
    THtmlFileType currentFileType() const { return m_fileType; }
    QString documentTitle() const { return m_title; }
    QString base() const { return m_base; }
    QString baseTarget() const { return m_baseTarget; }
    const QStringList& VisitedList() const { return m_navigator.visited().entries(); }
    const PageHistory& history() const { return m_navigator.history(); }
    // Walks the history; false when there is no page that way.
    // An entry whose file cannot be read raises the load's error and the
    // history stays where it was.
    bool goBack() { return goToHistory(m_navigator.backIndex()); }
    bool goForward() { return goToHistory(m_navigator.forwardIndex()); }
    bool goToHistory(int index);
    bool processing() const { return m_processing; }
    int documentHeight() const { return m_documentHeight; }
    int documentWidth() const { return m_documentWidth; }
    int selStart() const;
    int selLength() const;
    QString selText() const { return m_root.textBetween(m_state.selectionStart(), m_state.selectionEnd()); }

protected:
    friend class HtmlViewTestAccess;  // test support, under tests/html
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The drawing surface's mouse and drag input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Scroll = HtmlScroller::Scroll;
    struct DocumentPlace {
        int section = 0;
        int offset = 0;
    };

    // The engine's view of this control: the adapter in HtmlViewHost.cpp.
    class Host;
    static std::unique_ptr<HtmlDocumentHost> makeHost(THtmlView& view);

    void drawSurface(QPainter& painter, const QRect& clip);
    void surfaceMouse(QMouseEvent* event);
    void surfaceDragMove(QDragMoveEvent* event);
    void surfaceDragLeave();
    void surfaceDrop(QDropEvent* event);
    void updatePaintGate();  // the surface paints only while neither formatting nor busy
    void followLink(const QString& url);
    HistoryPage currentPage() const;

    void setProcessing(bool on);
    void loadFile(const QString& name, THtmlFileType type);
    void parseText(const QString& text, bool asPlainText);
    void reformatKeepingPlace();
    int formatWidth() const;
    void formatDocument();
    void arrangeScrollBars();
    void applyFrameRule();
    void markVisitedLinks();
    void addVisited(const QString& target);
    QString linkTarget(int linkIndex) const;
    void recordHistory(const HistoryPage& oldPage);
    void requestSoundStop();
    void setVerticalPosition(int position, Scroll how);
    void setHorizontalPosition(int position);
    DocumentPlace place() const;
    void restorePlace(const DocumentPlace& place);
    void afterSizeChange();
    void busySetter(const std::function<void()>& change);
    LinkContext linkContext() const;

    TDocumentRoot m_root;
    HtmlViewState m_state;  // what is shown over the page
    THtmlParser m_parser;
    QFrame* m_borderPanel = nullptr;
    TPaintPanel* m_paintPanel = nullptr;
    HtmlScroller* m_scroller = nullptr;  // owned by this widget
    std::unique_ptr<HtmlDocumentHost> m_host;
    std::unique_ptr<HtmlPointer> m_pointer;
    std::unique_ptr<FormEditor> m_formEditor;

    DocumentDefaults m_defaults;
    bool m_viewImages = true;
    THTMLBorderStyle m_borderStyle = THTMLBorderStyle::htFocused;
    int m_imageCacheCount = 5;
    bool m_noSelect = false;
    TScrollStyle m_scrollBars = TScrollStyle::ssBoth;
    int m_charSet = 1;  // DEFAULT_CHARSET
    int m_marginHeight = 5;
    int m_marginWidth = 10;
    QString m_serverRoot;
    THtmlViewOptions m_options;

    QString m_currentFile;
    THtmlFileType m_fileType = THtmlFileType::HTMLType;
    QString m_title;
    QString m_base;
    QString m_baseTarget;
    int m_documentHeight = 0;
    int m_documentWidth = 0;
    QPixmap m_backgroundTile;
    bool m_processing = false;
    bool m_formatting = false;
    mutable QStringList m_linkTargets;  // expanded, upper-cased targets of the links, built on demand
    HtmlNavigator m_navigator;
};
