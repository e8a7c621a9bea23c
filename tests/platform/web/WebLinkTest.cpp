// The links the browser build opens, and the ones it refuses because they would run in the page.
#include "platform/web/WebLink.h"

#include <gtest/gtest.h>

namespace platform::web {
namespace {

TEST(WebLink, OpensWebAndMailLinksOnly) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/paste?pgn=1.e4", true},
        {"HTTP://example.org/", true},
        {"mailto:someone@example.org?subject=Quillmate", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"file:///etc/passwd", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebLink(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace platform::web
