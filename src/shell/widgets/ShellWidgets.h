// The app shell's widgets in its own looks: shades and cards for panels, text, and buttons of
// three weights (the accent for the one thing to do next, plain, and quiet).
#pragma once

#include "platform/Math.h"
#include "platform/ui/TextLayout.h"

#include <string>

namespace platform {
class Button;
class Component;
class Image;
class Label;
class Transform;
}  // namespace platform

enum class ButtonWeight { Accent, Plain, Quiet };

class ShellWidgets {
public:
    // A dark veil over the whole screen that takes every press: the ground of a panel.
    static platform::Image& Shade(platform::Transform& parent, const std::string& name);
    // A card of `size` in the middle of its parent, lifted clear of the banner.
    static platform::Image& Card(platform::Transform& parent, const std::string& name, platform::Vector2 size);
    // Plain text: never read as markup.
    static platform::Label& Text(platform::Transform& parent, const std::string& name, const std::string& text,
                                 float size, platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft,
                                 platform::Color colour = platform::Color::White());
    static platform::Button& Button(platform::Transform& parent, const std::string& name, const std::string& caption,
                                    platform::Vector2 size, ButtonWeight weight = ButtonWeight::Plain);
    // The "✕" in the top right corner of a card.
    static platform::Button& CloseButton(platform::Transform& card, const std::string& name);
    // A card's title, top left.
    static platform::Label& Title(platform::Transform& card, const std::string& text);
    // The rectangle of `component`'s object, in one call.
    static void Place(platform::Component& component, platform::Vector2 anchorMin, platform::Vector2 anchorMax,
                      platform::Vector2 position, platform::Vector2 size, platform::Vector2 pivot = {0.5f, 0.5f});
};
