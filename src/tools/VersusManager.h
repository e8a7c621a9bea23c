// The manager of a file-based match: pairs the two newest players of the folder, starts
// numbered games with colours alternating, relays each checked move to the other player,
// ends games by the rules, and keeps the score.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/Notification.h"
#include "tools/MatchScore.h"
#include "tools/PlayerInfo.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusInfo.h"
#include "tools/VersusMatch.h"

#include <functional>
#include <string>
#include <vector>

namespace Chess::Testing {

class VersusManager {
public:
    struct Options {
        int games = 10;
        int maxPlies = 400;   // a game still going after this many plies is a draw
        std::string pgnPath;  // every finished game is appended here; none when empty
    };

    // Lines for whoever runs the match: games started and finished, the running score.
    std::function<void(const std::string&)> onReport;

    VersusManager(VersusCommunication& communication, Options options);
    ~VersusManager();
    VersusManager(const VersusManager&) = delete;
    VersusManager& operator=(const VersusManager&) = delete;

    // Every frame, after the communication's own update.
    void Update();
    bool MatchOver() const { return state == State::Over; }
    // From the side of the player who had white in the first game.
    const MatchScore& Score() const { return score; }

private:
    enum class State { WaitingForPlayers, Playing, Over };

    VersusCommunication& communication;
    Options options;
    State state = State::WaitingForPlayers;
    PlayerInfo first;
    PlayerInfo second;
    VersusMatch match;
    VersusInfo versusInfo;
    int firstGameNumber = 1;
    int gamesPlayed = 0;
    Board board;
    std::vector<Move> moves;
    MatchScore score;
    Notification<const PlayerInfo&>::Token playerSubscription;

    bool FindPlayers();
    void StartGame();
    void PlayerUpdated(const PlayerInfo& info);
    void PlayMove(const PlayerInfo& mover, Move move);
    void FinishGame(const std::string& result, const std::string& reason);
    void WriteGameRecord(const std::string& result) const;
    void Report(const std::string& line) const;
};

}  // namespace Chess::Testing
