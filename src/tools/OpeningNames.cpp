// Every named line played out once; the key of its last position names it.
#include "tools/OpeningNames.h"

#include "core/Board.h"
#include "core/TextUtility.h"
#include "notation/LongAlgebraicNotation.h"
#include "notation/PGNCollectionReader.h"
#include "notation/PGNLoader.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace Chess::Testing {

OpeningNames::OpeningNames(const std::string& collection) {
    const std::optional<std::string> text = TextUtility::ReadFile(collection);
    if (!text) throw std::runtime_error("cannot read " + collection);
    PGNCollectionReader reader(*text);
    PGNGame game;
    while (reader.Next(game)) {
        const std::string name = game.TagValue("Opening");
        if (name.empty()) continue;
        Board board = game.StartPosition();
        for (const Move move : PGNLoader::MovesFromPGN(board, game.BareMoveText())) board.MakeMove(move);
        // The first line of the collection to reach a position names it.
        names.emplace(board.ZobristKey, name);
    }
}

std::string OpeningNames::NameOf(const std::vector<std::string>& moves) const {
    Board board;
    board.LoadStartPosition();
    std::string name;
    for (const std::string& text : moves) {
        const Move move = LongAlgebraicNotation::ToMove(board, text);
        if (move.IsInvalid()) break;
        board.MakeMove(move);
        if (const auto found = names.find(board.ZobristKey); found != names.end()) name = found->second;
    }
    return name;
}

std::vector<std::string> OpeningNames::Tags(const std::string& name) {
    // Letters with accents (two bytes of UTF-8 from U+00C0 to U+00FF) as their plain letter, as
    // the public tags have them ("Reti_Opening"); any other character outside a word is dropped.
    static constexpr std::string_view plain = "AAAAAAACEEEEIIIIDNOOOOO OUUUUY  aaaaaaaceeeeiiiidnooooo ouuuuy y";
    const auto tag = [](const std::string& words) {
        std::string text;
        const std::string trimmed = TextUtility::Trim(words);
        for (std::size_t i = 0; i < trimmed.size(); i++) {
            const unsigned char c = static_cast<unsigned char>(trimmed[i]);
            if (c == ' ') text += '_';
            else if (std::isalnum(c) || c == '-') text += static_cast<char>(c);
            else if (c == 0xC3 && i + 1 < trimmed.size()) {
                const unsigned char next = static_cast<unsigned char>(trimmed[++i]);
                if (next >= 0x80 && next < 0xC0 && plain[next - 0x80] != ' ') text += plain[next - 0x80];
            } else if (c == 0xC4 && i + 1 < trimmed.size() &&
                       (static_cast<unsigned char>(trimmed[i + 1]) & 0xFE) == 0x86) {
                text += trimmed[++i] == '\x86' ? 'C' : 'c';  // C and c with an acute accent
            }
        }
        return text;
    };
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) return {tag(name)};
    const std::string family = tag(name.substr(0, colon));
    const std::string variation = name.substr(colon + 1, name.find(',', colon) - colon - 1);
    return {family, family + "_" + tag(variation)};
}

}  // namespace Chess::Testing
