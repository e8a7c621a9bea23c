// The panels over the board: who moves first, the checkmate banner, the promotion chooser,
// the game-over panel and the pause panel.
#include "game/scenes/HudPanels.h"

#include "game/GameOverScreen.h"
#include "game/GameUi.h"
#include "game/PromotionChooser.h"
#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <array>
#include <string>

using namespace hud;
using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;

void BuildInfoPanel(Transform& root, GameUi& ui) {
    Image& card = UiBuilder::CreateImage(root, "Move First", kCard, {860, 190});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {860, 190});
    Image& picture = Picture(card.transform(), "Picture", nullptr, {140, 140});
    platform::PlaceOf(picture).Place({0, 0.5f}, {0, 0.5f}, {25, 0}, {140, 140}, {0, 0.5f});
    Label& line = NameText(card.transform(), "Text", "", 44, TextAnchor::MiddleLeft);
    platform::PlaceOf(line).Place({0, 0}, {1, 1}, {95, 0}, {-230, 0});
    ui.infoPanel = &card.gameObject();
    ui.moveFirstName = &line;
    ui.profileImage = &picture;
    card.gameObject().SetActive(false);
}

GameObject& BuildCheckmatePanel(Transform& root, GameOverScreen& screen) {
    Image& banner = UiBuilder::CreateImage(root, "Checkmate", kAccent, {400, 120});
    banner.raycastTarget = false;
    Label& title = Text(banner.transform(), "Text", "Checkmate!", 44, TextAnchor::MiddleCenter, kAccentText);
    title.richText = false;
    platform::PlaceOf(title).Place({0, 0.5f}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    Label& line = NameText(banner.transform(), "Line", "", 32, TextAnchor::MiddleCenter, kAccentText);
    platform::PlaceOf(line).Place({0, 0}, {1, 0.5f}, {0, 4}, {0, 0}, {0.5f, 0.5f});
    screen.bannerTitle = &title;
    screen.bannerLine = &line;
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

PromotionChooser& BuildPromotionChooser(GameObject& host, Transform& root, const HudPictures& art) {
    PromotionChooser& chooser = host.AddComponent<PromotionChooser>();
    Image& card = UiBuilder::CreateImage(root, "Promotion", kCard, {580, 220});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {580, 220});
    Text(card.transform(), "Caption", "Promote to", 36, TextAnchor::MiddleCenter, kQuietText);
    platform::PlaceOf(*card.gameObject().GetComponentInChildren<Label>())
        .Place({0, 1}, {1, 1}, {0, -14}, {0, 50}, {0.5f, 1});
    // Queen, knight, rook, bishop, as the generator lists them.
    constexpr std::array<int, PromotionChooser::choiceCount> themeIndex = {4, 2, 1, 3};
    for (int i = 0; i < PromotionChooser::choiceCount; i++) {
        // Squares as large as the board's, so the pieces are drawn at their own size.
        const float x = -192.0f + 128.0f * static_cast<float>(i);
        Image& square = UiBuilder::CreateImage(card.transform(), "Choice", kChoiceSquare, {112, 112});
        square.raycastTarget = false;
        Centre(square, {x, -26}, {112, 112});
        Image& piece = Picture(square.transform(), "Piece", nullptr, {112, 112});
        platform::PlaceOf(piece).Stretch(4);
        chooser.choices[static_cast<std::size_t>(i)] = &piece;
        chooser.whitePieces[static_cast<std::size_t>(i)] =
            art.whitePieces[static_cast<std::size_t>(themeIndex[static_cast<std::size_t>(i)])];
        chooser.blackPieces[static_cast<std::size_t>(i)] =
            art.blackPieces[static_cast<std::size_t>(themeIndex[static_cast<std::size_t>(i)])];
    }
    chooser.panel = &card.gameObject();
    card.gameObject().SetActive(false);
    return chooser;
}

// The winner's crown above each player's picture (one shown), the names below, and the way on.
GameOverScreen& BuildGameOverPanel(GameObject& host, Transform& root, const HudPictures& art, GameUi& ui) {
    GameOverScreen& screen = host.AddComponent<GameOverScreen>();
    screen.male = art.male;
    screen.female = art.female;
    GameObject* panel = nullptr;
    Image& card = ModalCard(root, "Game Over", {1000, 840}, panel);
    Transform& inside = card.transform();
    Label& title = NameText(inside, "Title", "", kTitleSize, TextAnchor::MiddleCenter, kAccent);
    Centre(title, {0, 335}, {940, 100});
    screen.title = &title;
    Label& reason = Text(inside, "Reason", "", kSmallText + 6, TextAnchor::MiddleCenter, kQuietText);
    reason.richText = false;
    Centre(reason, {0, 268}, {940, 50});
    screen.reason = &reason;
    for (int player = 0; player < 2; player++) {
        const float x = player == 0 ? -230.0f : 230.0f;
        Image& crown = Picture(inside, "Crown", art.crown, {150, 100});
        Centre(crown, {x, 175}, {150, 100});
        Image& picture = Picture(inside, "Picture", nullptr, {200, 200});
        Centre(picture, {x, 35}, {200, 200});
        Label& name = NameText(inside, "Name", "", kNameSize, TextAnchor::MiddleCenter);
        Centre(name, {x, -105}, {440, 60});
        screen.crown[static_cast<std::size_t>(player)] = &crown.gameObject();
        screen.profile[static_cast<std::size_t>(player)] = &picture;
        screen.username[static_cast<std::size_t>(player)] = &name;
    }
    platform::Ref<GameUi> hud = &ui;
    Button& again = MakeButton(inside, "Play Again", "Play again", {290, 110}, true);
    Centre(again, {-310, -220}, {290, 110});
    again.onClick.Add([hud] {
        if (hud) hud->Restart();
    });
    Button& review = MakeButton(inside, "Review", "Review", {290, 110});
    Centre(review, {0, -220}, {290, 110});
    review.onClick.Add([hud] {
        if (hud) hud->onReview.Invoke();
    });
    Button& menu = MakeButton(inside, "Menu", "Menu", {290, 110});
    Centre(menu, {310, -220}, {290, 110});
    menu.onClick.Add([hud] {
        if (hud) hud->BacktoMenu();
    });
    Button& look = MakeButton(inside, "View Board", "View the board", {830, 96});
    Centre(look, {0, -340}, {830, 96});
    look.onClick.Add([hud] {
        if (hud) hud->LookAtBoard();
    });
    ui.gameOverPanel = panel;
    panel->SetActive(false);
    return screen;
}

void BuildPausePanel(Transform& root, GameUi& ui) {
    GameObject* panel = nullptr;
    Image& card = ModalCard(root, "Pause Panel", {640, 640}, panel);
    Transform& inside = card.transform();
    Centre(Text(inside, "Title", "Paused", kTitleSize, TextAnchor::MiddleCenter), {0, 225}, {600, 100});
    platform::Ref<GameUi> hud = &ui;
    struct Choice {
        const char* caption;
        float y;
        bool primary;
        void (GameUi::*action)();
    };
    for (const Choice& choice :
         {Choice{"Resume", 75, true, &GameUi::ResumeBtn}, Choice{"Restart", -55, false, &GameUi::Restart},
          Choice{"Back to menu", -185, false, &GameUi::BacktoMenu}}) {
        Button& button = MakeButton(inside, choice.caption, choice.caption, {500, 110}, choice.primary);
        Centre(button, {0, choice.y}, {500, 110});
        button.onClick.Add([hud, action = choice.action] {
            if (hud) (hud.get()->*action)();
        });
    }
    ui.pausePanel = panel;
    panel->SetActive(false);
}
