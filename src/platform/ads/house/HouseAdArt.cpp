// The house ads' layouts, in reference units of the overlay (1920x1080, or 1080x1920 upright):
// anchored to edges and the centre, so both orientations read well.
#include "platform/ads/house/HouseAdArt.h"

#include "platform/ads/house/HouseAdScreen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Turns a promotion's words and colour into things on screen. Banner and FullScreen build widget
// trees under the overlay they are given, with Text and ActionButton as helpers, and Tag marks
// both; Icon paints a texture pixel by pixel instead and makes no widgets. No state is kept
// between calls: the caller gets references to what was built and adds the click handlers and
// timing itself. Offsets have y pointing up, so those from a top edge are negative.
constexpr Color kShade = Color::FromBytes(0, 0, 0, 70);
constexpr float kBannerHeight = 140;
constexpr float kBannerWidth = 1000;

Label& Text(Transform& parent, const std::string& name, const std::string& text, float size, TextAnchor anchor,
            Color colour = HouseAdArt::kInk) {
    Label& label = UiBuilder::CreateLabel(parent, name, text, size, anchor);
    label.color = colour;
    label.richText = false;  // a promotion's words are shown as written
    return label;
}

// The caption's size is set after creation because CreateButton is given only the button's own
// size. A button without a label just gets its tint.
Button& ActionButton(Transform& parent, const std::string& caption, Vector2 size, float textSize) {
    Button& button = UiBuilder::CreateButton(parent, "Action", caption, size);
    button.GetComponent<Image>()->color = HouseAdArt::kTag;
    if (auto* label = button.gameObject().GetComponentInChildren<Label>()) {
        label->color = HouseAdArt::kTagText;
        label->fontSize = textSize;
        label->richText = false;
    }
    return button;
}

// Scales the three colour channels and keeps alpha, so a factor below 1 darkens without making the
// result see-through: 0.72 turns a channel of 0.5 into 0.36.
Color Darker(Color colour, float by) { return {colour.r * by, colour.g * by, colour.b * by, colour.a}; }

}  // namespace

// The width follows the height, so a height of 44 gives a tag 70.4 wide. Anchors and pivot are
// both the top left corner; FullScreen moves the tag inwards afterwards.
GameObject& HouseAdArt::Tag(Transform& parent, float height) {
    Image& tag = UiBuilder::CreateImage(parent, "AdTag", kTag, {height * 1.6f, height});
    tag.raycastTarget = false;
    PlaceOf(tag).Place({0, 1}, {0, 1}, {0, 0}, {height * 1.6f, height}, {0, 1});
    Text(tag.transform(), "Text", "Ad", height * 0.62f, TextAnchor::MiddleCenter, kTagText);
    return tag.gameObject();
}

Button& HouseAdArt::Banner(Transform& overlay, const HousePromotion& promotion, AdPosition position) {
    const bool bottom = position == AdPosition::Bottom;
    Image& strip = UiBuilder::CreateImage(overlay, "Banner", promotion.colour, {kBannerWidth, kBannerHeight});
    // Anchor and pivot lie on the same screen edge, so a zero offset sets the strip flush against
    // it. At 1000 wide it leaves 40 units on either side of an upright 1080 overlay.
    PlaceOf(strip).Place({0.5f, bottom ? 0.0f : 1.0f}, {0.5f, bottom ? 0.0f : 1.0f}, {0, 0},
                         {kBannerWidth, kBannerHeight}, {0.5f, bottom ? 0.0f : 1.0f});
    Button& button = strip.gameObject().AddComponent<Button>();
    button.targetGraphic = &strip;

    Image& edge = UiBuilder::CreateImage(strip.transform(), "Edge", kTag, {kBannerWidth, 4});
    edge.raycastTarget = false;
    // The line runs along the side facing the app: the top of a bottom strip, the bottom of a top
    // one. The anchors already span the strip, so the width of 0 adds nothing to it.
    PlaceOf(edge).Place({0, bottom ? 1.0f : 0.0f}, {1, bottom ? 1.0f : 0.0f}, {0, 0}, {0, 4},
                        {0.5f, bottom ? 1.0f : 0.0f});
    Tag(strip.transform(), 44);

    Label& picture = Text(strip.transform(), "Picture", promotion.picture, 96, TextAnchor::MiddleCenter);
    PlaceOf(picture).Place({0, 0}, {0, 1}, {150, 0}, {130, 0});
    // A strip has room for the headline only; the full-screen card says the rest.
    Label& headline = Text(strip.transform(), "Headline", promotion.headline, 42, TextAnchor::MiddleLeft);
    // With stretched anchors the size is added to the strip's: 1000 - 540 leaves 460, from 240 to
    // 700. The action button starts at 1000 - 26 - 260 = 714, so widening either one makes them
    // overlap.
    PlaceOf(headline).Place({0, 0}, {1, 1}, {240, 0}, {-540, -20}, {0, 0.5f});

    Button& action = ActionButton(strip.transform(), promotion.callToAction, {260, 88}, 34);
    action.interactable = false;  // the whole strip is the button; this only shows the way
    // Without this the inert button would be drawn in its disabled colour.
    action.colors.disabled = action.colors.normal;
    PlaceOf(action).Place({1, 0.5f}, {1, 0.5f}, {-26, 0}, {260, 88}, {1, 0.5f});
    return button;
}

// The returned screen still has no wait time and no callbacks; the caller sets them before the
// screen starts running. `action` is always overwritten with the new button.
HouseAdScreen& HouseAdArt::FullScreen(Transform& overlay, const HousePromotion& promotion, AdFormat format,
                                      const std::string& disclosure, Button*& action) {
    Image& card = UiBuilder::CreatePanel(overlay, std::string("FullScreenAd ") + NameOf(format), promotion.colour);
    Image& band = UiBuilder::CreateImage(card.transform(), "Band", Darker(promotion.colour, 0.72f), {0, 150});
    band.raycastTarget = false;
    PlaceOf(band).Place({0, 1}, {1, 1}, {0, 0}, {0, 150}, {0.5f, 1});
    GameObject& tag = Tag(card.transform(), 64);
    // Centres the tag in the 150-high band: (150 - 64) / 2 = 43 from the top. The close button's
    // offset of 15 comes from (150 - 120) / 2 in the same way.
    PlaceOf(*tag.GetComponent<Image>()).anchoredPosition = {44, -43};

    Label& status = Text(card.transform(), "Status", "", 40, TextAnchor::MiddleRight);
    // The right edge sits 190 in from the card's side, clear of the close button, which reaches
    // 135 in. The text stays empty until the screen writes its countdown.
    PlaceOf(status).Place({1, 1}, {1, 1}, {-190, -75}, {620, 70}, {1, 0.5f});
    Button& close = UiBuilder::CreateButton(card.transform(), "Close", "\u2715", {120, 120});
    close.GetComponent<Image>()->color = kShade;
    if (auto* label = close.gameObject().GetComponentInChildren<Label>()) {
        label->color = kInk;
        label->fontSize = 60;
    }
    PlaceOf(close).Place({1, 1}, {1, 1}, {-15, -15}, {120, 120}, {1, 1});

    Label& picture = Text(card.transform(), "Picture", promotion.picture, 300, TextAnchor::MiddleCenter);
    PlaceOf(picture).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 230}, {420, 360});
    Label& headline = Text(card.transform(), "Headline", promotion.headline, 76, TextAnchor::MiddleCenter);
    PlaceOf(headline).Place({0, 0.5f}, {1, 0.5f}, {0, -20}, {-120, 100});
    Label& body = Text(card.transform(), "Body", promotion.body, 42, TextAnchor::UpperCenter, kInk.WithAlpha(0.85f));
    // Hung from its top edge, so the text grows downwards from -90 to -220; the action button
    // below begins at -240. The width of 960 keeps a margin of 60 on an upright 1080 card.
    PlaceOf(body).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {960, 130}, {0.5f, 1});
    Button& button = ActionButton(card.transform(), promotion.callToAction, {520, 120}, 46);
    PlaceOf(button).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {520, 120});
    action = &button;

    Label& footer =
        Text(card.transform(), "Disclosure", disclosure, 30, TextAnchor::MiddleCenter, kInk.WithAlpha(0.7f));
    PlaceOf(footer).Place({0, 0}, {1, 0}, {0, 60}, {-120, 80});

    // The screen works through these references: its Start hooks up the close button, so that
    // field has to be filled in before Start runs.
    HouseAdScreen& screen = card.gameObject().AddComponent<HouseAdScreen>();
    screen.status = &status;
    screen.closeButton = &close;
    screen.rewarded = format == AdFormat::Rewarded;
    return screen;
}

// Paints the rounded ground first, then blends the first character of the picture over its middle.
// An empty picture leaves the plain square.
std::shared_ptr<Texture> HouseAdArt::Icon(const HousePromotion& promotion, int pixels) {
    auto texture = std::make_shared<Texture>(pixels, pixels, Color::Clear());
    texture->name = "house-ad-icon";
    const float radius = pixels * 0.2f;
    const float half = pixels * 0.5f;
    // A rounded square: the distance beyond the inner square, against the corner radius, with a
    // pixel of soft edge.
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const float dx = std::max(0.0f, std::abs(x + 0.5f - half) - (half - radius));
            const float dy = std::max(0.0f, std::abs(y + 0.5f - half) - (half - radius));
            // For 100 pixels the radius is 20 and the inner square reaches 30 from the centre. The
            // middle of the left edge is 19.5 beyond it, giving 20 - 19.5 + 0.5 = 1, opaque; the
            // corner pixel is about 27.6 away, which clamps to 0.
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            Color ground = promotion.colour;
            ground.a = coverage;
            texture->SetPixel(x, y, ground);
        }
    }
    const std::u32string picture = DecodeUtf8(promotion.picture);
    if (!picture.empty()) {
        const Font& font = *Font::Default();
        const GlyphBitmap glyph = font.RasterizeGlyph(picture.front(), static_cast<int>(pixels * 0.72f));
        const int left = (pixels - glyph.box.width()) / 2;
        const int top = (pixels - glyph.box.height()) / 2;  // from the top, as the bitmap's rows run
        for (int row = 0; row < glyph.box.height(); ++row) {
            for (int column = 0; column < glyph.box.width(); ++column) {
                const float ink = glyph.alpha[static_cast<std::size_t>(row * glyph.box.width() + column)] / 255.0f;
                const int x = left + column;
                // Texture rows count from the bottom and bitmap rows from the top, so y is
                // flipped: a glyph 60 high in 100 pixels has top = 20, and its row 0 lands on y =
                // 79.
                const int y = pixels - 1 - (top + row);
                if (ink <= 0 || x < 0 || y < 0 || x >= pixels || y >= pixels) continue;
                const Color under = texture->GetPixel(x, y);
                // Mixes towards the ink by the glyph's coverage. Alpha takes the larger of the
                // two, so ink reaching over a transparent corner still shows.
                texture->SetPixel(x, y,
                                  {under.r + (kInk.r - under.r) * ink, under.g + (kInk.g - under.g) * ink,
                                   under.b + (kInk.b - under.b) * ink, std::max(under.a, ink)});
            }
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace platform
