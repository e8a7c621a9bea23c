// The content of a player's file in the match folder: who the player is and its last move.
#pragma once

#include <cstdint>
#include <string>

namespace Chess::Testing {

struct PlayerInfo {
    std::string playerName;
    int id = 0;
    int lastMovePly = 0;  // ply of the last submitted move, 0 = white's first
    std::uint16_t lastMove = 0;

    // {"playerName":"A","id":5230,"lastMovePly":0,"lastMove":0}
    std::string ToJson() const;
    // Throws std::runtime_error when the text is not a JSON object or a member does not fit.
    static PlayerInfo FromJson(const std::string& text);

    // The file's members in their order (`Self` is PlayerInfo or const PlayerInfo).
    template <typename Self, typename Visit>
    static void Members(Self& info, Visit&& visit) {
        visit("playerName", info.playerName);
        visit("id", info.id);
        visit("lastMovePly", info.lastMovePly);
        visit("lastMove", info.lastMove);
    }
};

}  // namespace Chess::Testing
