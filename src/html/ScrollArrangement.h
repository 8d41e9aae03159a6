#pragma once
// Where the scroll bars go and how large the drawing surface is, given the
// control's size and the formatted document's size. Pure arithmetic, so the
// rules are tested without a window.

#include "HtmlTypes.h"

struct ScrollInput {
    int width = 0;          // the control's width and height
    int height = 0;
    int documentWidth = 0;  // already capped at 6000
    int documentHeight = 0;
    int thickness = 16;     // of either bar
    TScrollStyle scrollBars = TScrollStyle::ssBoth;
    bool showVScroll = false;  // htShowVScroll
    bool noBorder = false;     // BorderStyle htNone
};

struct ScrollArrangement {
    bool verticalShown = false;
    bool verticalEnabled = false;
    bool horizontalShown = false;
    int panelWidth = 0;   // the drawing surface
    int panelHeight = 0;
    int verticalMax = 0;  // highest vertical position: document height - panel height, not below 0
    int verticalLargeStep = 0;
    int horizontalMax = 0;
    int horizontalLargeStep = 0;
    int horizontalPage = 0;
};

constexpr int kVerticalSmallStep = 16;
constexpr int kHorizontalSmallStep = 15;
constexpr int kMaxDocumentWidth = 6000;

ScrollArrangement arrangeScrollBars(const ScrollInput& in);
