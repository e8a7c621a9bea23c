// What the game controllers share: the game board and the search board, the seats and one
// player per colour, the moves and the undo stack, the clocks, the turn (a chosen move made on
// both boards, shown by the view, then the end-of-game test and the next player told to move),
// the result line, the checkmate panel and the game-over panel, the take-backs (once per turn
// between two people; against the computer, your move and its reply), the U key, the hint, the
// resignation and the draw offers, the board turned round, the player's settings, and the
// captured-piece trays the game board reports to. The HUD only shows what the controller tells
// it. The members of the family give their own human player, their view's way of showing a
// move and turning the board, and their set-up.
#pragma once

#include "choices/PlayerRating.h"
#include "choices/TimeControl.h"
#include "core/Board.h"
#include "core/CaptureTrays.h"
#include "core/Move.h"
#include "engine/AIPlayer.h"
#include "engine/AISettings.h"
#include "engine/Player.h"
#include "engine/SearchLimits.h"
#include "game/BoardSwipe.h"
#include "game/GameClocks.h"
#include "game/GameExport.h"
#include "game/GameRecord.h"
#include "game/OneOffSearch.h"
#include "game/Result.h"
#include "game/Seats.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BoardView;
class GameOverScreen;
class HintArrow;
class GameUi;
class HumanPlayerBase;
class GameMoveList;
class PieceTrays;
class PromotionChooser;

namespace platform {
class GameObject;
class Label;
}  // namespace platform

class GameManagerBase : public platform::Component, public CaptureTrays {
public:
    enum class PlayerType { Human = 0, AI = 1 };

    // The set-up's position when loadCustomPosition is set.
    static constexpr const char* defaultCustomPosition =
        "1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1";
    // How long the end banner (checkmatePanel) shows before the game-over panel.
    static constexpr float checkmatePanelSeconds = 3;
    // How long the undo button stays away after a take-back.
    static constexpr float undoButtonDelaySeconds = 1;
    // The computer's move starts no sooner than this after the last move has slid into place
    // (or the game has begun), however fast it was found (a book move too): the player sees
    // both moves.
    static constexpr float computerReplyPauseSeconds = 0.5f;
    // The computer considers a draw only after this many moves of each side, accepts one when
    // its own search scores the position at or below drawAcceptScore (centipawns) for itself,
    // and hears another offer only drawOfferMoves moves after it declined one.
    static constexpr int drawOfferFirstMove = 20;
    static constexpr int drawAcceptScore = 30;
    static constexpr int drawOfferMoves = 5;
    // The longest it thinks about a draw offer, and the hint's time.
    static constexpr std::chrono::milliseconds drawOfferThinking{1000};
    static constexpr std::chrono::milliseconds hintThinking{1000};

    platform::Event<> onPositionLoaded;
    platform::Event<Move> onMoveMade;
    // Raised after ExportGame with the link it opened.
    platform::Event<std::string> onGameExported;

    // Who plays which colour, and the clock the game is played with: the scene sets them from
    // the menu's choices (a board no menu set up keeps two people and no clock).
    Seats seats;
    TimeControl timeControl;
    platform::Ref<GameUi> hud;
    platform::Ref<GameOverScreen> gameOverScreen;
    std::vector<Move> gameMoves;  // the game record
    platform::Ref<platform::GameObject> checkmatePanel;
    bool loadCustomPosition = false;
    std::string customPosition = defaultCustomPosition;
    PlayerType whitePlayerType = PlayerType::Human;
    PlayerType blackPlayerType = PlayerType::Human;
    std::shared_ptr<AISettings> aiSettings;
    platform::Ref<platform::Label> resultUI;
    Result gameResult = Result::Playing;
    std::vector<Move> moves;  // every move made, for the take-back; the last on top
    platform::Ref<BoardView> boardUI;
    platform::Ref<PromotionChooser> promotionChooser;
    // The outside chess site whose paste page ExportGame opens.
    std::string exportSiteAddress = GameExport::defaultSiteAddress;
    platform::Ref<GameMoveList> moveList;
    // The hint: the computer's strength it is searched at (the Master level's) and its limits.
    std::shared_ptr<AISettings> hintSettings;
    SearchLimits hintLimits = [] {
        SearchLimits limits;
        limits.moveTime = hintThinking;
        return limits;
    }();
    platform::Ref<HintArrow> hintArrow;

    // The game position; only the controller changes it.
    const Board& board() const { return gameBoard; }
    const Board& searchPosition() const { return searchBoard; }
    Player* playerToMove() const { return toMove; }
    // A computer plays one side (or both); the search board then follows every move.
    bool computerGame() const;
    // The game goes on and the computer is to move (it is thinking, or about to hand its move over).
    bool computerToMove() const;
    const GameClocks& clocks() const { return clocks_; }
    // The game runs something on the wall clock: the computer thinks or a clock runs. Frames
    // counted on the command line keep to real time while it holds.
    bool RealTimeNeeded() const { return computerToMove() || clocks_.running(); }
    // Take-backs made in this game, and whether one has been made since the last move.
    int takeBacksUsed() const { return takeBacksUsed_; }
    bool takenBackThisTurn() const { return takenBackThisTurn_; }
    // Hints asked for in this game.
    int hintsUsed() const { return hintsUsed_; }
    // A take-back would be made now: the setting allows them, and between two people one has not
    // been made since the last move; against the computer the person is to move and has a move
    // to take back.
    bool CanTakeBack() const;
    // Against the computer, on the person's turn, with no hint on its way or shown.
    bool CanShowHint() const;
    // A hint is being searched (its report not given yet).
    bool hintSearching() const { return hintSearch_ && !hintSearch_->done(); }
    // A draw may be offered: the game goes on, no answer is awaited, and none was declined in
    // the last drawOfferMoves moves; against the computer only on the person's turn.
    bool CanOfferDraw() const;
    // The computer thinks about a draw offer (its answer not found yet).
    bool drawOfferPending() const { return drawSearch_ && !drawSearch_->done(); }
    // The board is seen from the other side than at the start of the game.
    bool flipped() const { return flipped_; }
    // How this game moved the player's rating: set when a person's game against a rated level
    // ends without a take-back or a hint used; none otherwise.
    const std::optional<choices::PlayerRating::Change>& ratingChange() const { return ratingChange_; }

    void Start() override;
    void Update() override;
    // Runs the clock of the side to move; a clock at zero ends the game.
    void FixedUpdate() override;
    void OnDestroy() override;
    // A hidden page or an app in the background stops both clocks until it is back.
    void OnApplicationPause(bool paused) override;

    // Loads the position, makes the players and tells the first one to move.
    void NewGame(PlayerType whiteType, PlayerType blackType);
    // The game as it stands, as one value.
    GameRecord Record() const;
    // Plays on from the record: its position and moves (the trays and the score sheet as they
    // were), clocks, take-backs, seats and side to move. This scene's seats must be the
    // record's in who plays which colour and the computer's level (their names and pictures
    // are taken from the record), and both have a clock or neither. Throws
    // std::invalid_argument, naming why, before anything changes, when the record does not
    // hold together, has ended, or is for other seats or another kind of clock. Called while
    // the scene is still being set up, the game starts from the record.
    void Resume(const GameRecord& record);
    // Against the computer, with the human's colour at the bottom of the view.
    void NewGame(bool humanPlaysWhite);
    // The computer against itself, white at the bottom.
    void NewComputerVersusComputerGame();
    // The undo button: takes the last move back, once between two moves.
    void UndoMoves();
    // The U key's take-back: between two people the undo button's (one a move), against the
    // computer its reply and the move before it, with the clocks as the undo button leaves them;
    // nothing while the computer thinks, and nothing with take-backs switched off.
    void TakeBackLastMove();
    // Against the computer (the undo button and the U key): the person's last move and the
    // computer's reply are taken back on both boards, and both clocks go back to where they
    // stood when that move's turn began.
    void TakeBackAgainstComputer();
    // The hint: the best move for the person, searched at the Master level's strength for at most
    // a second, shown as an arrow until the next move. The record counts it.
    void ShowHint();
    // The pause panel's resignation: asks first, then the player to move gives the game up
    // (against the computer, the person).
    void AskToResign();
    void Resign();
    // The pause panel's draw offer: against the computer, it answers from its search ("The
    // computer accepts" / "The computer declines"); between two people, the other player answers
    // on the board.
    void OfferDraw();
    void AcceptDraw();
    void DeclineDraw();
    // The board turned round, and the players' cards with it.
    void FlipBoard();
    // Opens the game's PGN text on the outside site's paste page and copies it to the
    // clipboard (the E key of the members that offer it); returns the link opened.
    std::string ExportGame();
    // The HUD's colour icons from the seats' colours.
    void SetupPawn();
    // Looking back: the board shows the position after `plies` moves of the game, with that
    // move marked, while the game goes on underneath (the clocks run, a computer's move
    // arrives in the move list without changing the board); nobody moves on the board
    // meanwhile. The game's latest position (or any count past it) is the game itself.
    void ShowPosition(int plies);
    // The board shows the game as it stands again.
    void BackToGame();
    // The moves made in the position the board shows while looking back; none while it
    // shows the game.
    std::optional<int> lookingBack() const { return lookingBack_; }

    // The game board's capture reports.
    void PieceCaptured(int square, int piece, bool enPassant) override;
    void PieceRestored(int square, int piece, bool enPassant) override;

protected:
    // The member's human player on the game board.
    virtual std::unique_ptr<HumanPlayerBase> CreateHumanPlayer(Board& board) = 0;
    // Starts showing a move the boards have just made.
    virtual void ShowMove(Move move);
    // The trays the captures go to, or none.
    virtual PieceTrays* trays() { return nullptr; }
    // Before the players are made: the set-up of the member (player types, the view's side).
    virtual void SetUpScene() {}
    // The game scenes' members: the player types are the seats'.
    void TakePlayerTypesFromSeats();
    // Before a move is made or taken back on the boards: a view still showing an earlier
    // move catches up (the 3D views put down a slide under way), so what it draws is the
    // position the boards change from.
    virtual void SettleView() {}
    // The name tag the trays are given for a piece captured on `square` (the board has not
    // changed yet): by default the tag of its code; the 3D controllers read the label of the
    // model on the square.
    virtual std::string CapturedPieceTag(int square, int piece) const;
    // After a move is shown: the end-of-game test and the next player told to move, at once
    // unless the member waits for its view first.
    virtual void PassTurn() { NotifyPlayerToMove(); }
    // Once the next player is told to move (or the game has ended): the clocks follow the side
    // to move, and the member shows what else it shows of the turn (the 3D pass-and-play
    // camera turns round).
    virtual void ShowTurn() { TurnClocks(false); }
    // After a take-back has been drawn.
    virtual void TakenBack() {}
    // A move made while the board shows an earlier position: the view does not show it (the
    // board catches up when the player goes back to the game); its sound plays.
    virtual void MoveMadeOutOfSight();
    // Whether a swipe across the board steps through the game (the 3D board's turns the camera).
    virtual bool swipesThroughGame() const { return false; }
    // Whether the U key takes moves back in this member.
    virtual bool takeBackKey() const { return true; }
    // Turns the board to be seen from the other side than the game began with (`flipped`) or
    // back; the players' cards follow.
    virtual void TurnBoard(bool /*flipped*/) {}
    // The player's settings as they are now (at the start and after every change): the
    // members' own follow (the flat trays' piece set).
    virtual void ApplySettings();
    // Whether the turn's developer log lines are written (every line but "Game Over").
    virtual bool writesTurnLog() const { return true; }
    // Whether the E key exports the game.
    virtual bool exportKey() const { return false; }

    void OnMoveChosen(Move move);
    void NotifyPlayerToMove();
    // The move just made took a piece (its capture sound has played).
    bool moveCaptured = false;
    Result GetGameState();
    void PrintGameResult(Result result);
    // The clocks (and the HUD's highlight) follow the side to move; with `giveBackTime`, the
    // other side gets back the time of the turn a take-back cancelled.
    void TurnClocks(bool giveBackTime);

private:
    Board gameBoard;
    Board searchBoard;
    Board startPosition;  // where this game began, for the move list
    // Declared after the boards they play on, so they go first.
    std::unique_ptr<Player> whitePlayer;
    std::unique_ptr<Player> blackPlayer;
    Player* toMove = nullptr;
    Notification<Move>::Token whiteSubscription = 0;
    Notification<Move>::Token blackSubscription = 0;
    GameClocks clocks_;
    // The clocks stand while the HUD's pause panel is open or the app is in the background.
    bool hudPaused_ = false;
    bool appPaused_ = false;
    // The time left on the mover's clock after each move, with a clock.
    std::vector<double> clockAfterMove_;
    int takeBacksUsed_ = 0;
    bool takenBackThisTurn_ = false;
    int hintsUsed_ = 0;
    std::optional<choices::PlayerRating::Change> ratingChange_;
    bool flipped_ = false;
    int appliedSettings_ = -1;
    // The hint and the computer's thought on a draw offer, while they search.
    std::unique_ptr<OneOffSearch> hintSearch_;
    std::unique_ptr<OneOffSearch> drawSearch_;
    // The ply at which a draw offer was last declined, or -1.
    int drawDeclinedAtPly_ = -1;
    std::string gameId_;
    GameRecord::Clock::time_point startedAt_;
    // The moves of a record are being made again (no sound, trays by the piece's code).
    bool replaying_ = false;
    // Game time since which no move has been sliding on the view.
    double stillSince_ = 0;
    // Start has run; before it, a record to resume waits here.
    bool begun_ = false;
    std::optional<GameRecord> pendingResume_;
    std::optional<int> lookingBack_;
    // The hint's move, set aside while the board shows an earlier position.
    std::optional<Move> hintAside_;
    BoardSwipe swipe_;
    std::size_t movesAtSwipe_ = 0;  // the moves of the game when the swipe began

    std::optional<AIPlayer::ClockReading> ClocksLeft() const;
    bool ComputerMayAnswer();
    void TurnLog(const std::string& line) const;
    void PutAtTheBottom(bool white);
    void DropPlayer(std::unique_ptr<Player>& slot, Notification<Move>::Token subscription);
    void CreatePlayer(std::unique_ptr<Player>& slot, Notification<Move>::Token& subscription, PlayerType type);
    GameRecord RecordToCome() const;
    void CheckResumable(const GameRecord& record) const;
    void PlayOn(const GameRecord& record);
    void ClearGame(GameClocks nextClocks);
    void BeginPlay();
    void EndGame();
    void RateThePlayer();
    void OnTimeOut(bool whiteRanOut);
    // The game ends by a decision (a time-out, a resignation, an agreed draw): the result line,
    // the game-over panel at once.
    void EndByDecision(Result result);
    void OfferTakeBack();
    void TakeHint();
    void TakeDrawAnswer();
    void DropHint();
    void ShowHintArrow(Move move);
    bool PersonToMove() const;
    void ShowGameOverPanel();
    void TakeBackWithKey();
    void TakeBack(int plies);
    void RedrawAfterTakeBack();
    void CancelHumanInput();
    void ShowMovesAndMaterial();
    platform::Routine ShowGameOverAfterBanner(bool mate);
    // Before the player to move reads the same pointer: a swipe's step through the game.
    void FollowSwipe();
    bool SwipeMayStartAt(platform::Vector2 screen) const;
    // The view shows `position` with `last` marked (none: no mark).
    void ShowOnView(const Board& position, Move last);
    platform::Routine DelayUndoMovesButton();
};
