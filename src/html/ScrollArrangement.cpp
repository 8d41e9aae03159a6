/*
 * Works out which bars show, the panel size they leave and the scroll ranges from one ScrollInput
 * in a single pass; the bar decisions come first, because each bar shown takes its thickness from
 * the panel.
 */
#include "ScrollArrangement.h"

#include <algorithm>

ScrollArrangement arrangeScrollBars(const ScrollInput& in)
{
    ScrollArrangement out;
    // b is taken off each dimension once.
    const int b = in.noBorder ? 0 : 2;
    const int t = in.thickness;
    const int docW = in.documentWidth;
    const int docH = in.documentHeight;
    const bool verticalStyle = in.scrollBars == TScrollStyle::ssVertical || in.scrollBars == TScrollStyle::ssBoth;

    bool v = false;
    bool h = false;
    bool reserveVertical = false;
    if (in.scrollBars == TScrollStyle::ssNone
        || (!in.showVScroll && docH < in.height - b && in.width - b >= docW)) {
        // no bars
    } else if (in.scrollBars == TScrollStyle::ssHorizontal) {
        h = in.width - b < docW;
    } else {
        // The second test catches a document that fits vertically only until a horizontal bar
        // takes its height. Example: height 300, t 16, docH 290, width 400, docW 500: 290 is below
        // 298 but not below 282, and 382 is below 500, so v is true.
        v = docH >= in.height - b
            || (in.scrollBars == TScrollStyle::ssBoth && docH >= in.height - b - t && in.width - t - b < docW);
        // No bar is needed when the width fits even beside a vertical bar, or fits with no
        // vertical bar shown.
        h = in.scrollBars == TScrollStyle::ssBoth
            && !(in.width - b >= docW && ((!v && !in.showVScroll) || in.width - t - b >= docW));
        reserveVertical = in.showVScroll;
    }
    // htShowVScroll keeps the bar for the vertical styles even when no bar
    // would otherwise be needed.
    if (in.showVScroll && verticalStyle)
        reserveVertical = true;

    out.verticalShown = v || reserveVertical;
    out.verticalEnabled = v;
    out.horizontalShown = h;
    out.panelWidth = std::max(0, in.width - b - (out.verticalShown ? t : 0));
    out.panelHeight = std::max(0, in.height - b - (h ? t : 0));

    out.verticalLargeStep = std::max(1, out.panelHeight - kVerticalSmallStep);
    out.verticalMax = std::max(0, docH - out.panelHeight);

    const int w = out.panelWidth + b;
    out.horizontalLargeStep = std::max(1, w - 20);
    out.horizontalPage = w;
    // Example: docW 500 and panelWidth 382 give 118; a narrower document gives 0.
    out.horizontalMax = std::max(0, std::max(docW, out.panelWidth) - out.panelWidth);
    return out;
}
