// The export of a game: its PGN text opened on an outside chess site's paste page (path
// "/paste", the text as the URL-escaped value of the query key "pgn") and put on the
// clipboard, for a player to analyse or keep the game elsewhere.
#pragma once

#include "core/Move.h"

#include <string>
#include <vector>

class Board;

class GameExport {
public:
    // The site whose paste page an export opens, unless the controller is given another.
    static constexpr const char* defaultSiteAddress = "https://lichess.org";
    static constexpr const char* pastePath = "/paste";
    static constexpr const char* pgnQueryKey = "pgn";
    // What a board tells the player once a game has been exported.
    static constexpr const char* exportedNote = "The game is open on the paste page, and its PGN is on the clipboard.";

    // The PGN text of the game that reached `board` through `moves` (made in that order): its
    // movetext, numbered from where the game began, after SetUp and FEN tags when it did not
    // begin at the usual start (the site could not replay it otherwise).
    static std::string PgnText(const Board& board, const std::vector<Move>& moves);
    // The paste page of the site with the text as its query: "https://site/paste?pgn=1.%20e4".
    // A slash ending the site's address is dropped.
    static std::string PasteUrl(const std::string& siteAddress, const std::string& pgn);
    // Every byte but the letters, digits and "-._~" as %XX (upper-case hex), so nothing of the
    // text (a "+", "#", "&", "=", a space, a quote, a line break) can change what the link says.
    static std::string UrlEscape(const std::string& text);
    // Opens the paste page through the platform and copies the PGN text to the clipboard;
    // returns the link it opened.
    static std::string Export(const std::string& siteAddress, const Board& board, const std::vector<Move>& moves);
};
