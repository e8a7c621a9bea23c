// Collections in, bare movetext out. A game without moves writes no line, so an empty line
// (where the book builder stops reading) can never appear in a games file.
#include "notation/MultiPGNParser.h"

#include "notation/FileWriter.h"
#include "notation/PGNCollectionReader.h"

void MultiPGNParser::ParseAll() {
    gamesRead = 0;
    gamesWritten = 0;
    movesWritten = 0;
    bytesBefore = 0;
    bytesTotal = 0;
    for (const TextAsset& input : inputFiles) {
        bytesTotal += input.text.size();
    }
    std::string result;
    for (const TextAsset& input : inputFiles) {
        result += Parse(input.text);
        bytesBefore += input.text.size();
    }
    FileWriter::WriteToTextAsset_EditorOnly(outputFile, result, append);
}

std::string MultiPGNParser::Parse(const std::string& text) {
    std::string lines;
    PGNCollectionReader reader(text);
    PGNGame game;
    while (reader.Next(game)) {
        gamesRead++;
        if (game.HasMoves()) {
            lines += game.BareMoveText() + "\n";
            gamesWritten++;
            for (const std::string& token : game.moveTokens) {
                movesWritten += PGNGame::IsResult(token) ? 0 : 1;
            }
        }
        if (onProgress) {
            onProgress(gamesRead, bytesBefore + reader.BytesRead(), bytesTotal);
        }
    }
    return lines;
}
