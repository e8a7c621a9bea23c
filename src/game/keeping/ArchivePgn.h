// A game as the archive keeps it: one standard PGN game that any chess program reads. The
// seven standard tags; when it began (UTC as well as local), the clock (TimeControl), how it
// ended (Termination: "normal", "time forfeit", or "unterminated" for a game left
// unfinished), which side the computer played (WhiteType/BlackType "program"), its level by
// name and its rating from the levels' calibration (WhiteLevel and WhiteElo, or Black…), who
// was player 1 (PlayerOne "White" or "Black"), the number of half-moves (PlyCount), SetUp and
// FEN for a game from its own position, and after each move the time left on the mover's clock
// as a {[%clk 0:09:55]} comment.
#pragma once

#include "choices/PlayerRating.h"
#include "game/GameRecord.h"
#include "notation/PGNGame.h"

#include <string>
#include <vector>

class ArchivePgn {
public:
    // `moreTags` are written after the game's own (a rating change, say).
    static std::string Write(const GameRecord& record, const std::vector<PGNGame::Tag>& moreTags = {});
    // After a rated game, the person's rating before it and how far it moved, on the person's
    // colour as chess sites write them: WhiteElo "1200" and WhiteRatingDiff "+12" (or Black…);
    // the rating after it is the sum.
    static std::vector<PGNGame::Tag> RatingTags(const Seats& seats, const choices::PlayerRating::Change& change);
    // "1-0", "0-1", "1/2-1/2", or "*" while the game is being played.
    static std::string ResultToken(Result result);
    // The [%clk] comment's time: whole hours, minutes and seconds, the seconds cut down.
    static std::string ClockText(double seconds);
    // The standard TimeControl value: "600", "180+2", "-" without a clock.
    static std::string TimeControlText(const TimeControl& control);
};
