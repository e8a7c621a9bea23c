// The game rewound to its start for the tags, the movetext from there, and the escaping.
#include "game/GameExport.h"

#include "core/Board.h"
#include "core/FenUtility.h"
#include "notation/PGNCreator.h"
#include "platform/Application.h"

// Works on a copy of the board, so the caller's game is untouched, and expects `moves` to hold
// exactly the moves that led from the start to `board`.
std::string GameExport::PgnText(const Board& board, const std::vector<Move>& moves) {
    Board start = board;
    // Newest first, because a move can only be unmade from the position it produced: after e4 e5,
    // e5 comes off before e4.
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) start.UnmakeMove(*move, false);
    const std::string startFen = FenUtility::CurrentFen(start);
    std::string text;
    if (startFen != FenUtility::startFen) text = "[SetUp \"1\"]\n[FEN \"" + startFen + "\"]\n\n";
    return text + PGNCreator::CreatePGN(start, moves);
}

std::string GameExport::PasteUrl(const std::string& siteAddress, const std::string& pgn) {
    std::string site = siteAddress;
    while (!site.empty() && site.back() == '/') site.pop_back();
    // Only the PGN is escaped; the address, path and key go in as they stand.
    return site + pastePath + "?" + pgnQueryKey + "=" + UrlEscape(pgn);
}

std::string GameExport::UrlEscape(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative, and the shift below would
        // index before the start of `hex`.
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            // High four bits first: a space is 0x20, so hex[2] and hex[0] give "%20".
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string GameExport::Export(const std::string& siteAddress, const Board& board, const std::vector<Move>& moves) {
    const std::string pgn = PgnText(board, moves);
    const std::string url = PasteUrl(siteAddress, pgn);
    platform::Application::OpenURL(url);
    platform::Application::SetClipboard(pgn);
    return url;
}
