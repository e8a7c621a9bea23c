// A game as one record: "Ai2D" and "Human3D" started from a record in the middle of a clocked
// game (captures both ways, a promotion, a take-back used) show the board, the trays, the
// score sheet, the clocks and the side to move as recorded; a record taken after play comes
// back whole; the clock's increment; and records that cannot be played on are refused with
// nothing changed.
#include "ChessHelpers.h"
#include "FlatGame.h"
#include "Game3D.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "game/GameMoveList.h"
#include "game/GameRecord.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

// A record as a reader of a failure wants it.
void PrintTo(const GameRecord& record, std::ostream* out) {
    *out << "{" << record.id << " from \"" << record.startPosition << "\", " << record.moves.size() << " moves,";
    for (const Move move : record.moves) *out << " " << move.Name();
    *out << "; clocks after them";
    for (const double left : record.clockAfterMove) *out << " " << left;
    *out << "; " << record.timeControl.baseSeconds << "+" << record.timeControl.incrementSeconds << ", white "
         << record.clock(true).remaining << "/" << record.clock(true).spent << ", black "
         << record.clock(false).remaining << "/" << record.clock(false).spent << "; take-backs " << record.takeBacksUsed
         << (record.takenBackThisTurn ? " (this turn)" : "") << ", hints " << record.hintsUsed << "; "
         << record.seats.one.name << " " << Seats::ColourName(record.seats.one.white) << ", " << record.seats.two.name
         << (record.seats.two.computer ? " (computer, " + record.seats.two.level + ")" : "") << "; "
         << ResultName(record.result) << "}";
}

namespace game_testing {
namespace {

using Strings = std::vector<std::string>;

// White's pawns take on d5 and, promoting, on a8, the queen takes the knight; black's bishop
// takes the rook on h1 and the pawn on d5. White is to move, 3:48 into a ten-minute game.
constexpr const char* kStart = "rn2k3/1P6/8/3p4/4P3/8/6b1/4K2R w K - 0 1";
const Strings kMoves{"e4d5", "g2h1", "b7a8q", "e8d7", "a8b8", "h1d5"};

GameRecord MidGameRecord(const Seats& seats) {
    GameRecord record;
    record.id = "00c0ffee00c0ffee";
    record.started = GameRecord::Clock::time_point(std::chrono::seconds(1767225600));
    record.startPosition = kStart;
    Board board = testing_support::BoardFromFen(kStart);
    for (const std::string& squares : kMoves) {
        record.moves.push_back(testing_support::FindMove(board, squares));
        board.MakeMove(record.moves.back());
    }
    record.clockAfterMove = {581, 570.5, 512.25, 549, 431.5, 512.25};
    record.timeControl = TimeControl::TenMinutes();
    record.clock(true) = {431.5, 168.5};
    record.clock(false) = {512.25, 87.75};
    record.takeBacksUsed = 1;
    record.hintsUsed = 2;
    record.seats = seats;
    record.seats.one.name = "Ada";  // names and pictures come from the record
    record.seats.one.picture = Seat::Picture::Male;
    return record;
}

// What the record's position and moves show wherever a game is played on from it.
// Grouped by kind in the trays: pawns, the minor pieces, rooks.
const Strings kWhiteTaken{"0_W", "1_W"};         // the pawn on d5, the rook on h1
const Strings kBlackTaken{"0_B", "2_B", "1_B"};  // the pawn on d5, the knight, the rook
const char* const kSheetNumbers = "1.\n2.\n3.";
const char* const kSheetWhite = "exd5\nbxa8=Q\nQxb8";
const char* const kSheetBlack = "Bxh1\nKd7\nBxd5";

void ExpectSheet(const GameMoveList& sheet) {
    EXPECT_EQ(sheet.Shown().numbers, kSheetNumbers);
    EXPECT_EQ(sheet.Shown().white, kSheetWhite);
    EXPECT_EQ(sheet.Shown().black, kSheetBlack);
}

void ExpectClocksAsRecorded(const GameClocks& clocks, const GameUi& hud) {
    EXPECT_EQ(clocks.side(true), (GameClocks::Side{431.5, 168.5}));
    EXPECT_EQ(clocks.side(false), (GameClocks::Side{512.25, 87.75}));
    EXPECT_EQ(clocks.turn(), std::optional<bool>(true)) << "white's clock runs";
    EXPECT_TRUE(clocks.running());
    EXPECT_EQ(hud.p1TimerR->text, "07:11");
    EXPECT_EQ(hud.p1TimerS->text, "02:48");
    EXPECT_EQ(hud.p2TimerR->text, "08:32");
    EXPECT_EQ(hud.p2TimerS->text, "01:27");
}

class FlatRecord : public FlatGame {
protected:
    GameChoices TenMinutes(bool computer) {
        GameChoices choices;
        choices.computer = computer;
        choices.clock = TimeControl::TenMinutes();
        return choices;
    }
    Strings Tray(bool black) const {
        Strings tags;
        for (const auto& slot : black ? game().cutPieceTrays.p2CutPiece : game().cutPieceTrays.p1CutPiece) {
            if (slot->sprite->name == "blank") break;
            tags.push_back(slot->sprite->name);
        }
        return tags;
    }
    long CapturesHeard() const {
        return std::count_if(t->parts.audio->played.begin(), t->parts.audio->played.end(),
                             [](const platform::PlayedSound& sound) { return sound.clip == "capture"; });
    }
};

TEST_F(FlatRecord, Ai2DStartsFromARecordInTheMiddleOfAClockedGame) {
    Start(TenMinutes(true));
    const GameRecord record = MidGameRecord(game().seats);
    const long capturesBefore = CapturesHeard();
    game().Resume(record);
    EXPECT_EQ(game().Record(), record) << "the record comes back as it went in";
    ExpectClocksAsRecorded(clocks(), hud());
    Frames(1);
    EXPECT_EQ(CapturesHeard(), capturesBefore) << "the moves made again make no sound";

    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::CurrentFen(record.FinalPosition()));
    EXPECT_EQ(FenUtility::CurrentFen(game().searchPosition()), FenUtility::CurrentFen(board()));
    EXPECT_TRUE(board().WhiteToMove);
    EXPECT_FALSE(game().computerToMove()) << "the player is to move";
    EXPECT_EQ(PieceOn("b8"), Piece::Queen | Piece::White) << "the promoted queen";
    EXPECT_EQ(view().lastMadeMove, record.moves.back()) << "the last move is marked";
    EXPECT_EQ(Tray(false), kWhiteTaken);
    EXPECT_EQ(Tray(true), kBlackTaken);
    ExpectSheet(*game().moveList);
    EXPECT_EQ(hud().p1Name->text, "Ada");
    EXPECT_EQ(hud().p1Profile->sprite, hud().male);
    EXPECT_EQ(game().takeBacksUsed(), 1);
    EXPECT_FALSE(Shown(hud().infoPanel)) << "nobody is about to move first";

    // Play goes on: the player's move, then the computer's answer on both boards.
    testing_support::HoldComputer(*game().aiSettings);
    Play("b8c7");
    EXPECT_EQ(clocks().turn(), std::optional<bool>(false)) << "the computer's clock runs while it thinks";
    testing_support::ReleaseComputer(*game().aiSettings);
    ASSERT_TRUE(WaitForComputer());
    EXPECT_EQ(game().moves.size(), record.moves.size() + 2);
    EXPECT_EQ(FenUtility::CurrentFen(game().searchPosition()), FenUtility::CurrentFen(board()));
}

TEST_F(FlatRecord, ARecordTakenAfterPlayComesBackWhole) {
    Start(TenMinutes(false));
    for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5", "b1c3"}) Play(move);
    Seconds(1.5f);
    hud().undoBtn->onClick.Invoke();  // the knight's move taken back
    Seconds(1.2f);
    const GameRecord before = game().Record();
    ASSERT_EQ(before.moves.size(), 4u);
    EXPECT_EQ(before.takeBacksUsed, 1);
    EXPECT_TRUE(before.takenBackThisTurn);
    EXPECT_EQ(before.clockAfterMove.size(), 4u);
    EXPECT_EQ(before.id.size(), 16u);
    EXPECT_EQ(before.result, Result::Playing);
    const Strings whiteTaken = Tray(false), blackTaken = Tray(true);
    const std::string fen = FenUtility::CurrentFen(board());

    game().Resume(before);
    EXPECT_EQ(game().Record(), before);
    EXPECT_EQ(FenUtility::CurrentFen(board()), fen);
    EXPECT_EQ(Tray(false), whiteTaken);
    EXPECT_EQ(Tray(true), blackTaken);
    EXPECT_FALSE(Shown(&hud().undoBtn->gameObject())) << "one take-back between two moves, across a resume too";
    Play("g1f3");
    EXPECT_TRUE(Shown(&hud().undoBtn->gameObject()));
}

// The increment goes on the mover's clock after each move and comes off again when the move
// is taken back.
TEST_F(FlatRecord, AnIncrementGoesOnTheMoversClockAndATakeBackTakesItOff) {
    Start(TenMinutes(false));
    GameRecord record = game().Record();
    record.timeControl = TimeControl::Minutes(3, 2);
    record.clock(true) = {100, 80};
    record.clock(false) = {90, 90};
    game().Resume(record);
    Tap("e2");
    Tap("e4");
    const double afterMove = clocks().side(true).remaining;
    EXPECT_GT(afterMove, 101.9);
    EXPECT_LT(afterMove, 102);
    EXPECT_EQ(game().Record().clockAfterMove, std::vector<double>{afterMove});
    hud().undoBtn->onClick.Invoke();
    EXPECT_NEAR(clocks().side(true).remaining, afterMove - 2, 1e-9);
    EXPECT_TRUE(game().Record().clockAfterMove.empty());
}

// Each record the game cannot play on from is refused, naming why, and the game stays as it was.
TEST_F(FlatRecord, ARecordThatCannotBePlayedOnIsRefusedAndNothingChanges) {
    struct Case {
        const char* name;
        void (*spoil)(GameRecord&);
        const char* why;
    };
    const Case cases[] = {
        {"an illegal move", [](GameRecord& r) { r.moves[1] = r.moves[0]; }, "move 2"},
        {"a start that does not read", [](GameRecord& r) { r.startPosition = "rn2k3/9/8 w - - 0 1"; },
         "start position"},
        {"a clock reading missing", [](GameRecord& r) { r.clockAfterMove.pop_back(); }, "5 clock readings for 6 moves"},
        {"a clock below zero", [](GameRecord& r) { r.clock(false).remaining = -1; }, "clock below zero"},
        {"both seats white", [](GameRecord& r) { r.seats.two.white = true; }, "one colour"},
        {"an ended game", [](GameRecord& r) { r.result = Result::WhiteOutOfTime; }, "has ended"},
        {"the seats the other way round", [](GameRecord& r) { std::swap(r.seats.one.white, r.seats.two.white); },
         "seats"},
        {"no clock",
         [](GameRecord& r) {
             r.timeControl = TimeControl::Untimed();
             r.clockAfterMove.clear();
         },
         "clock"},
    };
    Start(TenMinutes(false));
    Play("e2e4");
    const GameRecord before = game().Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord spoilt = MidGameRecord(game().seats);
        c.spoil(spoilt);
        try {
            game().Resume(spoilt);
            ADD_FAILURE() << "resumed";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
        }
        EXPECT_EQ(game().Record(), before);
    }
    Play("e7e5");
    EXPECT_EQ(game().moves.size(), 2u) << "the game goes on";
}

class ThreeDRecord : public Game3D {
protected:
    Strings Tray(bool black) const {
        Strings tags;
        auto& trays = static_cast<GameManager3DBase&>(game()).cutPieceTrays;
        for (const auto& slot : black ? trays.p2CutPiece : trays.p1CutPiece) {
            if (slot->transform().childCount() == 0) break;
            tags.push_back(slot->transform().GetChild(0).gameObject().GetComponent<PieceLabel>()->text);
        }
        return tags;
    }
};

TEST_F(ThreeDRecord, Human3DStartsFromARecordInTheMiddleOfAClockedGame) {
    Game3DChoices choices;
    choices.clock = TimeControl::TenMinutes();
    Start(choices);
    Seconds(0.5f);
    Play("e2e4");  // a game under way, played over by the record
    const GameRecord record = MidGameRecord(game().seats);
    game().Resume(record);
    Seconds(1.6f);  // the camera's turn to the side to move

    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::CurrentFen(record.FinalPosition()));
    EXPECT_TRUE(board().WhiteToMove);
    EXPECT_EQ(Models("b8"), Strings{"4_W"}) << "the promoted queen stands on b8";
    EXPECT_EQ(Models("d5"), Strings{"3_B"});
    EXPECT_TRUE(Models("e4").empty());
    EXPECT_EQ(Tray(false), kWhiteTaken);
    EXPECT_EQ(Tray(true), kBlackTaken);
    ExpectSheet(*game().moveList);
    EXPECT_EQ(clocks().turn(), std::optional<bool>(true));
    EXPECT_NEAR(clocks().side(true).remaining, 431.5 - 1.6, 0.05) << "white's clock runs on from the record";
    EXPECT_EQ(clocks().side(false), (GameClocks::Side{512.25, 87.75}));
    EXPECT_TRUE(FacesWhite()) << "the camera faces the player to move";
    EXPECT_EQ(hud().p1Name->text, "Ada");
    EXPECT_TRUE(hud().undoBtn->gameObject().activeInHierarchy()) << "a take-back is offered again";

    Play("b8c7");
    EXPECT_FALSE(board().WhiteToMove);
    EXPECT_FALSE(FacesWhite());
}

TEST_F(ThreeDRecord, ARecordGivenWhileTheSceneIsSetUpIsWhereTheGameStarts) {
    Game3DChoices choices;
    choices.clock = TimeControl::TenMinutes();
    Start(choices);
    const GameRecord record = MidGameRecord(game().seats);
    hud().Restart();
    Frames(1);  // the scene is loaded again; its controller has not started yet
    game().Resume(record);
    EXPECT_EQ(game().Record(), record);
    Seconds(1.6f);
    EXPECT_EQ(FenUtility::CurrentFen(board()), FenUtility::CurrentFen(record.FinalPosition()));
    EXPECT_EQ(Tray(true), kBlackTaken);
    EXPECT_TRUE(FacesWhite());
}

}  // namespace
}  // namespace game_testing
