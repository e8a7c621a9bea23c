// How house ads look: the "Ad" tag every one of them carries, the banner strip, the
// full-screen card and the native ad's icon, all drawn from a promotion with the UI's own
// widgets and the default font.
#pragma once

#include "platform/ads/AdFormat.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/house/HousePromotion.h"

#include <memory>
#include <string>

namespace platform {

class Button;
class GameObject;
class HouseAdScreen;
class Texture;
class Transform;

class HouseAdArt {
public:
    static constexpr Color kTag = Color::FromBytes(250, 204, 72);
    static constexpr Color kTagText = Color::FromBytes(30, 24, 8);
    static constexpr Color kInk = Color::FromBytes(246, 240, 228);

    // The small yellow "Ad" tag, top left of `parent`.
    static GameObject& Tag(Transform& parent, float height);
    // The strip along the bottom or top edge of the overlay; its button is the whole strip.
    static Button& Banner(Transform& overlay, const HousePromotion& promotion, AdPosition position);
    // The card over the whole overlay, with its countdown and close button; the call to action
    // is a button (returned through `action`).
    static HouseAdScreen& FullScreen(Transform& overlay, const HousePromotion& promotion, AdFormat format,
                                     const std::string& disclosure, Button*& action);
    // The picture on a rounded square of the promotion's colour, `pixels` wide.
    static std::shared_ptr<Texture> Icon(const HousePromotion& promotion, int pixels);
};

}  // namespace platform
