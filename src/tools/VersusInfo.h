// The content of the manager's file: which game is on, who has which colour, and the last
// move played.
#pragma once

#include <cstdint>
#include <string>

namespace Chess::Testing {

struct VersusInfo {
    int whiteID = 0;
    int blackID = 0;
    bool gameInProgress = false;
    int gameNumber = 0;          // a change starts a new game
    int numPly = 0;              // ply of the next move to be played, 0 = white's first
    std::uint16_t lastMove = 0;  // 0 when no move has been played

    std::string ToJson() const;
    // Throws std::runtime_error when the text is not a JSON object or a member does not fit.
    static VersusInfo FromJson(const std::string& text);

    // The file's members in their order (`Self` is VersusInfo or const VersusInfo).
    template <typename Self, typename Visit>
    static void Members(Self& info, Visit&& visit) {
        visit("whiteID", info.whiteID);
        visit("blackID", info.blackID);
        visit("gameInProgress", info.gameInProgress);
        visit("gameNumber", info.gameNumber);
        visit("numPly", info.numPly);
        visit("lastMove", info.lastMove);
    }
};

}  // namespace Chess::Testing
