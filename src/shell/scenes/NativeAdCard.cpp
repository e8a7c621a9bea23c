// Bottom left beside the banner when held sideways, above the banner when upright.
#include "shell/scenes/NativeAdCard.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"
#include "shell/AppSettings.h"
#include "shell/NativeAds.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

namespace {

using platform::Vector2;

// Lays out the native ad's card and connects it to the NativeAds component that fills it. The
// icon, the headline and the card itself are handed over as that component's fields, and the
// headline starts empty.
constexpr float kIcon = 96;
constexpr Vector2 kTag{72, 46};
constexpr platform::Color kTagColour = platform::Color::FromBytes(250, 204, 72);

}  // namespace

NativeAds& NativeAdCard::Build(platform::Transform& canvas) {
    platform::Image& card = platform::UiBuilder::CreateImage(canvas, "NativeAd", ShellStyle::card, {400, 130});
    platform::OrientedCanvas::Of(card).Place(
        card, {platform::RectPlacement::At({0, 0}, {30, 20}, {400, 130}, {0, 0}),
               platform::RectPlacement::At({0.5f, 0}, {0, 170}, {1000, 130}, {0.5f, 0})});
    platform::Transform& inside = card.transform();

    // The icon is 96 high in a card of 130, so 17 is left above and below it, the same as its
    // distance from the left edge.
    platform::Image& icon =
        platform::UiBuilder::CreateImage(inside, "AdIcon", platform::Color::White(), {kIcon, kIcon});
    ShellWidgets::Place(icon, {0, 0.5f}, {0, 0.5f}, {17, 0}, {kIcon, kIcon}, {0, 0.5f});
    platform::Image& tag = platform::UiBuilder::CreateImage(inside, "AdTag", kTagColour, kTag);
    // The tag is just a mark and must not take taps.
    tag.raycastTarget = false;
    ShellWidgets::Place(tag, {0, 1}, {0, 1}, {130, -14}, kTag, {0, 1});
    ShellWidgets::Text(tag.transform(), "Text", "Ad", 29, platform::TextAnchor::MiddleCenter,
                       platform::Color::FromBytes(30, 24, 8));
    platform::Label& headline = ShellWidgets::Text(inside, "Headline", "", ShellStyle::smallSize,
                                                   platform::TextAnchor::UpperLeft, ShellStyle::text);
    // The headline stretches with the card: it starts at 130 + 72 + 14 = 216 and stops 20 short of
    // the right edge, which leaves 164 of 400 sideways and 764 of 1000 upright.
    ShellWidgets::Place(headline, {0, 0}, {1, 1}, {130 + kTag.x + 14, -14}, {-(130 + kTag.x + 14) - 20, -28}, {0, 1});

    // On an object of its own: the card it hides and shows is not where it runs.
    NativeAds& ads = platform::GameObject::Create("NativeAds").AddComponent<NativeAds>();
    ads.NativeAdUnitId = AppSettings::nativeAdUnitId;
    ads.AdIconTexture = &icon;
    ads.headline = &headline;
    ads.nativeAdObj = &card.gameObject();
    return ads;
}
