// Collections in, bare movetext out. A game without moves writes no line, so an empty line
// (where the book builder stops reading) can never appear in a games file.
#include "notation/MultiPGNParser.h"

#include "core/FenUtility.h"
#include "notation/FileWriter.h"
#include "notation/GamesFileLine.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <climits>
#include <stdexcept>

namespace {

// The game's line: a game is written only when it reads from its start position to its last
// move, since a book built from a line cut short, or from the wrong position, would count
// moves nobody played there. Throws std::invalid_argument saying why it is left out.
std::string GamesFileText(const PGNGame& game) {
    const Board start = game.StartPosition();
    PGNLoader::Stop stop;
    PGNLoader::MovesFromPGN(start, game.BareMoveText(), INT_MAX, &stop);
    if (stop.stopped) {
        throw std::invalid_argument("stopped at \"" + stop.token + "\", move index " + std::to_string(stop.moveIndex) +
                                    " (" + stop.reason + ")");
    }
    GamesFileLine line{"", game.BareMoveText()};
    const std::string fen = FenUtility::CurrentFen(start);
    if (fen != FenUtility::startFen) line.startFen = fen;
    return line.Text();
}

}  // namespace

void MultiPGNParser::ParseAll() {
    gamesRead = 0;
    gamesWritten = 0;
    gamesLeftOut = 0;
    movesWritten = 0;
    problems.clear();
    bytesBefore = 0;
    bytesTotal = 0;
    for (const TextAsset& input : inputFiles) {
        bytesTotal += input.text.size();
    }
    std::string result;
    for (const TextAsset& input : inputFiles) {
        result += Parse(input);
        bytesBefore += input.text.size();
    }
    FileWriter::WriteToTextAsset_EditorOnly(outputFile, result, append);
}

std::string MultiPGNParser::Parse(const TextAsset& input) {
    std::string lines;
    PGNCollectionReader reader(input.text);
    PGNGame game;
    for (int number = 1; reader.Next(game); number++) {
        gamesRead++;
        const std::string where = input.path + ": game " + std::to_string(number) + " ";
        if (!game.problem.empty()) problems.push_back(where + "may have lost moves: " + game.problem);
        if (game.HasMoves()) {
            try {
                lines += GamesFileText(game) + "\n";
                gamesWritten++;
                for (const std::string& token : game.moveTokens) {
                    movesWritten += PGNGame::IsResult(token) ? 0 : 1;
                }
            } catch (const std::invalid_argument& error) {
                gamesLeftOut++;
                problems.push_back(where + "left out: " + error.what());
            }
        }
        if (onProgress) {
            onProgress(gamesRead, bytesBefore + reader.BytesRead(), bytesTotal);
        }
    }
    return lines;
}
