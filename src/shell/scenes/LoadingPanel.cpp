// The spinner's picture: three quarters of a ring, its opacity rising along the turn, so the
// turning reads as motion.
#include "shell/scenes/LoadingPanel.h"

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kPixels = 192;
constexpr float kSpinner = 170;
constexpr platform::Color kGround = platform::Color::FromBytes(16, 24, 24);

// Draws the ring pixel by pixel on a clear texture. With 192 pixels the centre is 96, the outer
// radius 94 and the inner about 69.6, which leaves a small clear border for the softened rim.
std::shared_ptr<platform::Sprite> Ring() {
    auto texture = std::make_shared<platform::Texture>(kPixels, kPixels, platform::Color::Clear());
    const float centre = kPixels / 2.0f;
    const float outer = centre - 2;
    const float inner = outer * 0.74f;
    constexpr float kPi = 3.14159265f;
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            // The half pixel measures from the pixel's middle, which keeps the ring symmetric
            // about the centre.
            const float dx = x + 0.5f - centre;
            const float dy = y + 0.5f - centre;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Softens both rims: the distance to the nearer rim plus a half, held to 0..1. A pixel
            // right on a rim gets 0.5, and one half a pixel or more outside gets 0.
            const float edge = std::clamp(std::min(outer - distance, distance - inner) + 0.5f, 0.0f, 1.0f);
            // 0 at the tail, 1 at the head; the last quarter is the gap.
            const float along = std::fmod(std::atan2(dy, dx) / (2 * kPi) + 1.0f, 1.0f) / 0.75f;
            // A full turn maps to 0..1.33, so values above 1 are the open quarter. Skipped pixels
            // keep the clear colour the texture began with.
            if (edge <= 0 || along > 1) continue;
            // Opacity runs from 0.15 at the tail to 1 at the head; a quarter turn along, along is
            // 0.33 and the opacity about 0.43.
            texture->SetPixel(x, y, ShellStyle::accent.WithAlpha(edge * (0.15f + 0.85f * along)));
        }
    }
    // Comes after the last SetPixel and before the sprite is made, so the sprite gets the finished
    // picture.
    texture->Apply();
    auto sprite = platform::Sprite::Create(texture);
    sprite->name = "spinner";
    return sprite;
}

}  // namespace

void LoadingPanel::Build(platform::Transform& canvas, UiManager& menu) {
    platform::Image& panel = platform::UiBuilder::CreatePanel(canvas, "LoadingPanel", kGround);
    platform::Image& spinner = platform::UiBuilder::CreateImage(panel.transform(), "LoadingBar",
                                                                platform::Color::White(), {kSpinner, kSpinner});
    spinner.sprite = Ring();
    spinner.raycastTarget = false;
    ShellWidgets::Place(spinner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {kSpinner, kSpinner});
    platform::Label& line =
        ShellWidgets::Text(panel.transform(), "Text", "Setting up the board\u2026", ShellStyle::bodySize,
                           platform::TextAnchor::MiddleCenter, ShellStyle::quietText);
    ShellWidgets::Place(line, {0, 0.5f}, {1, 0.5f}, {0, -120}, {0, 60});
    // Starts hidden; the menu shows it when a game scene is about to load.
    panel.gameObject().SetActive(false);
    // The menu reaches the panel and the spinner through these two references, so Build must have
    // run before the menu starts a load.
    menu.loadingPanel = &panel.gameObject();
    menu.loadingBar = &spinner;
}
