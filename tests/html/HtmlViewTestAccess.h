#pragma once
// Test support: reaches the parts of a THtmlView that tests and the bench
// look into or drive directly (its document, what is shown over it, the
// drawing surface, the scroll bars, the frame and the history walker).
// Programs use the control's public interface only.

#include "html/HtmlView.h"

#include <QScrollBar>

class HtmlViewTestAccess {
public:
    static TDocumentRoot& documentRoot(THtmlView& view) { return view.m_root; }
    static HtmlViewState& viewState(THtmlView& view) { return view.m_state; }
    static TPaintPanel* paintPanel(const THtmlView& view) { return view.m_paintPanel; }
    static QScrollBar* vScrollBar(const THtmlView& view) { return view.m_scroller->verticalBar(); }
    static QScrollBar* hScrollBar(const THtmlView& view) { return view.m_scroller->horizontalBar(); }
    static QFrame* borderPanel(const THtmlView& view) { return view.m_borderPanel; }
    static HtmlNavigator& navigator(THtmlView& view) { return view.m_navigator; }
};
