// The words of a shared game: the subject names the players and the result, the text is the
// game as the archive writes it (standard PGN: the seven tags and more, the moves in SAN), and
// the preview says in two lines what the text is.
#pragma once

#include "game/GameRecord.h"
#include "game/HudSharing.h"

class SharedGameText {
public:
    // "Quillmate: Ann v Bob, 1-0" ("…, in play" for a game not over).
    static SharedGame Of(const GameRecord& record);
};
