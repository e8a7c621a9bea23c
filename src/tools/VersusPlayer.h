// One engine taking part in a file-based match: announces itself in a player file, follows
// the manager's file, searches its move when its ply comes and publishes it.
#pragma once

#include "core/Board.h"
#include "core/Move.h"
#include "engine/AISettings.h"
#include "engine/EngineService.h"
#include "engine/Notification.h"
#include "tools/PlayerInfo.h"
#include "tools/VersusCommunication.h"
#include "tools/VersusInfo.h"

#include <string>

namespace Chess::Testing {

class VersusPlayer {
public:
    std::string playerName;
    AISettings& aiSettings;
    std::string logUI;  // the text of the on-screen log; errors also go to the error log
    PlayerInfo playerInfo;
    bool playingAsWhite = false;
    bool thinking = false;

    // Throws std::invalid_argument for a name that cannot be part of a file name.
    VersusPlayer(std::string playerName, AISettings& aiSettings, VersusCommunication& communication);
    ~VersusPlayer();
    VersusPlayer(const VersusPlayer&) = delete;
    VersusPlayer& operator=(const VersusPlayer&) = delete;

    // Chooses the id and writes the player file.
    void Start();
    // Every frame: submits the found move once a second has passed since thinking began.
    void Update();

    const Board& GetBoard() const { return board; }

private:
    Board board;  // declared before the engine, which keeps a reference to it
    EngineService engine;
    Move moveToMake;
    double endThinkTime = 0;
    bool hasMove = false;
    int gameNumber = 0;
    int myNextMovePlyCount = 0;
    int abandonedGameNumber = 0;  // a game stopped because the manager relayed a bad move

    VersusCommunication& communication;
    Notification<const VersusInfo&>::Token managerSubscription;

    void ManagerUpdated(const VersusInfo& versusInfo);
    // Plays the opponent's move relayed by the manager; false (with an error logged) when it
    // is not a legal move of the position.
    bool MakeRelayedMove(const VersusInfo& versusInfo);
    void StartThinking();
    // The move to play; invalid when the position has none.
    Move RunSearch();
    void SubmitMove();
    void Log(const std::string& message);
    void LogError(const std::string& message);
    void ClearLog() { logUI.clear(); }
};

}  // namespace Chess::Testing
