// The player side of the match protocol. The manager is a peer: every move it relays is
// checked against the legal moves before it touches the board.
#include "tools/VersusPlayer.h"

#include "core/DevLog.h"
#include "tools/MatchClock.h"
#include "tools/MatchReferee.h"

#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Chess::Testing {

VersusPlayer::VersusPlayer(std::string playerName, AISettings& aiSettings, VersusCommunication& communication)
    : playerName(std::move(playerName)), aiSettings(aiSettings), engine(board, aiSettings),
      communication(communication) {
    if (!VersusCommunication::IsValidPlayerName(this->playerName)) {
        throw std::invalid_argument("player name \"" + this->playerName +
                                    "\" is refused: use letters, digits, \"-\" and \"_\" only");
    }
    ClearLog();
    managerSubscription = communication.onManagerUpdated.Add([this](const VersusInfo& info) { ManagerUpdated(info); });
}

VersusPlayer::~VersusPlayer() { communication.onManagerUpdated.Remove(managerSubscription); }

void VersusPlayer::Start() {
    // Players started in the same millisecond would share an id and both play white.
    std::set<int> taken;
    for (const std::string& path : communication.GetPlayerFiles()) {
        try {
            taken.insert(communication.GetPlayerInfo(path).id);
        } catch (const std::exception&) {
            // an unreadable file holds no id to avoid
        }
    }
    int id = MatchClock::TickCount();
    while (taken.count(id) != 0) {
        id++;
    }
    playerInfo = PlayerInfo{playerName, id, 0, 0};
    communication.WritePlayerInfo(playerInfo);
}

void VersusPlayer::Update() {
    if (thinking && MatchClock::SecondsSinceStart() > endThinkTime && hasMove) {
        SubmitMove();
    }
}

void VersusPlayer::ManagerUpdated(const VersusInfo& versusInfo) {
    std::ostringstream now;
    now << std::fixed << std::setprecision(2) << MatchClock::SecondsSinceStart();
    Log(now.str() + " Manager updated");
    playingAsWhite = versusInfo.whiteID == playerInfo.id;
    if (!versusInfo.gameInProgress) {
        return;
    }
    if (!playingAsWhite && versusInfo.blackID != playerInfo.id) {
        return;  // a game between two other players of the folder
    }
    if (versusInfo.gameNumber != gameNumber) {
        myNextMovePlyCount = playingAsWhite ? 0 : 1;
        gameNumber = versusInfo.gameNumber;
        board.LoadStartPosition();
        Log("Game " + std::to_string(gameNumber) + " started. Playing as " + (playingAsWhite ? "White" : "Black"));
    }
    if (versusInfo.numPly == myNextMovePlyCount && !thinking && gameNumber != abandonedGameNumber) {
        if (versusInfo.numPly > 0 && !MakeRelayedMove(versusInfo)) {
            abandonedGameNumber = gameNumber;
            return;
        }
        StartThinking();
    }
}

bool VersusPlayer::MakeRelayedMove(const VersusInfo& versusInfo) {
    const Move move(versusInfo.lastMove);
    if (!MatchReferee::IsLegal(board, move)) {
        LogError("Manager relayed an illegal move (move = " + std::to_string(move.Value()) + ") in game " +
                 std::to_string(gameNumber) + "; no longer playing this game");
        return false;
    }
    board.MakeMove(move, false);
    return true;
}

void VersusPlayer::StartThinking() {
    Log("Started thinking... ply = " + std::to_string(myNextMovePlyCount));
    endThinkTime = MatchClock::SecondsSinceStart() + 1;
    hasMove = false;
    thinking = true;
    moveToMake = RunSearch();
    if (moveToMake.IsInvalid()) {
        LogError("No legal move to play in game " + std::to_string(gameNumber));
        thinking = false;
        return;
    }
    hasMove = true;
}

// On the frame loop's thread.
Move VersusPlayer::RunSearch() { return engine.Run(aiSettings.DirectSearchLimits()).bestMove; }

void VersusPlayer::SubmitMove() {
    board.MakeMove(moveToMake, false);
    // The move first, with the previous ply: a reader that sees only this write ignores it.
    playerInfo.lastMove = moveToMake.Value();
    communication.WritePlayerInfo(playerInfo);
    playerInfo.lastMovePly = myNextMovePlyCount;
    communication.WritePlayerInfo(playerInfo);
    thinking = false;
    hasMove = false;
    myNextMovePlyCount += 2;
    Log("Submitted Move (move = " + std::to_string(moveToMake.Value()) + ")");
}

void VersusPlayer::Log(const std::string& message) { logUI += message + "\n"; }

void VersusPlayer::LogError(const std::string& message) {
    logUI += message + "\n";
    DevLog::LogError(message);
}

}  // namespace Chess::Testing
