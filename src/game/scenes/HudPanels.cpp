// The panels over the board: who moves first, the checkmate banner, the promotion chooser,
// the game-over panel and the pause panel.
#include "game/scenes/HudPanels.h"

#include "game/GameOverScreen.h"
#include "game/GameShare.h"
#include "game/GameUi.h"
#include "game/PromotionChooser.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SettingsRows.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <array>
#include <string>

using namespace hud;
using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::RectPlacement;
using platform::TextAnchor;
using platform::Transform;
using platform::UiBuilder;
using platform::Vector2;

// The card is built empty and hidden. GameUi is handed the panel, the line and the picture, and
// fills them when it shows who moves first.
void BuildInfoPanel(Transform& root, GameUi& ui) {
    Image& card = UiBuilder::CreateImage(root, "Move First", kCard, {860, 190});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {860, 190});
    Image& picture = Picture(card.transform(), "Picture", nullptr, {140, 140});
    // Anchored to the middle of the card's left edge, 25 in, so the picture covers 25 to 165 of
    // the card's 860.
    platform::PlaceOf(picture).Place({0, 0.5f}, {0, 0.5f}, {25, 0}, {140, 140}, {0, 0.5f});
    Label& line = Text(card.transform(), "Text", "", 44, TextAnchor::MiddleLeft);
    line.richText = false;
    // Stretched over the card, then narrowed by 230 and moved 95 right: the text is 630 wide and
    // runs from 210 to 840, which leaves 45 after the picture and 20 before the right edge.
    platform::PlaceOf(line).Place({0, 0}, {1, 1}, {95, 0}, {-230, 0});
    ui.infoPanel = &card.gameObject();
    ui.moveFirstName = &line;
    ui.profileImage = &picture;
    card.gameObject().SetActive(false);
}

// Built hidden like the other panels; the object is returned so that the caller can pass it on to
// whatever switches it on at a mate.
GameObject& BuildCheckmatePanel(Transform& root) {
    Image& banner = UiBuilder::CreateImage(root, "Checkmate", kAccent, {820, 200});
    banner.raycastTarget = false;
    Centre(banner, {0, 0}, {820, 200});
    Text(banner.transform(), "Text", "Checkmate!", 100, TextAnchor::MiddleCenter, kAccentText);
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

// The component goes on `host` and the card under `root`, so hiding the card does not switch the
// chooser itself off.
PromotionChooser& BuildPromotionChooser(GameObject& host, Transform& root, const HudPictures& art) {
    PromotionChooser& chooser = host.AddComponent<PromotionChooser>();
    Image& card = UiBuilder::CreateImage(root, "Promotion", kCard, {580, 220});
    card.raycastTarget = false;
    Centre(card, {0, 0}, {580, 220});
    Text(card.transform(), "Caption", "Promote to", 36, TextAnchor::MiddleCenter, kQuietText);
    // The caption is fetched back as the first label under the card, which holds while it is the
    // only one. It becomes a strip 50 high, 14 below the top edge.
    platform::PlaceOf(*card.gameObject().GetComponentInChildren<Label>())
        .Place({0, 1}, {1, 1}, {0, -14}, {0, 50}, {0.5f, 1});
    // Queen, knight, rook, bishop, as the generator lists them.
    for (int i = 0; i < PromotionChooser::choiceCount; i++) {
        // Squares as large as the board's, so the pieces are drawn at their own size.
        const float x = -192.0f + 128.0f * static_cast<float>(i);
        // The centres fall at -192, -64, 64 and 192, so squares of 112 stand 16 apart and the
        // outer ones end at 248 of the card's half width of 290.
        Image& square = UiBuilder::CreateImage(card.transform(), "Choice", kChoiceSquare, {112, 112});
        square.raycastTarget = false;
        Centre(square, {x, -26}, {112, 112});
        Image& piece = Picture(square.transform(), "Piece", nullptr, {112, 112});
        platform::PlaceOf(piece).Stretch(4);
        chooser.choices[static_cast<std::size_t>(i)] = &piece;
        // The pictures are stored by theme index, not in the order of the choices, so each choice
        // goes through choiceKinds: choice 0, the queen, takes whitePieces[4], and choice 1, the
        // knight, whitePieces[2].
        chooser.whitePieces[static_cast<std::size_t>(i)] =
            art.whitePieces[static_cast<std::size_t>(PromotionChooser::choiceKinds[static_cast<std::size_t>(i)])];
        chooser.blackPieces[static_cast<std::size_t>(i)] =
            art.blackPieces[static_cast<std::size_t>(PromotionChooser::choiceKinds[static_cast<std::size_t>(i)])];
    }
    chooser.panel = &card.gameObject();
    card.gameObject().SetActive(false);
    return chooser;
}

// The winner's crown above each player's picture (one shown), the names below, and the way on.
GameOverScreen& BuildGameOverPanel(GameObject& host, Transform& root, const HudPictures& art, GameUi& ui,
                                   GameShare& share) {
    // Like the promotion chooser, the screen lives on `host`, outside the panel that gets hidden.
    // It receives both profile pictures because the players' images, names and the title are left
    // blank here and depend on the game that ended.
    GameOverScreen& screen = host.AddComponent<GameOverScreen>();
    screen.male = art.male;
    screen.female = art.female;
    GameObject* panel = nullptr;
    // ModalCard sets `panel` to the full-screen shade and returns the card on it. What is shown or
    // hidden later must be `panel`, or the shade would stay behind without its card.
    Image& card = ModalCard(root, "Game Over", {1000, 860}, panel);
    Transform& inside = card.transform();
    Label& title = Text(inside, "Title", "", kTitleSize, TextAnchor::MiddleCenter, kAccent);
    title.richText = false;
    Centre(title, {0, 350}, {940, 100});
    screen.title = &title;
    Label& rating = Text(inside, "Rating", "", kNameSize, TextAnchor::MiddleCenter, kAccent);
    rating.richText = false;
    // The line fits between its neighbours: the names end at -70, the rating covers -110 to -170,
    // and the buttons begin at -175.
    Centre(rating, {0, -140}, {940, 60});
    screen.rating = &rating;
    // Player 0 stands on the left and player 1 on the right. Names are 440 wide around -230 and
    // 230, so they stay 20 apart in the middle.
    for (int player = 0; player < 2; player++) {
        const float x = player == 0 ? -230.0f : 230.0f;
        Image& crown = Picture(inside, "Crown", art.crown, {150, 100});
        Centre(crown, {x, 240}, {150, 100});
        Image& picture = Picture(inside, "Picture", nullptr, {200, 200});
        Centre(picture, {x, 100}, {200, 200});
        Label& name = Text(inside, "Name", "", kNameSize, TextAnchor::MiddleCenter);
        name.richText = false;
        Centre(name, {x, -40}, {440, 60});
        // Both crowns are made with their picture already set, and the screen gets the objects
        // rather than the images, so that it can switch one on and the other off.
        screen.crown[static_cast<std::size_t>(player)] = &crown.gameObject();
        screen.profile[static_cast<std::size_t>(player)] = &picture;
        screen.username[static_cast<std::size_t>(player)] = &name;
    }
    // The handlers keep a copy of this reference and test it on each press, so a press does
    // nothing once the GameUi is gone.
    platform::Ref<GameUi> hud = &ui;
    Button& again = MakeButton(inside, "Play Again", "Play again", {290, 110}, true);
    Centre(again, {-310, -230}, {290, 110});
    again.onClick.Add([hud] {
        if (hud) hud->PlayAgain();
    });
    Button& review = MakeButton(inside, "Review", "Review", {290, 110});
    Centre(review, {0, -230}, {290, 110});
    // Review raises an event instead of calling a method of GameUi, so whoever subscribed to
    // onReview opens the review.
    review.onClick.Add([hud] {
        if (hud) hud->onReview.Invoke();
    });
    Button& menu = MakeButton(inside, "Menu", "Menu", {290, 110});
    Centre(menu, {310, -230}, {290, 110});
    menu.onClick.Add([hud] {
        if (hud) hud->BacktoMenu();
    });
    // Under the way on: the game as it ended, shared or copied.
    platform::Ref<GameShare> sharing = &share;
    Button& send = MakeButton(inside, "Share Result", "Share", {400, 100});
    Centre(send, {-210, -350}, {400, 100});
    send.onClick.Add([sharing] {
        if (sharing) sharing->Share();
    });
    Button& copy = MakeButton(inside, "Copy Result", "Copy the game", {400, 100});
    Centre(copy, {210, -350}, {400, 100});
    copy.onClick.Add([sharing] {
        if (sharing) sharing->Copy();
    });
    ui.gameOverPanel = panel;
    panel->SetActive(false);
    return screen;
}

// Two columns held sideways, one upright: what the game needs first at the top.
PauseButtons BuildPausePanel(Transform& root, GameUi& ui, GameShare& share) {
    GameObject* panel = nullptr;
    constexpr Vector2 kButton{500, 110};
    constexpr float kGap = 20;
    constexpr float kTitleBand = 160;
    constexpr int kRows = 4;
    // The cards are sized from the buttons: sideways 1150 by 710 (two columns with 50 beside and
    // between them, four rows of 130), upright 600 by 1230 (one column, eight rows). A change of
    // kRows or kButton carries through to both.
    const Vector2 landscapeCard{2 * kButton.x + 3 * 50, kTitleBand + kRows * (kButton.y + kGap) + 30};
    const Vector2 portraitCard{kButton.x + 2 * 50, kTitleBand + 2 * kRows * (kButton.y + kGap) + 30};
    Image& card = ModalCard(root, "Pause Panel", landscapeCard, panel);
    // The first placement is for landscape and the second for portrait, here and in the other
    // calls of Place with a pair.
    platform::OrientedCanvas::Of(card).Place(card, {RectPlacement::At({0.5f, 0.5f}, {0, 0}, landscapeCard),
                                                    RectPlacement::At({0.5f, 0.5f}, {0, 0}, portraitCard)});
    Transform& inside = card.transform();
    Label& title = Text(inside, "Title", "Paused", kTitleSize, TextAnchor::MiddleCenter);
    platform::PlaceOf(title).Place({0, 1}, {1, 1}, {0, -30}, {0, 100}, {0.5f, 1});

    platform::Ref<GameUi> hud = &ui;
    struct Choice {
        const char* caption;
        bool primary;
        void (GameUi::*action)();  // none: the scene wires it to the controller
    };
    // The order is part of the code: the loop below picks entries 1, 2, 3, 4 and 7 by index, and
    // the first four form the left column. Moving an entry means changing those tests too, and
    // there must be 2 * kRows entries. Share, Settings and Copy have no action because they call
    // GameShare or need an argument; they are wired in the loop.
    const Choice choices[] = {{"Resume", true, &GameUi::ResumeBtn},
                              {"Offer a draw", false, nullptr},
                              {"Resign", false, nullptr},
                              {"Share", false, nullptr},
                              {"Settings", false, nullptr},
                              {"Restart", false, &GameUi::AskToRestart},
                              {"Back to menu", false, &GameUi::AskToLeave},
                              {"Copy the game", false, nullptr}};
    platform::Ref<GameShare> sharing = &share;
    PauseButtons made;
    for (int i = 0; i < 2 * kRows; i++) {
        const Choice& choice = choices[i];
        Button& button = MakeButton(inside, choice.caption, choice.caption, kButton, choice.primary);
        const float step = kButton.y + kGap;
        // The columns are centred at -275 and 275, which leaves 50 between the buttons and 50 to
        // each edge of the landscape card.
        const float column = i < kRows ? -(kButton.x + 50) / 2 : (kButton.x + 50) / 2;
        // Restart, i = 5, shows both layouts: sideways it is row 1 of the right column, 290 below
        // the card's top; upright it is sixth in the single column, 810 below.
        platform::OrientedCanvas::Of(card).Place(
            button,
            {RectPlacement::At({0.5f, 1}, {column, -kTitleBand - static_cast<float>(i % kRows) * step}, kButton,
                               {0.5f, 1}),
             RectPlacement::At({0.5f, 1}, {0, -kTitleBand - static_cast<float>(i) * step}, kButton, {0.5f, 1})});
        if (choice.action) {
            // The action is copied into the handler, since `choice` refers to an array that ends
            // with this function while the button lives on.
            button.onClick.Add([hud, action = choice.action] {
                if (hud) (hud.get()->*action)();
            });
        }
        // These two get no handler here; they are returned so that the caller can connect them to
        // the controller.
        if (i == 1) made.drawOffer = &button;
        if (i == 2) made.resign = &button;
        if (i == 3) {
            button.onClick.Add([sharing] {
                if (sharing) sharing->Share();
            });
        }
        if (i == 4) {
            button.onClick.Add([hud] {
                if (hud) hud->ShowSettings(true);
            });
        }
        if (i == 7) {
            button.onClick.Add([sharing] {
                if (sharing) sharing->Copy();
            });
        }
    }
    // GameUi also keeps the draw button, the same one that is returned, so both the HUD and the
    // caller act on one button.
    ui.drawBtn = made.drawOffer;
    ui.pausePanel = panel;
    panel->SetActive(false);
    return made;
}

// One panel serves different questions: the text and both captions start empty, and GameUi sets
// them before showing it. The buttons only report yes or no, so GameUi has to remember what was
// asked.
void BuildQuestionPanel(Transform& root, GameUi& ui) {
    GameObject* panel = nullptr;
    Image& card = ModalCard(root, "Question", {900, 420}, panel);
    Transform& inside = card.transform();
    Label& question = Text(inside, "Text", "", 48, TextAnchor::MiddleCenter);
    question.richText = false;
    // Text() turns wrapping off, so it is turned on again here for questions longer than one line.
    question.wrap = true;
    // The text box is 820 wide and 200 high, 40 below the top. It ends at -30 from the card's
    // middle, 35 above the buttons.
    platform::PlaceOf(question).Place({0, 1}, {1, 1}, {0, -40}, {-80, 200}, {0.5f, 1});
    platform::Ref<GameUi> hud = &ui;
    Button& yes = MakeButton(inside, "Yes", "", {380, 110}, true);
    Centre(yes, {-200, -120}, {380, 110});
    yes.onClick.Add([hud] {
        if (hud) hud->AnswerYes();
    });
    Button& no = MakeButton(inside, "No", "", {380, 110});
    Centre(no, {200, -120}, {380, 110});
    no.onClick.Add([hud] {
        if (hud) hud->AnswerNo();
    });
    ui.questionPanel = panel;
    ui.questionText = &question;
    // The captions are the labels CreateButton put inside the buttons; "Yes" and "No" above are
    // object names, not words the player sees.
    ui.yesCaption = yes.gameObject().GetComponentInChildren<Label>();
    ui.noCaption = no.gameObject().GetComponentInChildren<Label>();
    panel->SetActive(false);
}

// Off the board: in landscape under the buttons of the right-hand column, in portrait where the
// result line stands below the board (empty while the game goes on).
void BuildNotePanel(Transform& root, GameUi& ui) {
    constexpr Vector2 kLandscape{400, 130};
    constexpr Vector2 kPortrait{1032, 90};
    Image& card = UiBuilder::CreateImage(root, "Note", kCard, kLandscape);
    card.raycastTarget = false;
    // Sideways the card hangs from the top right corner, 40 in and 326 down; upright it is
    // measured from the bottom edge, 236 up, so it keeps its distance from that edge whatever the
    // canvas height.
    platform::OrientedCanvas::Of(card).Place(card, {RectPlacement::At({1, 1}, {-40, -326}, kLandscape, {1, 1}),
                                                    RectPlacement::At({0.5f, 0}, {0, 236}, kPortrait, {0.5f, 0})});
    Label& line = Text(card.transform(), "Text", "", 36, TextAnchor::MiddleCenter);
    line.richText = false;
    line.wrap = true;
    platform::PlaceOf(line).Stretch(12);
    ui.notePanel = &card.gameObject();
    ui.noteText = &line;
    card.gameObject().SetActive(false);
}

void BuildSettingsPanel(Transform& root, GameUi& ui) {
    GameObject* panel = nullptr;
    constexpr float kTitleBand = 150;
    constexpr float kMargin = 50;
    // The card's size follows from the rows, so a setting added to SettingsRows makes it grow. The
    // first argument must match the one given to SettingsRows::Build below, or card and rows would
    // disagree.
    const auto cardFor = [&](bool upright) {
        const Vector2 rows = SettingsRows::Size(true, upright);
        return Vector2{rows.x + 2 * kMargin, kTitleBand + rows.y + kMargin};
    };
    Image& card = ModalCard(root, "Settings Panel", cardFor(false), panel);
    platform::OrientedCanvas::Of(card).Place(card, {RectPlacement::At({0.5f, 0.5f}, {0, 0}, cardFor(false)),
                                                    RectPlacement::At({0.5f, 0.5f}, {0, 0}, cardFor(true))});
    Transform& inside = card.transform();
    Label& title = Text(inside, "Title", "Settings", kTitleSize, TextAnchor::MiddleLeft);
    // The title starts 50 in and is 230 narrower than the card, so it ends 180 before the right
    // edge, clear of the close button, which begins 135 before it.
    platform::PlaceOf(title).Place({0, 1}, {1, 1}, {kMargin, -30}, {-2 * kMargin - 130, 100}, {0, 1});
    platform::Ref<GameUi> hud = &ui;
    Button& close = MakeButton(inside, "Close Settings", "\u2715", {110, 110});
    platform::PlaceOf(close).Place({1, 1}, {1, 1}, {-25, -25}, {110, 110}, {1, 1});
    close.onClick.Add([hud] {
        if (hud) hud->ShowSettings(false);
    });
    GameObject& list = UiBuilder::CreateRect(inside, "Settings");
    // Shortened by the title band and moved down by half of it, 150 and 75, the list fills the
    // card from just under the band to the bottom edge.
    platform::PlaceOf(list).Place({0, 0}, {1, 1}, {0, -kTitleBand / 2}, {0, -kTitleBand}, {0.5f, 0.5f});
    SettingsRows::Build(list.transform(), true);
    ui.settingsPanel = panel;
    panel->SetActive(false);
}
