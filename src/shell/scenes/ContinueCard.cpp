// The card's rows are written from the saved record alone; the game itself is made again only
// when the player continues.
#include "shell/scenes/ContinueCard.h"

#include "game/ClockText.h"
#include "game/keeping/NextGame.h"
#include "game/keeping/SavedGame.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"
#include "view/art/BoardPicture.h"

#include <string>
#include <vector>

namespace {

using platform::RectPlacement;
using platform::TextAnchor;
using platform::Vector2;

// Landscape and portrait sizes. Both widths also feed the row and button widths worked out in
// Build, so changing one here moves those with it.
constexpr Vector2 kLandscapeCard{660, 660};
constexpr Vector2 kPortraitCard{1000, 580};
constexpr float kLandscapePicture = 260;
constexpr float kPortraitPicture = 280;
constexpr float kOpponentTop = -100;
// Shared by the picture and the first text row, which keeps their tops level in both orientations.
constexpr float kPictureTop = -196;
constexpr float kRowHeight = 44;
constexpr int kPicturePixels = 256;

// Who the game is against: the computer and its level, or the two players.
std::string Opponent(const Seats& seats) {
    // Seat one is looked at first, so if both seats were the computer's, seat one would be named.
    // With neither, the pointer stays null and both players' names are used instead.
    const Seat* computer = seats.one.computer ? &seats.one : seats.two.computer ? &seats.two : nullptr;
    if (computer) return "Against " + computer->name + " (" + computer->level + ")";
    return seats.one.name + " against " + seats.two.name;
}

// Beside the picture: the clock and each side's time left, the move reached and the side to
// move.
std::vector<std::string> Rows(const GameRecord& record) {
    // Gives five rows for a timed game (the control, White's time, Black's time, the move, the
    // side to move) and three for an untimed one. Build dims the last two rows by their place, so
    // those two must stay at the end.
    std::vector<std::string> rows;
    if (record.timeControl.timed()) {
        rows.push_back("Clock " + record.timeControl.Name());
        for (const bool white : {true, false}) {
            rows.push_back(std::string(white ? "White " : "Black ") +
                           ClockText::MinutesSeconds(static_cast<float>(record.clock(white).remaining)));
        }
    } else {
        rows.push_back("No clock");
    }
    // The counters are read from the position after the last recorded move, not from the start.
    const Board position = record.FinalPosition();
    // Two plies make one move, and counting starts at 1: with 0 or 1 plies played this is move 1,
    // with 2 it is move 2, with 7 it is move 4.
    rows.push_back("Move " + std::to_string(position.plyCount / 2 + 1));
    rows.push_back(position.WhiteToMove ? "White to move" : "Black to move");
    return rows;
}

}  // namespace

platform::GameObject& ContinueCard::Build(platform::Transform& canvas, UiManager& menu, const SavedGame& saved) {
    platform::Image& card = platform::UiBuilder::CreateImage(canvas, "ContinueCard", ShellStyle::card, kLandscapeCard);
    // The landscape placement comes first, the portrait one second, here and in the calls below.
    // The card hangs from the middle of the left edge in landscape and from the top centre in
    // portrait.
    platform::OrientedCanvas::Of(card).Place(card, {RectPlacement::At({0, 0.5f}, {80, -20}, kLandscapeCard, {0, 0.5f}),
                                                    RectPlacement::At({0.5f, 1}, {0, -340}, kPortraitCard, {0.5f, 1})});
    platform::Transform& inside = card.transform();
    platform::Label& heading = ShellWidgets::Text(inside, "Heading", "Your game", 52);
    ShellWidgets::Place(heading, {0, 1}, {1, 1}, {ShellStyle::margin, -28}, {-2 * ShellStyle::margin, 70}, {0, 1});

    const GameRecord& record = saved.record;
    const float x = ShellStyle::margin;
    platform::Label& opponent = ShellWidgets::Text(inside, "Opponent", Opponent(record.seats),
                                                   ShellStyle::smallSize + 2, TextAnchor::UpperLeft);
    ShellWidgets::Place(opponent, {0, 1}, {1, 1}, {x, kOpponentTop}, {-2 * x, 90}, {0, 1});

    platform::Image& picture = platform::UiBuilder::CreateImage(inside, "Position", platform::Color::White(), {0, 0});
    // Drawn once while the card is built; nothing here redraws it later.
    picture.sprite =
        platform::Sprite::Create(BoardPicture::Draw(record.FinalPosition(), kPicturePixels, record.seats.one.white));
    // The picture is only to look at, so it takes no pointer hits.
    picture.raycastTarget = false;
    platform::OrientedCanvas::Of(picture).Place(
        picture, {RectPlacement::At({0, 1}, {x, kPictureTop}, {kLandscapePicture, kLandscapePicture}, {0, 1}),
                  RectPlacement::At({0, 1}, {x, kPictureTop}, {kPortraitPicture, kPortraitPicture}, {0, 1})});

    const std::vector<std::string> rows = Rows(record);
    // The text column starts to the right of the picture, so each orientation needs its own left
    // edge. The rows then run to 20 units short of the card's right edge.
    const float landscapeX = x + kLandscapePicture + 30;
    const float portraitX = x + kPortraitPicture + 40;
    for (std::size_t i = 0; i < rows.size(); i++) {
        // With five rows this holds for i = 3 and 4, with three rows for i = 1 and 2. Adding to i
        // rather than subtracting from the unsigned size avoids a wrap below zero.
        const bool quiet = i + 2 >= rows.size();  // the move and the side to move, after the clocks
        platform::Label& row =
            ShellWidgets::Text(inside, "Row " + std::to_string(i), rows[i], ShellStyle::smallSize,
                               TextAnchor::MiddleLeft, quiet ? ShellStyle::quietText : ShellStyle::text);
        // Five rows take 5 * 44 = 220 units, which stays within the picture's height of 260 or
        // 280.
        const float y = kPictureTop - kRowHeight * static_cast<float>(i);
        platform::OrientedCanvas::Of(row).Place(
            row, {RectPlacement::At({0, 1}, {landscapeX, y}, {kLandscapeCard.x - landscapeX - 20, kRowHeight}, {0, 1}),
                  RectPlacement::At({0, 1}, {portraitX, y}, {kPortraitCard.x - portraitX - 20, kRowHeight}, {0, 1})});
    }

    const Vector2 button{kLandscapeCard.x - 2 * ShellStyle::margin, ShellStyle::buttonHeight};
    platform::Button& go =
        ShellWidgets::Button(inside, "ContinueBtn", "Continue  \u2192", button, ButtonWeight::Accent);
    // In landscape the button spans the card between its margins. In portrait it is anchored
    // bottom right and its width is cut so that its left edge falls on portraitX, in line with the
    // text rows.
    platform::OrientedCanvas::Of(go).Place(
        go, {RectPlacement::At({0.5f, 0}, {0, 36}, button, {0.5f, 0}),
             RectPlacement::At({1, 0}, {-x, 36}, {kPortraitCard.x - portraitX - x, button.y}, {1, 0})});
    // The saved game is captured by value, because the press comes long after Build has returned
    // and the caller's reference may be gone. The record is handed to NextGame before the scene is
    // asked for, so that the game is waiting when the scene starts.
    MenuButtons::Wire(go, platform::Ref<UiManager>(menu), [saved](UiManager& ui) {
        NextGame::Continue(saved);
        ui.LoadGameScene(saved.scene);
    });
    return card.gameObject();
}
