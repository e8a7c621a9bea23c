// Rich-text markup, text layout and text-field editing.
#include "TestApp.h"
#include "platform/Utf8.h"
#include "platform/object/GameObject.h"
#include "platform/render/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace platform::testing {
namespace {

// Runs written compactly: text, then the colour as #rrggbb or "base", then the size.
struct ExpectedRun {
    std::string text;
    std::string color;
    float size;
};

// Rounds each channel to the nearest byte, so 1.0 becomes ff and 128/255 becomes 80. The eight
// bytes of the buffer hold the hash, six digits and the terminator, which fits channels between 0
// and 1. Alpha is left out, so a colour written with eight digits compares by its first six.
std::string Hex(Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)));
    return buf;
}

// Parses each markup with a white base colour at size 20 and compares the runs in order. A tag
// that cannot be read must come back as literal text in the surrounding run, not vanish or split
// it.
TEST(RichText, TagsStyleTheirTextAndMalformedOnesStayText) {
    const Color base = Color::White();
    struct Case {
        std::string markup;
        std::vector<ExpectedRun> runs;
    };
    // Colour and size close independently. In the case with both, the size ends before the colour
    // that was opened inside it, so "blue" returns to size 20 and stays blue. In the nested colour
    // case the inner closing tag brings back red, not the base white.
    const Case cases[] = {
        {"plain", {{"plain", "#ffffff", 20}}},
        {"a<color=#ff0000>b</color>c", {{"a", "#ffffff", 20}, {"b", "#ff0000", 20}, {"c", "#ffffff", 20}}},
        // A clock's tenths: an unclosed tag runs to the end.
        {"00:08<size=15>.7", {{"00:08", "#ffffff", 20}, {".7", "#ffffff", 15}}},
        {"<size=15>.7</size>", {{".7", "#ffffff", 15}}},
        {"<color=red>x<color=#00ff00>y</color>z", {{"x", "#ff0000", 20}, {"y", "#00ff00", 20}, {"z", "#ff0000", 20}}},
        {"<color=#0f0>short</color>", {{"short", "#00ff00", 20}}},
        {"<color=#ff000080>half", {{"half", "#ff0000", 20}}},
        {"<size=30><color=#0000ff>both</size>blue", {{"both", "#0000ff", 30}, {"blue", "#0000ff", 20}}},
        {"a < b and c > d", {{"a < b and c > d", "#ffffff", 20}}},
        {"</color>stray", {{"</color>stray", "#ffffff", 20}}},
        {"<color=nocolour>x", {{"<color=nocolour>x", "#ffffff", 20}}},
        {"<size=-3>x<size=abc>", {{"<size=-3>x<size=abc>", "#ffffff", 20}}},
        {"<b>bold</b> <i>it</i>", {{"bold", "#ffffff", 20}, {" ", "#ffffff", 20}, {"it", "#ffffff", 20}}},
        {"<unknown>tag", {{"<unknown>tag", "#ffffff", 20}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        std::vector<TextRun> runs = ParseRichText(c.markup, base, 20);
        // Stops here when the counts differ, because the loop below indexes both lists with the
        // same i and would read past the shorter one.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // Runs hold code points, so they are encoded back to UTF-8 before comparing with the
            // expected bytes.
            EXPECT_EQ(EncodeUtf8(runs[i].text), c.runs[i].text);
            EXPECT_EQ(Hex(runs[i].color), c.runs[i].color);
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
        }
    }
    // Bold and alpha are not part of ExpectedRun, so these two lines cover them. The unclosed bold
    // tag runs to the end, and hex 80 is 128, giving an alpha of about 0.502.
    EXPECT_TRUE(ParseRichText("<b>x", base, 20)[0].bold);
    EXPECT_NEAR(ParseRichText("<color=#ff000080>x", base, 20)[0].color.a, 128 / 255.0f, 1e-6f);
}

TEST(TextLayout, LinesBreakAtLineFeedsAndWrapAtTheWidthBetweenWords) {
    const Font& font = *Font::Default();
    TextSettings s;
    s.fontSize = 20;
    // A width of a million units leaves line feeds as the one cause of a new line until the width
    // is narrowed below.
    s.area = {0, 0, 1e6f, 100};
    // Counts lines as distinct baseline heights, which requires the glyphs of one line to share
    // exactly the same y. It captures s by reference, so the later changes of width and wrapping
    // apply to its next call.
    auto lineCount = [&](const std::string& text) {
        TextLayout layout = LayoutText(PlainText(text, Color::White(), 20), font, s);
        std::set<float> baselines;
        for (const LaidGlyph& g : layout.glyphs) baselines.insert(g.origin.y);
        return baselines.size();
    };
    EXPECT_EQ(lineCount("one line"), 1u);
    EXPECT_EQ(lineCount("Test 1/2 Passed.\nTest 2/2 Passed."), 2u);

    float wordWidth = LayoutText(PlainText("Passed", Color::White(), 20), font, s).size.x;
    // Two words and the space between them need more than twice the word's width, so at one and a
    // half widths just one word fits on a line.
    s.area.width = wordWidth * 1.5f;  // room for one word per line
    TextLayout wrapped = LayoutText(PlainText("Passed Passed Passed", Color::White(), 20), font, s);
    EXPECT_EQ(lineCount("Passed Passed Passed"), 3u);
    EXPECT_LE(wrapped.size.x, s.area.width);
    // The first word takes glyphs 0 to 5 and the space after it keeps glyph 6, so glyph 7 is the
    // second P.
    EXPECT_FLOAT_EQ(wrapped.glyphs[7].origin.x, 0);  // the second word starts its own line

    // The narrow width stays in force, so a single line now shows that wrapping is really off.
    s.wrap = false;
    EXPECT_EQ(lineCount("Passed Passed Passed"), 1u);
}

TEST(TextLayout, AlignmentPlacesTheBlockInItsRectangle) {
    const Font& font = *Font::Default();
    TextSettings s;
    s.area = {0, 0, 400, 200};
    s.fontSize = 20;
    // Lays out the same three letters in the same 400 by 200 rectangle, changing the anchor alone,
    // so position differences come from the alignment.
    auto first = [&](TextAnchor a) {
        s.alignment = a;
        return LayoutText(PlainText("abc", Color::White(), 20), font, s);
    };
    TextLayout upperLeft = first(TextAnchor::UpperLeft);
    TextLayout middleCenter = first(TextAnchor::MiddleCenter);
    TextLayout lowerRight = first(TextAnchor::LowerRight);
    // The block's own width, from which the expected left edge of the centred text is worked out:
    // half of what remains of the 400.
    float width = upperLeft.size.x;
    EXPECT_FLOAT_EQ(upperLeft.glyphs[0].origin.x, 0);
    EXPECT_NEAR(middleCenter.glyphs[0].origin.x, (400 - width) / 2, 1e-3f);
    EXPECT_NEAR(lowerRight.endPosition.x, 400, 1e-3f);
    // Y grows upwards, so text at the top has the largest baseline and text at the bottom the
    // smallest, though still above the rectangle's lower edge at 0.
    EXPECT_GT(upperLeft.glyphs[0].origin.y, middleCenter.glyphs[0].origin.y);
    EXPECT_GT(middleCenter.glyphs[0].origin.y, lowerRight.glyphs[0].origin.y);
    EXPECT_GT(lowerRight.glyphs[0].origin.y, 0);  // descenders stay inside
}

// A label keeps its layout between frames; each change of what it is made from must show.
TEST(LabelLayout, FollowsEveryChangeOfTextSettingsAndRectangle) {
    TestApp t;
    t.app->LoadFirstScene(0);
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Label& label = UiBuilder::CreateLabel(canvas.transform(), "Label", "one two three", 40, TextAnchor::UpperLeft);
    RectTransform& rect = *label.GetComponent<RectTransform>();
    // Wide enough to keep the whole text on one line at size 40, so the width measured below is
    // that of an unwrapped line.
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {2000, 400});
    // Adds one to the number of glyphs more than a unit below the first glyph. The result is 1 for
    // a single line and larger for wrapped text; it tells those two apart and does not count the
    // lines.
    auto lines = [&label] {
        const TextLayout& layout = label.Layout();
        return 1 + std::count_if(layout.glyphs.begin(), layout.glyphs.end(),
                                 [&layout](const LaidGlyph& g) { return g.origin.y < layout.glyphs[0].origin.y - 1; });
    };
    const float width = label.Layout().size.x;
    // Spaces count as glyphs: 3 + 1 + 3 + 1 + 5 makes 13, and the added " four" brings it to 18.
    EXPECT_EQ(label.Layout().glyphs.size(), 13u);

    label.text = "one two three four";
    EXPECT_EQ(label.Layout().glyphs.size(), 18u);
    label.fontSize = 80;
    EXPECT_GT(label.Layout().size.x, 1.5f * width);
    rect.sizeDelta = {200, 400};
    EXPECT_GT(lines(), 1);
    label.wrap = false;
    EXPECT_EQ(lines(), 1);
    label.text = "<color=#ff0000>red</color>";
    EXPECT_EQ(label.Layout().glyphs.size(), 3u);
    EXPECT_EQ(label.Layout().glyphs[0].color, Color(1, 0, 0, 1));
    // With markup off the tags are drawn as characters. The text is plain ASCII, so its byte count
    // equals its glyph count.
    label.richText = false;
    EXPECT_EQ(label.Layout().glyphs.size(), label.text.size());
    label.color = Color(0, 0, 1, 1);
    EXPECT_EQ(label.Layout().glyphs[0].color, Color(0, 0, 1, 1));
}

// A one-line label set to fit: a text too wide is drawn smaller down to its least size, then
// shortened with an ellipsis; a text that fits is left as it is.
TEST(LabelLayout, ShrinkToFitDrawsAWideLineSmallerThenEndsItWithAnEllipsis) {
    TestApp t;
    t.app->LoadFirstScene(0);
    Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
    Label& label = UiBuilder::CreateLabel(canvas.transform(), "Name", "Anna", 40, TextAnchor::MiddleLeft);
    label.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    label.wrap = false;
    label.richText = false;
    label.shrinkToFit = true;
    label.minFontSize = 20;
    // Rebuilds the drawn text from the laid-out glyphs, since shortening shows there while
    // label.text keeps the full string.
    const auto text = [&label] {
        std::u32string shown;
        for (const LaidGlyph& glyph : label.Layout().glyphs) shown += glyph.codepoint;
        return EncodeUtf8(shown);
    };
    // Taken while "Anna" fits, so it is the pixel size without shrinking and the reference for the
    // longer name.
    const int fullSize = label.Layout().glyphs[0].pixelSize;
    EXPECT_EQ(text(), "Anna");

    label.text = "Wilhelmina Maxim";  // sixteen letters
    EXPECT_LE(label.Layout().size.x, 300);
    EXPECT_EQ(text(), "Wilhelmina Maxim") << "smaller, but whole";
    EXPECT_LT(label.Layout().glyphs[0].pixelSize, fullSize);

    // Too wide even at the least size of 20, so shrinking alone is not enough and the end has to
    // be cut.
    label.text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    EXPECT_LE(label.Layout().size.x, 300);
    const std::string cut = text();
    EXPECT_LT(cut.size(), label.text.size());
    // The ellipsis takes three bytes in UTF-8, so the last three bytes of the string are that one
    // character.
    EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026") << cut;
    EXPECT_EQ(cut.substr(0, 3), "WWW");

    label.shrinkToFit = false;
    EXPECT_GT(label.Layout().size.x, 300) << "without it the line runs out of its box";
}

TEST(Font, GlyphBitmapsFillTheirBoxesAndGrowWithThePixelSize) {
    const Font& font = *Font::Default();
    GlyphBox small = font.GetGlyphBox(U'W', 12);
    GlyphBitmap big = font.RasterizeGlyph(U'W', 48);
    EXPECT_GT(small.width(), 0);
    // From 12 to 48 pixels is a factor of four, so one pixel of rounding in the small box can
    // become four in the large one, hence the tolerance.
    EXPECT_NEAR(big.box.width(), 4 * small.width(), 4);
    // One alpha value per pixel of the box, with no padding between rows. A space has no ink and
    // gives an empty bitmap.
    ASSERT_EQ(big.alpha.size(), std::size_t(big.box.width() * big.box.height()));
    EXPECT_GT(*std::max_element(big.alpha.begin(), big.alpha.end()), 200);
    EXPECT_EQ(font.RasterizeGlyph(U' ', 48).alpha.size(), 0u);
    EXPECT_TRUE(font.HasGlyph(U'\u265E'));  // the chess knight is in DejaVu Sans
    EXPECT_THROW(Font::Load("/nonexistent/font.ttf"), FontError);
}

// Builds one text field in the middle of a 1920 by 1080 screen and records what it reports:
// changes takes each new text, ends the text when editing finishes.
struct Fields : ::testing::Test {
    TestApp t;
    TextField* field = nullptr;
    std::vector<std::string> changes, ends;
    void SetUp() override {
        t.app->LoadFirstScene(0);
        Canvas& canvas = UiBuilder::CreateCanvas("Canvas");
        field = &UiBuilder::CreateTextField(canvas.transform(), "Name", "Enter a name");
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
        t.Frames(1);
    }
    // Typed text is handled during a frame, so one is run before the caller looks at the field.
    void Type(const std::string& text) {
        t.input->TypeText(text);
        t.Frames(1);
    }
    void Key(KeyCode key) { t.input->Stroke(key); }
};

// Follows the caret through one edit. Two steps left from the end of "Magnus" put it before the u,
// so the dash gives "Magn-us". Backspace then removes the dash behind the caret and Delete the u
// ahead of it, leaving "Magns".
TEST_F(Fields, AClickFocusesTypingInsertsAtTheCaretAndReturnEndsEditing) {
    EXPECT_TRUE(field->placeholder->enabled);
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");

    t.input->Tap({960, 540});
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(field->placeholder->enabled);
    Type("Magnus");
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Type("-");
    EXPECT_EQ(field->text(), "Magn-us");
    Key(KeyCode::Backspace);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "Magns");
    Key(KeyCode::Home);
    // A letter of two bytes in UTF-8, which must go in whole at the start and not upset the later
    // jump to the end.
    Type("É");
    Key(KeyCode::End);
    Type("!");
    EXPECT_EQ(field->text(), "ÉMagns!");
    EXPECT_EQ(field->textComponent->text, "ÉMagns!");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"ÉMagns!"});
    EXPECT_EQ(changes.back(), "ÉMagns!");
}

TEST_F(Fields, ATapElsewhereEndsEditingAndAFieldThatIsNotInteractableCannotBeEdited) {
    t.input->Tap({960, 540});
    Type("You");
    t.input->Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"You"});

    // Tapping must no longer give focus, so the typed word has nowhere to go and the text stays
    // "You".
    field->interactable = false;
    t.input->Tap({960, 540});
    Type("Computer");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "You");
    field->SetTextWithoutNotify("Computer");  // code may still set it
    EXPECT_EQ(field->textComponent->text, "Computer");
    // The silent setter changed the text and its display but added no entry, so the last recorded
    // change is still the typed one.
    EXPECT_EQ(changes.back(), "You");
}

TEST_F(Fields, TheOnScreenKeyboardShowsWhileAFieldIsEditedAndGoesWithTheField) {
    const HeadlessWindow& window = *t.parts.window;
    EXPECT_FALSE(window.keyboardShown);
    t.input->Tap({960, 540});
    EXPECT_TRUE(window.keyboardShown);
    Key(KeyCode::Return);
    EXPECT_FALSE(window.keyboardShown);
    t.input->Tap({960, 540});
    t.input->Tap({100, 100});
    EXPECT_FALSE(window.keyboardShown) << "a tap elsewhere";
    t.input->Tap({960, 540});
    // Removes the field in mid-edit, when neither Return nor a tap elsewhere has ended the
    // editing. The keyboard must still be hidden by the end of the next frame.
    GameObject::Destroy(field->gameObject());
    t.Frames(1);
    EXPECT_FALSE(window.keyboardShown) << "the field gone while it was edited";
}

TEST_F(Fields, TypingControlCharactersOrPastTheLimitChangesNothing) {
    field->characterLimit = 4;
    t.input->Tap({960, 540});
    // The line feed and the tab are dropped and do not use up the limit, so all four letters fit.
    Type("ab\ncd\t");
    EXPECT_EQ(field->text(), "abcd");
    Type("e");
    EXPECT_EQ(field->text(), "abcd");
    Application::SetClipboard("zz");
    // Leaves "abc" with room for one character. The two from the clipboard would make five, and
    // the paste is refused as a whole, not cut to "abcz".
    Key(KeyCode::Backspace);
    // Control is still held when V goes down, and one frame then handles both as the paste
    // shortcut.
    t.input->PressKey(KeyCode::LeftControl);
    t.input->PressKey(KeyCode::V);
    t.Frames(1);
    EXPECT_EQ(field->text(), "abc");  // pasting two would pass the limit
}

}  // namespace
}  // namespace platform::testing
