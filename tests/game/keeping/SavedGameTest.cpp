// The saved game's text: every field comes back as it went out, and a text that is not a
// whole saved game of this version is refused naming what is wrong.
#include "KeptGames.h"
#include "game/keeping/SavedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace {

using keeping_testing::MidGame;

// Sends saved games through ToText and FromText and expects equal ones back, then damages a good
// text in many ways and expects FromText to throw std::invalid_argument. Single-field damage comes
// from a table of edits, and the message must contain the phrase given with each. Texts broken as
// a whole need only be refused.
TEST(SavedGame, EveryFieldComesBackAsItWentOut) {
    // The first game has clock readings, a promotion and help used; the second is untimed, with no
    // readings at all.
    for (const SavedGame& saved :
         {SavedGame{"Ai2D", MidGame()}, SavedGame{"Human3D", keeping_testing::Played(FenUtility::startFen, {"e2e4"},
                                                                                     keeping_testing::TwoPlayers())}}) {
        EXPECT_EQ(SavedGame::FromText(saved.ToText()), saved) << saved.ToText();
    }
}

// One field of a good saved game changed (or removed, for a null), and what the refusal names.
struct Edit {
    const char* what;
    const char* pointer;  // JSON pointer of the field
    nlohmann::json value;
    // Looked for anywhere in the message, so the wording around it may change.
    const char* named;
};

TEST(SavedGame, ATextThatIsNotAWholeSavedGameIsRefusedNamingWhy) {
    const std::string good = SavedGame{"Ai2D", MidGame()}.ToText();
    // Pointers count from 0 and messages from 1, so /moves/1 is reported as move 2. MidGame has
    // six moves, hence one reading for 6. The large take-back count is the highest unsigned 64-bit
    // number, which would turn into -1 if forced into a signed one.
    const Edit edits[] = {
        {"another program's file", "/format", "chess game", "not marked as a Quillmate saved game"},
        {"a newer version", "/version", 2, "newer version of Quillmate (format 2, this one reads 1)"},
        {"no moves", "/moves", nullptr, "no field \"moves\""},
        {"a move that is not legal", "/moves/1", "g2g1", "move 2 (\"g2g1\") is not legal there"},
        {"a move that is not text", "/moves/0", 12, "move 1 is not text"},
        {"a start that does not read", "/startPosition", "8/8/8 w", "start position does not read"},
        {"a clock below zero", "/clocks/white/remaining", -1, "clocks.white.remaining"},
        {"a clock reading missing", "/clockAfterMove", nlohmann::json::array({581}), "1 clock readings for 6 moves"},
        {"both players white", "/seats/two/white", true, "both players on one colour"},
        {"an unknown picture", "/seats/one/picture", "robot", "seats.one.picture"},
        {"an unknown result", "/result", "Resigned?", "(\"Resigned?\") is no result"},
        {"a count out of range", "/takeBacksUsed", 18446744073709551615ULL, "takeBacksUsed\" is outside"},
        {"a count below zero", "/hintsUsed", -3, "hintsUsed\" is outside"},
        {"a flag that is a number", "/takenBackThisTurn", 1, "not true or false"},
        {"an increment that is text", "/timeControl/incrementSeconds", "2", "not a whole number"},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Parsed afresh for each edit, so one edit's damage never reaches the next.
        nlohmann::json document = nlohmann::json::parse(good);
        const nlohmann::json::json_pointer pointer(edit.pointer);
        if (edit.value.is_null()) {
            // Erases by key from the parent object, so a null can remove a named field but not an
            // element of an array.
            document.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            document[pointer] = edit.value;
        }
        try {
            SavedGame::FromText(document.dump());
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            // Any other exception type is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(edit.named), std::string::npos) << error.what();
        }
    }
    // The brackets balance, so this is well-formed JSON, nested 100000 deep; it must be refused
    // without exhausting the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& broken : {good.substr(0, good.size() / 2), std::string(), std::string("[1, 2]"), deep}) {
        EXPECT_THROW(SavedGame::FromText(broken), std::invalid_argument) << broken;
    }
}

}  // namespace
