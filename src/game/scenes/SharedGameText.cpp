// The text is the archive's own PGN, so a shared game and a kept one read the same anywhere.
#include "game/scenes/SharedGameText.h"

#include "game/keeping/ArchivePgn.h"

#include <string>

SharedGame SharedGameText::Of(const GameRecord& record) {
    const std::string players = record.seats.SeatOf(true).name + " v " + record.seats.SeatOf(false).name;
    const std::string result =
        record.result == Result::Playing ? std::string("in play") : ArchivePgn::ResultToken(record.result);
    const std::size_t moves = (record.moves.size() + 1) / 2;
    SharedGame game;
    game.subject = "Quillmate: " + players + ", " + result;
    game.text = ArchivePgn::Write(record);
    game.preview = players + ", " + result + ", " + std::to_string(moves) + (moves == 1 ? " move" : " moves") +
                   ".\nThe game as PGN text: Copy puts it on the clipboard.";
    return game;
}
