// The HUD's look in one place: dark cards with white text on the board's backdrop, one amber
// accent, the text sizes; and the small builders every part of the HUD is made with.
#pragma once

#include "platform/Math.h"
#include "platform/ui/TextLayout.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Component;
class GameObject;
class Image;
class Label;
class RectTransform;
class Sprite;
class Transform;
}  // namespace platform

namespace hud {

inline constexpr platform::Color kAccent = platform::Color::FromBytes(242, 178, 61);
inline constexpr platform::Color kAccentText = platform::Color::FromBytes(43, 30, 12);
inline constexpr platform::Color kCard = platform::Color::FromBytes(24, 26, 31);
inline constexpr platform::Color kButton = platform::Color::FromBytes(46, 49, 57, 240);
inline constexpr platform::Color kText = platform::Color::White();
inline constexpr platform::Color kQuietText = platform::Color::FromBytes(196, 200, 208);
inline constexpr platform::Color kShade = platform::Color::FromBytes(0, 0, 0, 150);
inline constexpr platform::Color kChoiceSquare = platform::Color::FromBytes(236, 217, 185);
// Under captured white pieces the cards' dark, under black ones the board's light square.
inline constexpr platform::Color kDarkTrayStrip = kCard.WithAlpha(0.85f);
inline constexpr platform::Color kLightTrayStrip = kChoiceSquare.WithAlpha(0.9f);

inline constexpr float kNameSize = 42;
inline constexpr float kClockSize = 60;
inline constexpr float kSmallText = 30;
inline constexpr float kLevelSize = 32;
inline constexpr float kButtonText = 40;
inline constexpr float kTitleSize = 72;
inline constexpr float kScoreSheetText = 32;
inline constexpr int kTraySlots = 16;

// Centred in the parent, `offset` from its middle.
void Centre(platform::Component& component, platform::Vector2 offset, platform::Vector2 size);
// A line of text that does not wrap.
platform::Label& Text(platform::Transform& parent, const std::string& name, const std::string& text, float size,
                      platform::TextAnchor alignment, platform::Color colour = kText);
// A line that shows a name as typed (plain text), drawn smaller down to 60% of `size` when it
// is too long for its box, then shortened with an ellipsis.
platform::Label& NameText(platform::Transform& parent, const std::string& name, const std::string& text, float size,
                          platform::TextAnchor alignment, platform::Color colour = kText);
// A picture that keeps its proportions and takes no presses.
platform::Image& Picture(platform::Transform& parent, const std::string& name,
                         const std::shared_ptr<platform::Sprite>& sprite, platform::Vector2 size);
// A button with a caption; the primary one of a panel wears the accent.
platform::Button& MakeButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                             platform::Vector2 size, bool primary = false);
// A full-screen shade that takes every press (`panel`), with a card in its middle.
platform::Image& ModalCard(platform::Transform& root, const std::string& name, platform::Vector2 size,
                           platform::GameObject*& panel);

}  // namespace hud
