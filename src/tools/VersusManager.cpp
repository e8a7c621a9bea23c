// Match management over the folder's files. Player files are peers' words: a move is played
// only when it comes from the player to move, for the ply being played, and is legal.
#include "tools/VersusManager.h"

#include "engine/TextAsset.h"
#include "notation/FileWriter.h"
#include "notation/PGNGameWriter.h"
#include "tools/MatchReferee.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

namespace Chess::Testing {

namespace {

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream date;
    date << std::put_time(&local, "%Y.%m.%d");
    return date.str();
}

std::string Points(double points) {
    std::ostringstream text;
    text << points;
    return text.str();
}

}  // namespace

VersusManager::VersusManager(VersusCommunication& communication, Options options)
    : communication(communication), options(std::move(options)) {
    // Players keep the last game number they saw; numbering on from the last manager file
    // makes sure that every game of this match is new to them.
    try {
        if (communication.ManagerFileExists()) {
            // Any number other than the last one starts a new game for the players; one near
            // the largest int would run past it.
            const int last = communication.ReadManagerFile().gameNumber;
            firstGameNumber = last >= 0 && last < INT_MAX / 2 ? last + 1 : 1;
        }
    } catch (const std::exception&) {
        // an empty or broken manager file: start from 1
    }
    playerSubscription = communication.onPlayerUpdated.Add([this](const PlayerInfo& info) { PlayerUpdated(info); });
}

VersusManager::~VersusManager() { communication.onPlayerUpdated.Remove(playerSubscription); }

void VersusManager::Update() {
    if (state == State::WaitingForPlayers && FindPlayers()) {
        Report("Players: " + first.playerName + " (id " + std::to_string(first.id) + ") and " + second.playerName +
               " (id " + std::to_string(second.id) + ")");
        state = State::Playing;
        StartGame();
    }
}

bool VersusManager::FindPlayers() {
    struct Found {
        PlayerInfo info;
        fs::file_time_type written;
    };
    std::vector<Found> found;
    for (const std::string& path : communication.GetPlayerFiles()) {
        try {
            std::error_code error;
            const auto written = fs::last_write_time(path, error);
            if (!error) {
                found.push_back({communication.GetPlayerInfo(path), written});
            }
        } catch (const std::exception&) {
            // being written; the next frame reads it again
        }
    }
    // The two newest files with different ids: files left by earlier runs are older.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.written > b.written; });
    for (std::size_t i = 1; i < found.size(); i++) {
        if (found[i].info.id != found[0].info.id) {
            first = found[i].info;  // started first, so white in the first game
            second = found[0].info;
            return true;
        }
    }
    return false;
}

void VersusManager::StartGame() {
    const bool firstIsWhite = gamesPlayed % 2 == 0;
    const PlayerInfo& white = firstIsWhite ? first : second;
    const PlayerInfo& black = firstIsWhite ? second : first;
    match = VersusMatch{white.playerName, black.playerName};
    board.LoadStartPosition();
    moves.clear();
    versusInfo = VersusInfo{white.id, black.id, true, firstGameNumber + gamesPlayed, 0, 0};
    communication.WriteManagerFile(versusInfo);
    Report("Game " + std::to_string(gamesPlayed + 1) + " started: " + match.whitePlayerName + " (white) vs " +
           match.blackPlayerName + " (black)");
}

void VersusManager::PlayerUpdated(const PlayerInfo& info) {
    if (state != State::Playing) {
        return;
    }
    const int idToMove = versusInfo.numPly % 2 == 0 ? versusInfo.whiteID : versusInfo.blackID;
    // A file written before this ply (a player's first file, its move from an earlier game,
    // or the first of the two writes of a move) is not this ply's move.
    if (info.id != idToMove || info.lastMovePly != versusInfo.numPly || info.lastMove == 0) {
        return;
    }
    PlayMove(info, Move(info.lastMove));
}

void VersusManager::PlayMove(const PlayerInfo& mover, Move move) {
    if (!MatchReferee::IsLegal(board, move)) {
        Report("Game " + std::to_string(gamesPlayed + 1) + ": " + mover.playerName +
               " sent an illegal move (move = " + std::to_string(move.Value()) + ")");
        FinishGame(board.WhiteToMove ? "0-1" : "1-0", "illegal move");
        return;
    }
    board.MakeMove(move, false);
    moves.push_back(move);
    const MatchReferee::Outcome outcome = MatchReferee::Judge(board, options.maxPlies);
    if (outcome.over) {
        FinishGame(outcome.result, outcome.reason);
        return;
    }
    versusInfo.numPly++;
    versusInfo.lastMove = move.Value();
    communication.WriteManagerFile(versusInfo);
}

void VersusManager::FinishGame(const std::string& result, const std::string& reason) {
    const bool firstIsWhite = gamesPlayed % 2 == 0;
    if (result == "1/2-1/2") {
        score.draws++;
    } else if ((result == "1-0") == firstIsWhite) {
        score.wins++;
    } else {
        score.losses++;
    }
    WriteGameRecord(result);
    gamesPlayed++;
    Report("Game " + std::to_string(gamesPlayed) + ": " + match.whitePlayerName + " - " + match.blackPlayerName + " " +
           result + " (" + reason + ", " + std::to_string(moves.size()) + " plies). Score: " + first.playerName + " " +
           Points(score.Points()) + " - " + Points(score.Games() - score.Points()) + " " + second.playerName);
    if (gamesPlayed < options.games) {
        StartGame();
        return;
    }
    versusInfo.gameInProgress = false;
    communication.WriteManagerFile(versusInfo);
    state = State::Over;
    Report("Match over: " + first.playerName + " vs " + second.playerName + ": " + score.Summary());
}

void VersusManager::WriteGameRecord(const std::string& result) const {
    if (options.pgnPath.empty()) {
        return;
    }
    TextAsset record{options.pgnPath, ""};
    const std::vector<PGNGame::Tag> tags = {{"Event", "Quillmate engine match"},
                                            {"Date", Today()},
                                            {"Round", std::to_string(gamesPlayed + 1)},
                                            {"White", match.whitePlayerName},
                                            {"Black", match.blackPlayerName}};
    FileWriter::WriteToTextAsset_EditorOnly(record, PGNGameWriter::Write(tags, moves, result), true);
}

void VersusManager::Report(const std::string& line) const {
    if (onReport) {
        onReport(line);
    }
}

}  // namespace Chess::Testing
