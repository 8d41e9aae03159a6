/*
 * Checks how a link reference is turned into a file name against a LinkContext, and how names are
 * split at an anchor and sorted by extension. Each case pairs a reference with one of five
 * contexts and the full path it must give. A change in trimming, the root folder, backslashes,
 * percent-decoding, file URLs, the base or dot folders shows as a failing case named by its
 * reference.
 */
#include "PageFolder.h"

#include "html/LinkExpansion.h"

#include <gtest/gtest.h>

TEST(ExpandLinkFileName, FollowsTheReferenceRules)
{
    // By how the cases use them, the three fields act as a root folder, a base and the current
    // file; page has only a current file, so relative names land in /pages/tips.
    const LinkContext page{QString(), QString(), "/pages/tips/current.htm"};
    const LinkContext rooted{"/site/", QString(), "/pages/tips/current.htm"};
    const LinkContext based{QString(), "file:///other/place/index.htm", "/pages/tips/current.htm"};
    // With "DosPath" as the base, a relative name comes back unchanged, as the dir/picture.gif
    // case expects.
    const LinkContext dosPath{QString(), "DosPath", "/pages/tips/current.htm"};
    // With every field empty there is no current folder; the last two checks cover that case.
    const LinkContext noFile{QString(), QString(), QString()};

    struct Case {
        const char* reference;
        const LinkContext* context;
        const char* expected;
    };
    // Percent pairs are decoded only when the reference holds a "/", and each run only once. A run
    // stops at a bad pair such as %zz. A run that is not UTF-8 is read as Windows-1252, so %E9 and
    // %C3%A9 both give é. A path that climbs above the root with "../" ends at the root, giving
    // /etc/x.htm.
    const Case cases[] = {
        {"other.htm", &page, "/pages/tips/other.htm"},
        {"  other.htm \t", &page, "/pages/tips/other.htm"},
        {"/tips/a.htm", &rooted, "/site/tips/a.htm"},
        {"\\tips\\a.htm", &rooted, "/site/tips/a.htm"},
        {"/tips/a.htm", &page, "/tips/a.htm"},
        {"a%20b.htm", &page, "/pages/tips/a%20b.htm"},       // no "/": not decoded
        {"dir/a%20b.htm", &page, "/pages/tips/dir/a b.htm"},  // decoded
        {"dir\\a.htm", &page, "/pages/tips/dir/a.htm"},
        {"dir/%41%42.htm", &page, "/pages/tips/dir/AB.htm"},
        {"dir/%2541.htm", &page, "/pages/tips/dir/%41.htm"},  // decoded once, not twice
        {"dir/a%zzb%20c.htm", &page, "/pages/tips/dir/a%zzb%20c.htm"},  // stops at a bad pair
        {"%20dir/x.htm", &page, "/pages/tips/%20dir/x.htm"},  // a leading "%" stays
        {"dir/caf%C3%A9.htm", &page, "/pages/tips/dir/caf\u00e9.htm"},
        {"dir/caf%E9.htm", &page, "/pages/tips/dir/caf\u00e9.htm"},  // not UTF-8: Windows-1252
        {"dir/%E9t%C3%A9-%80.htm", &page, "/pages/tips/dir/\u00e9t\u00e9-\u20ac.htm"},  // each run on its own
        {"file:///home/user/page.htm", &rooted, "/home/user/page.htm"},
        {"FILE:///home/user/a%20b.htm", &page, "/home/user/a b.htm"},
        {"../up.htm", &page, "/pages/up.htm"},
        {"dir/../../../../etc/x.htm", &page, "/etc/x.htm"},
        {"./same.htm", &page, "/pages/tips/same.htm"},
        {"picture.gif", &based, "/other/place/picture.gif"},
        {"dir/picture.gif", &dosPath, "dir/picture.gif"},
        {"x|y/z.htm", &page, "/pages/tips/x:y/z.htm"},
    };
    // Streaming the reference after the check names the failing case in the output.
    for (const Case& c : cases)
        EXPECT_EQ(ExpandLinkFileName(QString::fromUtf8(c.reference), *c.context), QString::fromUtf8(c.expected))
            << c.reference;

    // With no current file a relative name is taken in the working folder.
    EXPECT_TRUE(ExpandLinkFileName("rel.htm", noFile).endsWith("/rel.htm"));
    // Only the shape is checked, since the working folder depends on where the tests run.
    EXPECT_TRUE(ExpandLinkFileName("rel.htm", noFile).startsWith("/"));
}

TEST(ExpandLinkFileName, SplitsAnchorsAndClassifiesExtensions)
{
    EXPECT_EQ(splitAnchor("page.htm#Name").file, "page.htm");
    EXPECT_EQ(splitAnchor("page.htm#Name").anchor, "#Name");
    // Everything after the first "#" of the last part is the anchor, so a second "#" stays in it.
    EXPECT_EQ(splitAnchor("page.htm#a#b").anchor, "#a#b");
    EXPECT_EQ(splitAnchor("page.htm").anchor, "");
    // The anchor is cut to 256 characters: "#" plus 400 x's would be 401.
    EXPECT_EQ(splitAnchor("p#" + QString(400, 'x')).anchor.size(), 256);
    // A "#" in a folder name is part of the name: only the last part is split.
    EXPECT_EQ(splitAnchor("/tmp/a#1/page.htm#Name").file, "/tmp/a#1/page.htm");
    EXPECT_EQ(splitAnchor("/tmp/a#1/page.htm#Name").anchor, "#Name");
    // Backslashes also separate folders, so a "#1" inside a folder gives no anchor.
    EXPECT_EQ(splitAnchor("C:\\a#1\\page.htm").anchor, "");

    // Extensions come back upper-case with their dot and are cut to five characters, so ".htmlx"
    // gives ".HTML"; a dot only in a folder name gives none.
    EXPECT_EQ(linkExtension("/a/b.Html"), ".HTML");
    EXPECT_EQ(linkExtension("/a.b/c"), "");
    EXPECT_EQ(linkExtension("/a/b.htmlx"), ".HTML") << "cut to five characters";
    EXPECT_EQ(linkExtension("/a/b.jpegz"), ".JPEG");
    EXPECT_TRUE(isPageExtension(".HTM"));
    // isPageExtension does no cutting of its own, so ".HTMLX" is refused.
    EXPECT_FALSE(isPageExtension(".HTMLX"));
    EXPECT_TRUE(isPictureExtension(".JPEG"));
    EXPECT_FALSE(isPictureExtension(".PDF"));
}
