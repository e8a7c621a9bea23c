// Fills the game-over panel and the end banner from the game's seats and result.
#include "game/GameOverScreen.h"

#include "game/ResultText.h"
#include "game/Widgets.h"

#include <cmath>

using widgets::SetShown;
using widgets::SetSprite;
using widgets::SetText;

// Turns a finished game's seats and result into crowns, pictures and lines of text. ShowResult
// takes either the winner's path or the draw's, which set the crowns, players and title, and then
// writes the reason and the banner itself. The rating line is not part of that path: it keeps its
// former text until ShowRatingChange is called.
void GameOverScreen::Awake() { instance = this; }

void GameOverScreen::FillPlayers(const Seats& seats) {
    for (const int player : {1, 2}) {
        const Seat& seat = seats.Player(player);
        // Players count from 1, the widget arrays from 0.
        const auto index = static_cast<std::size_t>(player - 1);
        SetText(username[index], seat.name);
        SetSprite(profile[index], seat.picture == Seat::Picture::Male ? male : female);
    }
}

void GameOverScreen::Winnerupdate(const Seats& seats, bool whiteWon) {
    // A colour won, but the crowns belong to players: if player 2 has white and white wins,
    // crown[1] shows.
    const bool playerOneWon = seats.PlayerOf(whiteWon) == 1;
    SetShown(crown[0], playerOneWon);
    SetShown(crown[1], !playerOneWon);
    FillPlayers(seats);
    SetText(title, ResultText::WinnerLine(seats.SeatOf(whiteWon).name));
}

void GameOverScreen::ShowDraw(const Seats& seats) {
    SetShown(crown[0], false);
    SetShown(crown[1], false);
    FillPlayers(seats);
    SetText(title, "Draw");
}

void GameOverScreen::ShowResult(const Seats& seats, Result result) {
    const std::optional<bool> winner = WinningSide(result);
    if (winner) {
        Winnerupdate(seats, *winner);
    } else {
        ShowDraw(seats);
    }
    SetText(reason, ResultText::Reason(result));
    SetText(bannerTitle, ResultText::Headline(result));
    SetText(bannerLine, winner ? ResultText::WinnerLine(seats.SeatOf(*winner).name) : ResultText::Reason(result));
}

void GameOverScreen::ShowRatingChange(const std::optional<choices::PlayerRating::Change>& change) {
    SetText(rating, change ? RatingChangeText(*change) : "");
}

std::string GameOverScreen::RatingChangeText(const choices::PlayerRating::Change& change) {
    const long after = std::lround(change.after.rating);
    // Both ratings are rounded before subtracting, so the change agrees with the ratings a player
    // sees: 1200.4 to 1215.6 gives 1216 and +16, where the raw difference of 15.2 would round to
    // 15.
    const long moved = after - std::lround(change.before.rating);
    return "Your rating " + std::to_string(after) + " (" + (moved >= 0 ? "+" : "") + std::to_string(moved) + ")";
}
