/*
 * Checks arrangeScrollBars, which decides from the control's size, the document's size, the scroll
 * style and two flags which bars show and how much room the drawing panel gets. Every case uses a
 * 300 x 200 control. Inside the border that leaves 298 x 198, and each bar shown takes 16 more, as
 * with 282 x 182 when both show.
 */
#include "html/ScrollArrangement.h"

#include <gtest/gtest.h>

TEST(ScrollArrangement, PlacesBarsByStyleAndDocumentSize)
{
    struct Case {
        const char* what;
        TScrollStyle style;
        int docWidth;
        int docHeight;
        bool showVScroll;
        bool noBorder;
        bool vertical;
        bool horizontal;
        int panelWidth;
        int panelHeight;
    };
    // A 300 x 200 control with 16-pixel bars; B = 2 with a border.
    const Case cases[] = {
        {"short page, vertical", TScrollStyle::ssVertical, 250, 100, false, false, false, false, 298, 198},
        {"long page, vertical", TScrollStyle::ssVertical, 250, 900, false, false, true, false, 282, 198},
        {"long wide page, vertical", TScrollStyle::ssVertical, 900, 900, false, false, true, false, 282, 198},
        {"wide short page, both", TScrollStyle::ssBoth, 900, 100, false, false, false, true, 298, 182},
        {"long wide page, both", TScrollStyle::ssBoth, 900, 900, false, false, true, true, 282, 182},
        {"needs vertical only because of the bar", TScrollStyle::ssBoth, 299, 190, false, false, true, true, 282, 182},
        {"exactly the height", TScrollStyle::ssBoth, 100, 198, false, false, true, false, 282, 198},
        {"no border", TScrollStyle::ssBoth, 100, 199, false, true, false, false, 300, 200},
        {"none", TScrollStyle::ssNone, 900, 900, false, false, false, false, 298, 198},
        {"horizontal style", TScrollStyle::ssHorizontal, 900, 900, false, false, false, true, 298, 182},
        {"kept vertical bar", TScrollStyle::ssVertical, 100, 100, true, false, true, false, 282, 198},
    };
    // In "needs vertical only because of the bar", the 299-wide page is wider than 298, so the
    // horizontal bar shows and cuts the height to 182. That is below the 190-high page, so the
    // vertical bar follows.
    for (const Case& c : cases) {
        ScrollInput in;
        in.width = 300;
        in.height = 200;
        in.documentWidth = c.docWidth;
        in.documentHeight = c.docHeight;
        in.scrollBars = c.style;
        in.showVScroll = c.showVScroll;
        in.noBorder = c.noBorder;
        const ScrollArrangement a = arrangeScrollBars(in);
        EXPECT_EQ(a.verticalShown, c.vertical) << c.what;
        EXPECT_EQ(a.horizontalShown, c.horizontal) << c.what;
        EXPECT_EQ(a.panelWidth, c.panelWidth) << c.what;
        EXPECT_EQ(a.panelHeight, c.panelHeight) << c.what;
        // verticalMax is the part of the document below the panel and is never negative: a long
        // wide page gives 900 - 182 = 718.
        EXPECT_EQ(a.verticalMax, std::max(0, c.docHeight - a.panelHeight)) << c.what;
    }
}

TEST(ScrollArrangement, KeptVerticalBarIsDisabledUntilNeeded)
{
    ScrollInput in;
    in.width = 300;
    in.height = 200;
    in.documentWidth = 100;
    in.documentHeight = 100;
    in.scrollBars = TScrollStyle::ssVertical;
    // showVScroll keeps the vertical bar shown even for a 100-high page that fits.
    in.showVScroll = true;
    ScrollArrangement a = arrangeScrollBars(in);
    EXPECT_TRUE(a.verticalShown);
    EXPECT_FALSE(a.verticalEnabled);
    in.documentHeight = 1000;
    a = arrangeScrollBars(in);
    EXPECT_TRUE(a.verticalEnabled);
    // A vertical page step is the panel height less 16. The horizontal one is the panel width plus
    // 2 less 20, here 282 + 2 - 20 = 264.
    EXPECT_EQ(a.verticalLargeStep, a.panelHeight - 16);
    EXPECT_EQ(a.horizontalLargeStep, a.panelWidth + 2 - 20);
}
