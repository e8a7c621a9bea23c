// The watch and claim buttons act through the scene's ads manager, found when tapped; a tap on
// the claim before it can be claimed is answered by the menu.
#include "shell/scenes/ShopPanel.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuilder.h"
#include "shell/AppSettings.h"
#include "shell/BannerAdManager.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

namespace {

using platform::Button;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;

// Builds the card where a player watches ads and then claims the reward, and hands its changing
// parts to the menu: the count, both buttons and the toast with its text. The builder sets how
// they start and wires the taps, but holds no count and decides nothing about the reward. Watching
// and claiming go to the BannerAdManager, while a tap on the claim button when it is disabled goes
// to the menu.
constexpr Vector2 kCard{1000, 800};
// Two of these take 840 of the card's 1000 units, which leaves 160 for both margins and the gap
// between the buttons.
constexpr Vector2 kButton{420, 120};
constexpr platform::Color kToast = platform::Color::FromBytes(70, 44, 38);

}  // namespace

// The panel's root is returned and not stored in the menu, so the caller must pass it on to
// whatever opens the panel.
platform::GameObject& ShopPanel::Build(Transform& canvas, UiManager& menu) {
    const platform::Ref<UiManager> self(menu);
    platform::Image& shade = ShellWidgets::Shade(canvas, "ShopPanel");
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", kCard);
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Remove ads");
    MenuButtons::WireShow(ShellWidgets::CloseButton(inside, "ShopClose"), self, &shade.gameObject(), false);

    // The number comes from AppSettings, so this sentence follows a change of the setting.
    platform::Label& about =
        ShellWidgets::Text(inside, "About",
                           "Watch " + std::to_string(AppSettings::rewardedAdsToClaim) +
                               " short ads, then claim your reward: no more ads until you close the game.",
                           ShellStyle::bodySize, TextAnchor::UpperLeft, ShellStyle::quietText);
    ShellWidgets::Place(about, {0, 1}, {1, 1}, {ShellStyle::margin, -140}, {-2 * ShellStyle::margin, 120}, {0, 1});

    platform::Label& count =
        ShellWidgets::Text(inside, "rewardText", "0/5", 150, TextAnchor::MiddleCenter, ShellStyle::accent);
    ShellWidgets::Place(count, {0.5f, 1}, {0.5f, 1}, {0, -255}, {600, 180}, {0.5f, 1});
    platform::Label& unit = ShellWidgets::Text(inside, "Watched", "ads watched", ShellStyle::smallSize,
                                               TextAnchor::MiddleCenter, ShellStyle::faintText);
    ShellWidgets::Place(unit, {0.5f, 1}, {0.5f, 1}, {0, -430}, {600, 50}, {0.5f, 1});
    menu.rewardText = &count;

    Button& watch = ShellWidgets::Button(inside, "rewardBtn", "\u25B6  Watch an ad", kButton, ButtonWeight::Accent);
    ShellWidgets::Place(watch, {0, 0}, {0, 0}, {ShellStyle::margin, 150}, kButton, {0, 0});
    MenuButtons::Wire(watch, self, [](UiManager&) {
        // Looked up at each tap and not captured, so the callback holds no pointer that could
        // outlive its manager. With no manager, no ad is asked for.
        if (BannerAdManager::instance) BannerAdManager::instance->ShowRewardedAd();
    });
    Button& claim = ShellWidgets::Button(inside, "claimBtn", "Claim", kButton);
    ShellWidgets::Place(claim, {1, 0}, {1, 0}, {-ShellStyle::margin, 150}, kButton, {1, 0});
    MenuButtons::Wire(claim, self, [](UiManager&) {
        if (BannerAdManager::instance) BannerAdManager::instance->ClaimBtn();
    });
    // The claim button starts disabled and nothing in this builder enables it; that is done
    // through the pointer given to the menu below. While it is disabled, a tap raises
    // onRefusedClick.
    claim.interactable = false;
    // Before there is anything to claim, a tap on it says what is missing.
    claim.onRefusedClick.Add([self] {
        if (self) self->ExplainClaim();
    });
    menu.rewardBtn = &watch;
    menu.claimBtn = &claim;

    platform::Image& toast = platform::UiBuilder::CreateImage(inside, "toastMsg", kToast, {900, 90});
    // The toast takes 40 to 130 units above the card's bottom and the buttons begin at 150, so it
    // can appear without covering them.
    ShellWidgets::Place(toast, {0.5f, 0}, {0.5f, 0}, {0, 40}, {900, 90}, {0.5f, 0});
    menu.toastText = &ShellWidgets::Text(toast.transform(), "Text", UiManager::kNoAdReady, ShellStyle::smallSize + 2,
                                         TextAnchor::MiddleCenter, ShellStyle::warning);
    // Switched off on its own, besides the panel as a whole, so that opening the panel does not
    // bring up the toast with it.
    toast.gameObject().SetActive(false);
    menu.toastMsg = &toast.gameObject();

    shade.gameObject().SetActive(false);
    return shade.gameObject();
}
