// Each stepping button asks the list for its position; the list passes the asking on.
#include "game/scenes/MoveListPanel.h"

#include "game/GameMoveList.h"
#include "game/MoveListArea.h"
#include "game/scenes/HudStyle.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <string>

namespace {

using namespace hud;
using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::TextAnchor;
using platform::UiBuilder;

// The backing of the move shown: the accent, faint enough for the text on it to read.
constexpr platform::Color kMarkBacking = kAccent.WithAlpha(0.22f);
// Its caption fits the narrow button of a 4:3 screen held sideways.
constexpr float kBackToGameText = 34;

}  // namespace

// `rows` fixes how many rows of labels exist; no others are made here, so a longer game has to be
// shown through these. The list and the button back to the game are returned apart, as the button
// hangs under `root` and is placed on its own.
MoveListPanel BuildMoveListPanel(platform::Transform& root, int rows) {
    GameObject& whole = UiBuilder::CreateRect(root, "Moves");
    GameMoveList& list = whole.AddComponent<GameMoveList>();
    list.moveColour = kText;
    list.markColour = kAccent;

    // The touch area takes the presses; the texts on it take none.
    Image& area = UiBuilder::CreateImage(whole.transform(), "Rows", platform::Color::Clear(), {400, 400});
    // The area and the list refer to each other: the area passes presses to the list, and the list
    // uses the area's rectangle to lay out its rows.
    MoveListArea& touch = area.gameObject().AddComponent<MoveListArea>();
    touch.list = &list;
    list.rowsArea = &platform::PlaceOf(area);
    // Made before the labels, so that it is drawn beneath the text of the move it marks.
    Image& backing = UiBuilder::CreateImage(area.transform(), "Shown", kMarkBacking, {150, GameMoveList::rowHeight});
    backing.raycastTarget = false;
    list.markBacking = &backing;
    for (int r = 0; r < rows; r++) {
        const std::string row = "Row " + std::to_string(r + 1);
        Label& number =
            Text(area.transform(), row + " Number", "", kScoreSheetText, TextAnchor::MiddleRight, kQuietText);
        Label& white = Text(area.transform(), row + " White", "", kScoreSheetText, TextAnchor::MiddleLeft);
        Label& black = Text(area.transform(), row + " Black", "", kScoreSheetText, TextAnchor::MiddleLeft);
        // The list expects number, white, black in this order. The labels are blank until it fills
        // them.
        list.rows.push_back({&number, &white, &black});
    }

    GameObject& navigation = UiBuilder::CreateRect(whole.transform(), "Move Steps");
    list.navigation = &navigation;
    const platform::Ref<GameMoveList> asked(list);
    // `button` names the member of the list that receives the button made, and `target` works out
    // the position to ask for.
    struct Step {
        const char* name;
        const char* caption;
        platform::Ref<Button> GameMoveList::*button;
        int (*target)(const GameMoveList&);
    };
    // With 12 moves played and 5 shown, the buttons ask for 0, 4, 6 and 12 in turn.
    for (const Step& step : {
             Step{"First Move", "\u25C0\u25C0", &GameMoveList::firstButton, [](const GameMoveList&) { return 0; }},
             Step{"Move Back", "\u25C0", &GameMoveList::backButton,
                  [](const GameMoveList& l) { return l.shownMoves() - 1; }},
             Step{"Move Forward", "\u25B6", &GameMoveList::forwardButton,
                  [](const GameMoveList& l) { return l.shownMoves() + 1; }},
             Step{"Last Move", "\u25B6\u25B6", &GameMoveList::lastButton,
                  [](const GameMoveList& l) { return l.moveCount(); }},
         }) {
        Button& button = MakeButton(navigation.transform(), step.name, step.caption, {96, 96});
        list.*step.button = &button;
        // The target is worked out at the press, not now, so it follows the position shown at that
        // moment. The function pointer is copied because `step` belongs to a list that ends with
        // the loop.
        button.onClick.Add([asked, target = step.target] {
            if (asked) asked->Step(target(*asked));
        });
    }

    Button& back = MakeButton(root, "Back To The Game", "Back to the game", {360, 96}, true);
    // Must follow MakeButton, which has just set the caption to the common button size of 40.
    if (Label* caption = back.gameObject().GetComponentInChildren<Label>()) caption->fontSize = kBackToGameText;
    // Asks for the same position as Last Move, the one after all the moves played.
    back.onClick.Add([asked] {
        if (asked) asked->Step(asked->moveCount());
    });
    // Hidden at first, as a new game shows its latest position; the list gets the button so that
    // it can bring it up.
    back.gameObject().SetActive(false);
    list.backToGameButton = &back;
    return {&list, &back};
}
