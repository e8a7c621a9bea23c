// The turn of a game from the chosen move to the next player, the end of a game, the
// take-backs and the tray reports.
#include "game/GameManagerBase.h"

#include "choices/Settings.h"
#include "core/BoardRepresentation.h"
#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "core/Piece.h"
#include "engine/AIPlayer.h"
#include "game/GameExport.h"
#include "game/GameMoveList.h"
#include "game/GameOverScreen.h"
#include "game/GameRules.h"
#include "game/GameUi.h"
#include "game/HumanPlayerBase.h"
#include "game/InGameSound.h"
#include "game/PieceTrays.h"
#include "game/ResultText.h"
#include "game/Widgets.h"
#include "game/review/ReviewRequest.h"
#include "notation/PGNCreator.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"
#include "view/HintArrow.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GameManagerBase::OnApplicationPause(bool paused) {
    appPaused_ = paused;
    clocks_.Pause(hudPaused_ || appPaused_);
}

void GameManagerBase::Start() {
    SetUpScene();
    gameBoard.LoadStartPosition();
    searchBoard = gameBoard;
    if (aiSettings) aiSettings->diagnostics.Store(std::make_shared<const SearchDiagnostics>());
    gameBoard.ReportCapturesTo(this);
    if (hud) {
        hud->onPaused.Add(
            [this](bool paused) {
                hudPaused_ = paused;
                clocks_.Pause(hudPaused_ || appPaused_);
            },
            this);
        hud->onReview.Add([this] { ReviewRequest::Open(ReviewRequest::Of(Record())); }, this);
        hud->ShowPlayers(seats, timeControl.timed());
    }
    if (moveList) moveList->onShow.Add([this](int plies) { ShowPosition(plies); }, this);

    begun_ = true;
    if (pendingResume_) {
        const GameRecord record = std::move(*pendingResume_);
        pendingResume_.reset();
        PlayOn(record);
        return;
    }
    NewGame(whitePlayerType, blackPlayerType);
    if (hud) {
        hud->SetInfor(seats);
        SetupPawn();
    }
}

void GameManagerBase::TakePlayerTypesFromSeats() {
    whitePlayerType = seats.SeatOf(true).computer ? PlayerType::AI : PlayerType::Human;
    blackPlayerType = seats.SeatOf(false).computer ? PlayerType::AI : PlayerType::Human;
}

// The colour icon of each player, in the layout of the clock mode.
void GameManagerBase::SetupPawn() {
    if (!hud) return;
    const bool timed = timeControl.timed();
    auto show = [](bool white, const platform::Ref<platform::GameObject>& whitePawn,
                   const platform::Ref<platform::GameObject>& blackPawn) {
        widgets::SetShown(whitePawn, white);
        widgets::SetShown(blackPawn, !white);
    };
    show(seats.one.white, timed ? hud->p1WhitePawn : hud->p1WhitePawnU, timed ? hud->p1BlackPawn : hud->p1BlackPawnU);
    show(seats.two.white, timed ? hud->p2WhitePawn : hud->p2WhitePawnU, timed ? hud->p2BlackPawn : hud->p2BlackPawnU);
}

void GameManagerBase::OnDestroy() {
    if (hud) {
        hud->onPaused.RemoveOwner(this);
        hud->onReview.RemoveOwner(this);
    }
    if (moveList) moveList->onShow.RemoveOwner(this);
    gameBoard.ReportCapturesTo(nullptr);
    // The computer's search stops and its threads are joined here, before the boards go.
    toMove = nullptr;
    whitePlayer.reset();
    blackPlayer.reset();
}

bool GameManagerBase::computerGame() const {
    return whitePlayerType == PlayerType::AI || blackPlayerType == PlayerType::AI;
}

bool GameManagerBase::computerToMove() const {
    if (gameResult != Result::Playing) return false;
    return (gameBoard.WhiteToMove ? whitePlayerType : blackPlayerType) == PlayerType::AI;
}

void GameManagerBase::Update() {
    if (appliedSettings_ != choices::Settings::version()) ApplySettings();
    TakeHint();
    TakeDrawAnswer();
    FollowSwipe();
    // A person does not move while the board shows an earlier position; the computer does.
    if (gameResult == Result::Playing && toMove != nullptr && (!lookingBack_ || computerToMove())) toMove->Update();
    TakeBackWithKey();
    if (exportKey() && platform::Input::GetKeyDown(platform::KeyCode::E)) ExportGame();
}

void GameManagerBase::FixedUpdate() {
    const std::optional<bool> running = clocks_.running() ? clocks_.turn() : std::nullopt;
    const double before = running ? clocks_.side(*running).remaining : 0;
    const std::optional<bool> ranOut = clocks_.Tick(platform::Time::fixedDeltaTime());
    if (hud) hud->ShowClocks(clocks_, seats);
    if (ranOut) {
        OnTimeOut(*ranOut);
    } else if (running && before >= GameClocks::lowTimeSeconds &&
               clocks_.side(*running).remaining < GameClocks::lowTimeSeconds && !seats.SeatOf(*running).computer) {
        InGameSound::lowTimeWarning();  // a person's clock, into its last seconds
    }
}

void GameManagerBase::NewGame(PlayerType whiteType, PlayerType blackType) {
    ClearGame(GameClocks(timeControl));
    gameBoard.LoadStartPosition();
    if (loadCustomPosition) {
        // A position that cannot be played must not leave an empty board behind.
        try {
            gameBoard.LoadPosition(customPosition);
        } catch (const std::exception& error) {
            DevLog::LogError(std::string("The custom position cannot be played (") + error.what() +
                             "); the game starts from the usual position.");
            gameBoard.LoadStartPosition();
        }
    }
    startPosition = gameBoard;
    onPositionLoaded.Invoke();
    gameId_ = GameRecord::NewId();
    // To the millisecond, as the saved game keeps it.
    startedAt_ = std::chrono::floor<std::chrono::milliseconds>(GameRecord::Clock::now());
    whitePlayerType = whiteType;
    blackPlayerType = blackType;
    seats.SeatOf(true).computer = whiteType == PlayerType::AI;
    seats.SeatOf(false).computer = blackType == PlayerType::AI;
    BeginPlay();
}

// The old players go first: a computer still searching owns the search board. The last game's
// panels, trays, moves, take-backs and clocks go with them; a pause panel left open keeps the
// next game's clocks stopped too.
void GameManagerBase::ClearGame(GameClocks nextClocks) {
    CancelHumanInput();  // a selection or an open promotion choice goes with its player
    lookingBack_.reset();
    DropPlayer(whitePlayer, whiteSubscription);
    DropPlayer(blackPlayer, blackSubscription);
    StopAllRoutines();
    if (checkmatePanel) checkmatePanel->SetActive(false);
    if (hud) hud->NewGame();
    if (PieceTrays* cut = trays()) cut->Clear();
    gameMoves.clear();
    moves.clear();
    clockAfterMove_.clear();
    nextClocks.Pause(clocks_.paused());
    clocks_ = nextClocks;
    takeBacksUsed_ = 0;
    ratingChange_.reset();
    takenBackThisTurn_ = false;
    hintsUsed_ = 0;
    DropHint();
    drawSearch_.reset();
    drawDeclinedAtPly_ = -1;
}

// The game board stands where play goes on: the search board follows it, the view and the
// score sheet show it, the players are made and the side to move is told.
void GameManagerBase::BeginPlay() {
    searchBoard = gameBoard;
    ShowMovesAndMaterial();
    if (boardUI) {
        boardUI->lastMadeMove = moves.empty() ? Move::InvalidMove() : moves.back();
        boardUI->UpdatePosition(gameBoard);
        boardUI->ResetSquareColours(true);
    }
    CreatePlayer(whitePlayer, whiteSubscription, whitePlayerType);
    CreatePlayer(blackPlayer, blackSubscription, blackPlayerType);
    gameResult = Result::Playing;
    PrintGameResult(Result::Playing);
    NotifyPlayerToMove();
    if (hud) hud->ShowClocks(clocks_, seats);
}

GameRecord GameManagerBase::Record() const {
    if (!begun_) return pendingResume_ ? *pendingResume_ : RecordToCome();
    GameRecord record;
    record.id = gameId_;
    record.started = startedAt_;
    record.startPosition = FenUtility::CurrentFen(startPosition);
    record.moves = gameMoves;
    record.clockAfterMove = clockAfterMove_;
    record.timeControl = clocks_.control();
    record.clocks = {clocks_.side(true), clocks_.side(false)};
    record.takeBacksUsed = takeBacksUsed_;
    record.takenBackThisTurn = takenBackThisTurn_;
    record.hintsUsed = hintsUsed_;
    record.seats = seats;
    record.result = gameResult;
    return record;
}

// Before the game has begun: the game it will begin with, full clocks and no move.
GameRecord GameManagerBase::RecordToCome() const {
    GameRecord record;
    if (loadCustomPosition) record.startPosition = customPosition;
    record.timeControl = timeControl;
    for (GameClocks::Side& side : record.clocks) side.remaining = timeControl.baseSeconds;
    record.seats = seats;
    return record;
}

void GameManagerBase::Resume(const GameRecord& record) {
    CheckResumable(record);
    if (begun_) {
        PlayOn(record);
    } else {
        pendingResume_ = record;  // the scene is still being set up: the game starts from it
    }
}

void GameManagerBase::CheckResumable(const GameRecord& record) const {
    record.FinalPosition();  // throws when the record does not hold together
    const auto refuse = [](const std::string& why) {
        throw std::invalid_argument("the game cannot go on here: " + why);
    };
    if (record.result != Result::Playing) refuse("it has ended (" + ResultName(record.result) + ")");
    const auto sameSeat = [](const Seat& a, const Seat& b) {
        return a.white == b.white && a.computer == b.computer && (!a.computer || a.level == b.level);
    };
    if (!sameSeat(record.seats.one, seats.one) || !sameSeat(record.seats.two, seats.two)) {
        refuse("its seats (who plays which colour, the computer's and its level) are not this scene's");
    }
    if (record.timeControl.timed() != timeControl.timed()) refuse("one of the two has a clock and the other none");
}

void GameManagerBase::PlayOn(const GameRecord& record) {
    // A slide still under way ends first, on the position it was shown for.
    SettleView();
    GameClocks resumed(record.timeControl);
    resumed.Set(record.clock(true), record.clock(false));
    ClearGame(resumed);
    gameBoard.LoadPosition(record.startPosition);
    startPosition = gameBoard;
    onPositionLoaded.Invoke();
    // The moves are made again as they were; the trays take the captures without a sound.
    replaying_ = true;
    for (const Move move : record.moves) {
        gameBoard.MakeMove(move, false);
        gameMoves.push_back(move);
        moves.push_back(move);
    }
    replaying_ = false;
    clockAfterMove_ = record.clockAfterMove;
    takeBacksUsed_ = record.takeBacksUsed;
    takenBackThisTurn_ = record.takenBackThisTurn;
    hintsUsed_ = record.hintsUsed;
    gameId_ = record.id;
    startedAt_ = record.started;
    seats = record.seats;
    timeControl = record.timeControl;
    if (hud) {
        hud->ShowPlayers(seats, timeControl.timed());
        widgets::SetShown(hud->infoPanel, false);
        SetupPawn();
    }
    BeginPlay();
    // The clocks follow the side to move at once, also where a member passes them on only
    // once a move has been shown.
    clocks_.SetTurn(gameBoard.WhiteToMove);
    if (hud) {
        hud->ShowClocks(clocks_, seats);
    }
}

// The time left on white's and black's clocks and the increment, in a game with a clock.
std::optional<AIPlayer::ClockReading> GameManagerBase::ClocksLeft() const {
    if (!clocks_.timed()) return std::nullopt;
    const auto left = [this](bool white) {
        return AIPlayer::Milliseconds(static_cast<long long>(clocks_.side(white).remaining * 1000));
    };
    return AIPlayer::ClockReading{{left(true), left(false)},
                                  AIPlayer::Milliseconds(clocks_.control().incrementSeconds * 1000LL)};
}

void GameManagerBase::NewGame(bool humanPlaysWhite) {
    PutAtTheBottom(humanPlaysWhite);
    NewGame(humanPlaysWhite ? PlayerType::Human : PlayerType::AI, humanPlaysWhite ? PlayerType::AI : PlayerType::Human);
}

void GameManagerBase::NewComputerVersusComputerGame() {
    PutAtTheBottom(true);
    NewGame(PlayerType::AI, PlayerType::AI);
}

void GameManagerBase::PutAtTheBottom(bool white) {
    if (!boardUI) return;
    boardUI->whiteIsBottom = white;
    boardUI->ResetSquarePositions();
}

// Only the player whose turn it is can move, and only while the game is being played: a
// choice that arrives later (a promotion picked after a time-out) is dropped.
void GameManagerBase::DropPlayer(std::unique_ptr<Player>& slot, Notification<Move>::Token subscription) {
    if (!slot) return;
    slot->onMoveChosen.Remove(subscription);
    if (toMove == slot.get()) toMove = nullptr;
    slot.reset();
}

void GameManagerBase::CreatePlayer(std::unique_ptr<Player>& slot, Notification<Move>::Token& subscription,
                                   PlayerType type) {
    DropPlayer(slot, subscription);
    if (type == PlayerType::AI) {
        auto computer = std::make_unique<AIPlayer>(searchBoard, *aiSettings, [](const Board& position, Move move) {
            return PGNCreator::NotationFromMove(position, move);
        });
        computer->FollowClock([this] { return ClocksLeft(); });
        slot = std::move(computer);
    } else {
        std::unique_ptr<HumanPlayerBase> human = CreateHumanPlayer(gameBoard);
        human->promotionChooser = promotionChooser;
        human->alwaysQueen = choices::Settings::autoQueen();
        slot = std::move(human);
    }
    Player* player = slot.get();
    subscription = slot->onMoveChosen.Add([this, player](Move move) {
        if (player == toMove && gameResult == Result::Playing) OnMoveChosen(move);
    });
}

void GameManagerBase::OnMoveChosen(Move move) {
    takenBackThisTurn_ = false;
    DropHint();  // the arrow goes at the move
    const bool white = gameBoard.WhiteToMove;
    clocks_.MoveMade(white);
    if (clocks_.timed()) clockAfterMove_.push_back(clocks_.side(white).remaining);
    TurnLog("On Move");
    SettleView();
    moveCaptured = false;
    gameBoard.MakeMove(move, false);
    searchBoard.MakeMove(move, false);
    gameMoves.push_back(move);
    moves.push_back(move);
    ShowMovesAndMaterial();
    onMoveMade.Invoke(move);
    if (lookingBack_) {
        MoveMadeOutOfSight();
    } else {
        ShowMove(move);
    }
    // Nobody moves until the turn has passed (a member may wait for its view).
    toMove = nullptr;
    PassTurn();
}

void GameManagerBase::ShowMove(Move move) {
    if (!boardUI) return;
    boardUI->lastMadeMove = move;
    boardUI->StartRoutine(boardUI->AnimateMove(move, gameBoard));
}

void GameManagerBase::MoveMadeOutOfSight() {
    if (!moveCaptured) InGameSound::chipMove();
}

void GameManagerBase::ShowPosition(int plies) {
    if (plies >= static_cast<int>(gameMoves.size())) {
        BackToGame();
        return;
    }
    if (!lookingBack_) {
        CancelHumanInput();  // a piece picked up stays on its square in the game
        // A slide under way ends here (the 3D views put it down), or it would draw the game's
        // position over the earlier one when it ends.
        SettleView();
        if (boardUI) boardUI->StopAllRoutines();
        if (hintArrow && !hintArrow->shown().IsInvalid()) {
            hintAside_ = hintArrow->shown();
            hintArrow->Hide();
        }
    }
    lookingBack_ = std::max(plies, 0);
    Board position = startPosition;
    for (int i = 0; i < *lookingBack_; i++) position.MakeMove(gameMoves[static_cast<std::size_t>(i)], false);
    ShowOnView(position,
               *lookingBack_ > 0 ? gameMoves[static_cast<std::size_t>(*lookingBack_ - 1)] : Move::InvalidMove());
    ShowMovesAndMaterial();
}

void GameManagerBase::BackToGame() {
    if (!lookingBack_) return;
    lookingBack_.reset();
    ShowOnView(gameBoard, gameMoves.empty() ? Move::InvalidMove() : gameMoves.back());
    if (hintAside_) ShowHintArrow(*std::exchange(hintAside_, std::nullopt));
    ShowMovesAndMaterial();
}

void GameManagerBase::FollowSwipe() {
    if (!swipesThroughGame()) return;
    const PointerInput pointer = PointerInput::Read();
    const bool mayStart = pointer.pressed && SwipeMayStartAt(pointer.position);
    if (pointer.pressed) movesAtSwipe_ = gameMoves.size();
    const float shortSide = static_cast<float>(std::min(platform::Screen::width(), platform::Screen::height()));
    const std::optional<int> step = swipe_.Follow(pointer, mayStart, shortSide);
    // A move made meanwhile (a tap that finished one) was what the pointer did.
    if (!step || movesAtSwipe_ != gameMoves.size()) return;
    ShowPosition((lookingBack_ ? *lookingBack_ : static_cast<int>(gameMoves.size())) + *step);
}

// Anywhere on the board while nobody can move on it; on the game's position with a person to
// move, only where that person would not pick up a piece or finish a move with one picked up.
bool GameManagerBase::SwipeMayStartAt(platform::Vector2 screen) const {
    const platform::Camera* camera = platform::Camera::main();
    platform::RaycastHit hit;
    Coord square;
    if (!boardUI || !camera || !platform::Physics::Raycast(camera->ScreenPointToRay(screen), hit) ||
        !boardUI->TryGetSquareUnderMouse(hit.transform().position(), square)) {
        return false;
    }
    if (lookingBack_ || gameResult != Result::Playing || computerToMove()) return true;
    const auto* human = dynamic_cast<const HumanPlayerBase*>(toMove);
    if (human && human->currentState != HumanPlayerBase::InputState::None) return false;
    return !Piece::IsColour(gameBoard.Square[BoardRepresentation::IndexFromCoord(square)], gameBoard.ColourToMove);
}

void GameManagerBase::ShowOnView(const Board& position, Move last) {
    if (!boardUI) return;
    boardUI->lastMadeMove = last;
    boardUI->UpdatePosition(position);
    boardUI->ResetSquareColours(!last.IsInvalid());
}

void GameManagerBase::NotifyPlayerToMove() {
    gameResult = GetGameState();
    if (blackPlayerType != PlayerType::AI) TurnLog("Black Player Type");
    PrintGameResult(gameResult);
    if (gameResult != Result::Playing) {
        DevLog::Log("Game Over");
        EndGame();
    } else {
        TurnLog(std::string("White Move::") + TrueFalse(gameBoard.WhiteToMove));
        toMove = gameBoard.WhiteToMove ? whitePlayer.get() : blackPlayer.get();
        toMove->NotifyTurnToMove();
    }
    ShowTurn();
    OfferTakeBack();
}

Result GameManagerBase::GetGameState() { return GameRules::GetGameState(gameBoard, writesTurnLog()); }

void GameManagerBase::TurnLog(const std::string& line) const {
    if (writesTurnLog()) DevLog::Log(line);
}

void GameManagerBase::PrintGameResult(Result result) {
    TurnLog("Result::" + ResultName(result));
    if (platform::Label* line = resultUI.get()) line->text = ResultText::For(result, line->fontSize);
    if (result != Result::WhiteIsMated && result != Result::BlackIsMated) return;

    InGameSound::checkSoundPlay();
    clocks_.Stop();
    if (hud) hud->GameEnded();
    if (checkmatePanel) checkmatePanel->SetActive(true);
    StartRoutine(ShowGameOverAfterCheckmate());
    const bool whiteWon = result == Result::BlackIsMated;
    TurnLog(whiteWon ? "White Winner" : "Black Winner");
    if (gameOverScreen) gameOverScreen->Winnerupdate(seats, whiteWon);
}

platform::Routine GameManagerBase::ShowGameOverAfterCheckmate() {
    co_await platform::WaitForSeconds{checkmatePanelSeconds};
    InGameSound::gamewinplay();
    if (checkmatePanel) checkmatePanel->SetActive(false);
    ShowGameOverPanel();
}

void GameManagerBase::ShowGameOverPanel() {
    if (gameOverScreen) gameOverScreen->ShowRatingChange(ratingChange_);
    if (hud && hud->gameOverPanel) hud->gameOverPanel->SetActive(true);
}

// No player moves again, no clock runs, and nothing is taken back: the result would no
// longer match the position.
void GameManagerBase::EndGame() {
    BackToGame();  // the position the game ended in
    RateThePlayer();
    toMove = nullptr;
    // A computer still thinking (the person resigned on its turn) stops, and gives the search
    // board back as the game left it.
    for (Player* player : {whitePlayer.get(), blackPlayer.get()}) {
        if (auto* computer = dynamic_cast<AIPlayer*>(player)) computer->Stop();
    }
    CancelHumanInput();
    clocks_.Stop();
    DropHint();
    drawSearch_.reset();
    if (hud) {
        hud->GameEnded();
        hud->ShowUndo(false);
        hud->ShowHint(false);
        hud->EnableDrawOffer(false);
    }
}

// A person's finished game against a rated level, with no take-back and no hint, rates the
// person: a win scores 1, a draw a half.
void GameManagerBase::RateThePlayer() {
    if (gameResult == Result::Playing || ratingChange_ || takeBacksUsed_ > 0 || hintsUsed_ > 0) return;
    if (seats.one.computer == seats.two.computer) return;
    const Seat& person = seats.one.computer ? seats.two : seats.one;
    const Seat& computer = seats.one.computer ? seats.one : seats.two;
    const std::optional<bool> winner = WinningSide(gameResult);
    const double score = !winner ? 0.5 : *winner == person.white ? 1.0 : 0.0;
    ratingChange_ = choices::PlayerRating::RecordGame(computer.level, score);
}

// A clock at zero ends the game: the other side wins on time, or it is a draw when that side
// has only its king; the game-over panel comes at once.
void GameManagerBase::OnTimeOut(bool whiteRanOut) {
    if (gameResult != Result::Playing) return;
    EndByDecision(GameRules::TimeOut(gameBoard, whiteRanOut));
}

void GameManagerBase::EndByDecision(Result result) {
    gameResult = result;
    PrintGameResult(gameResult);
    if (gameOverScreen) {
        if (const std::optional<bool> winner = WinningSide(gameResult)) {
            gameOverScreen->Winnerupdate(seats, *winner);
        } else {
            gameOverScreen->ShowDraw(seats);
        }
    }
    DevLog::Log("Game Over");
    EndGame();
    ShowGameOverPanel();
}

std::string GameManagerBase::ExportGame() {
    const std::string url = GameExport::Export(exportSiteAddress, gameBoard, gameMoves);
    onGameExported.Invoke(url);
    return url;
}

void GameManagerBase::UndoMoves() {
    DevLog::Log("Moves Count::" + std::to_string(moves.size()));
    if (computerGame()) {
        TakeBackAgainstComputer();
        return;
    }
    if (!CanTakeBack()) return;
    TakeBack(1);
    // The side moving again earned its increment with the move taken back.
    clocks_.TakeBackIncrement(gameBoard.WhiteToMove);
    RedrawAfterTakeBack();
    takenBackThisTurn_ = true;
    OfferTakeBack();
    StartRoutine(DelayUndoMovesButton());
}

// The U key takes the last move back without touching the players, the clocks or the undo
// limit. Against the computer it takes back the computer's reply and the move before it, on
// both boards, so the human is to move again; while the computer thinks it does nothing.
void GameManagerBase::TakeBackWithKey() {
    if (takeBackKey() && platform::Input::GetKeyDown(platform::KeyCode::U)) TakeBackLastMove();
}

void GameManagerBase::TakeBackLastMove() {
    if (gameResult != Result::Playing || moves.empty() || !choices::Settings::takeBacks()) return;
    if (computerGame()) {
        TakeBackAgainstComputer();
        return;
    }
    TakeBack(1);
    RedrawAfterTakeBack();
}

bool GameManagerBase::PersonToMove() const {
    return gameResult == Result::Playing && toMove != nullptr && !computerToMove();
}

bool GameManagerBase::CanTakeBack() const {
    if (!choices::Settings::takeBacks() || gameResult != Result::Playing) return false;
    // Against the computer: the person's move and the reply to it, or the person's move alone
    // when the computer has not answered yet... which it always has on the person's turn.
    if (computerGame()) return PersonToMove() && moves.size() >= 2;
    return !moves.empty() && !takenBackThisTurn_;
}

// The clocks first, while the record still holds the times after the two moves: each side's
// clock goes back to what it showed after its move before (or to the start), the time it spent
// on the move taken back comes off its time used, and the person's turn under way is given back.
void GameManagerBase::TakeBackAgainstComputer() {
    if (!CanTakeBack()) return;
    const bool person = gameBoard.WhiteToMove;
    if (clocks_.timed() && clockAfterMove_.size() == moves.size()) {
        clocks_.GiveBackTurn(person);
        for (std::size_t back = 1; back <= 2; ++back) {
            const std::size_t index = moves.size() - back;
            const bool mover = back == 1 ? !person : person;
            const double before =
                index >= 2 ? clockAfterMove_[index - 2] : static_cast<double>(clocks_.control().baseSeconds);
            clocks_.TakeBackMove(mover, before);
        }
    }
    TakeBack(2);
    RedrawAfterTakeBack();
    clocks_.SetTurn(gameBoard.WhiteToMove);
    OfferTakeBack();
}

// The undo button shows while a take-back would be made; so does the hint's, and the draw
// offer is open or greyed.
void GameManagerBase::OfferTakeBack() {
    if (!hud) return;
    hud->ShowUndo(CanTakeBack());
    hud->ShowHint(CanShowHint());
    hud->EnableDrawOffer(CanOfferDraw());
    hud->SetInProgress(gameResult == Result::Playing && !moves.empty());
}

bool GameManagerBase::CanShowHint() const {
    return computerGame() && PersonToMove() && !hintSearch_ && !(hintArrow && !hintArrow->shown().IsInvalid());
}

void GameManagerBase::ShowHint() {
    if (!CanShowHint() || !hintSettings) return;
    hintSearch_ = std::make_unique<OneOffSearch>(gameBoard, *hintSettings, hintLimits);
    hintsUsed_ += 1;
    OfferTakeBack();
}

// The hint's move shows once it is found, for the position it was found for.
void GameManagerBase::TakeHint() {
    if (!hintSearch_ || !hintSearch_->done()) return;
    const std::optional<EngineService::Report> report = hintSearch_->Result();
    const bool stillThere = hintSearch_->position().ZobristKey == gameBoard.ZobristKey;
    hintSearch_.reset();
    if (report && stillThere) ShowHintArrow(report->bestMove);
    OfferTakeBack();
}

// While the board shows an earlier position the arrow waits for the game's.
void GameManagerBase::ShowHintArrow(Move move) {
    if (lookingBack_) {
        hintAside_ = move;
    } else if (hintArrow) {
        hintArrow->Show(move);
    }
}

void GameManagerBase::DropHint() {
    hintSearch_.reset();
    hintAside_.reset();
    if (hintArrow) hintArrow->Hide();
}

void GameManagerBase::AskToResign() {
    if (gameResult != Result::Playing) return;
    if (hud && hud->paused()) hud->ResumeBtn();
    if (!hud) {
        Resign();
        return;
    }
    const bool againstComputer = computerGame();
    const Seat& resigning =
        againstComputer ? (seats.one.computer ? seats.two : seats.one) : seats.SeatOf(gameBoard.WhiteToMove);
    hud->Ask(againstComputer ? "Resign this game?" : resigning.name + ", resign this game?", "Resign", "Keep playing",
             [this] { Resign(); });
}

// Against the computer the person resigns, whoever is to move; between two people, the player
// to move.
void GameManagerBase::Resign() {
    if (gameResult != Result::Playing) return;
    const bool white = computerGame() ? !seats.SeatOf(true).computer : gameBoard.WhiteToMove;
    EndByDecision(white ? Result::WhiteResigned : Result::BlackResigned);
}

bool GameManagerBase::CanOfferDraw() const {
    if (gameResult != Result::Playing || drawSearch_) return false;
    if (drawDeclinedAtPly_ >= 0 && gameBoard.plyCount < drawDeclinedAtPly_ + 2 * drawOfferMoves) return false;
    return !computerGame() || PersonToMove();
}

void GameManagerBase::OfferDraw() {
    if (hud && hud->paused()) hud->ResumeBtn();
    if (!CanOfferDraw()) return;
    if (!computerGame()) {
        const Seat& offering = seats.SeatOf(gameBoard.WhiteToMove);
        const Seat& answering = seats.SeatOf(!gameBoard.WhiteToMove);
        if (!hud) return;
        hud->Ask(
            answering.name + ", " + offering.name + " offers a draw.", "Accept", "Decline", [this] { AcceptDraw(); },
            [this] { DeclineDraw(); });
        OfferTakeBack();
        return;
    }
    // Before its twentieth move is out the computer plays on without thinking about it.
    if (gameBoard.plyCount < 2 * drawOfferFirstMove) {
        DeclineDraw();
        return;
    }
    SearchLimits limits;
    limits.moveTime = std::min(drawOfferThinking, std::chrono::milliseconds(aiSettings->searchTimeMillis));
    drawSearch_ = std::make_unique<OneOffSearch>(gameBoard, *aiSettings, limits);
    OfferTakeBack();
}

// The score is the side to move's, the person's: the computer's is the other way round.
void GameManagerBase::TakeDrawAnswer() {
    if (!drawSearch_ || !drawSearch_->done()) return;
    const std::optional<EngineService::Report> report = drawSearch_->Result();
    const bool stillThere = drawSearch_->position().ZobristKey == gameBoard.ZobristKey;
    drawSearch_.reset();
    if (!stillThere || gameResult != Result::Playing) return;
    const int computersScore = report ? -report->score : 0;
    if (computersScore <= drawAcceptScore) {
        if (hud) hud->ShowNote("The computer accepts");
        AcceptDraw();
    } else {
        DeclineDraw();
    }
}

void GameManagerBase::AcceptDraw() {
    if (gameResult == Result::Playing) EndByDecision(Result::DrawAgreed);
}

void GameManagerBase::DeclineDraw() {
    drawDeclinedAtPly_ = gameBoard.plyCount;
    if (hud && computerGame()) hud->ShowNote("The computer declines");
    OfferTakeBack();
}

void GameManagerBase::FlipBoard() {
    flipped_ = !flipped_;
    InGameSound::buttonTapped();
    TurnBoard(flipped_);
}

void GameManagerBase::ApplySettings() {
    appliedSettings_ = choices::Settings::version();
    for (Player* player : {whitePlayer.get(), blackPlayer.get()}) {
        if (auto* human = dynamic_cast<HumanPlayerBase*>(player)) human->alwaysQueen = choices::Settings::autoQueen();
    }
    OfferTakeBack();
}

void GameManagerBase::TakeBack(int plies) {
    takeBacksUsed_ += 1;
    lookingBack_.reset();  // the board is drawn again from the game once the moves are back
    CancelHumanInput();
    SettleView();
    for (int i = 0; i < plies; i++) {
        const Move move = moves.back();
        moves.pop_back();
        gameBoard.UnmakeMove(move, false);
        searchBoard.UnmakeMove(move, false);
        gameMoves.pop_back();
        if (!clockAfterMove_.empty()) clockAfterMove_.pop_back();
    }
    ShowMovesAndMaterial();
}

// The move list, and the lead in material after the trays' pieces.
void GameManagerBase::ShowMovesAndMaterial() {
    if (moveList) moveList->Show(startPosition, gameMoves, lookingBack_);
    if (PieceTrays* cut = trays()) cut->ShowMaterial(gameBoard);
}

// The position again, with no marks; the last move left is the one a later reset marks.
void GameManagerBase::RedrawAfterTakeBack() {
    if (!boardUI) return;
    boardUI->UpdatePosition(gameBoard);
    if (moves.empty()) {
        boardUI->lastMadeMove = Move::InvalidMove();
    } else {
        boardUI->lastMadeMove = moves.back();
        boardUI->ResetSquareColours(true);
    }
    boardUI->ResetSquareColours(false);
    TakenBack();
}

void GameManagerBase::CancelHumanInput() {
    for (Player* player : {whitePlayer.get(), blackPlayer.get()}) {
        if (auto* human = dynamic_cast<HumanPlayerBase*>(player)) human->CancelPieceSelection();
    }
}

// A second later the button comes back only if a move was made meanwhile, and the clocks go
// back to the side now to move.
platform::Routine GameManagerBase::DelayUndoMovesButton() {
    co_await platform::WaitForSeconds{undoButtonDelaySeconds};
    OfferTakeBack();
    TurnClocks(true);
}

void GameManagerBase::TurnClocks(bool giveBackTime) {
    const bool white = gameBoard.WhiteToMove;
    if (white) {
        TurnLog("White Move");
    } else {
        TurnLog(std::string("P1 color::") + Seats::ColourName(seats.one.white) +
                " P2 color::" + Seats::ColourName(seats.two.white));
        if (seats.PlayerOf(false) == 2) TurnLog("Black Move");
    }
    clocks_.SetTurn(white);
    // The other side gets back the time the cancelled turn took from it.
    if (giveBackTime) clocks_.GiveBackTurn(!white);
}

// The piece goes into the tray of its colour, named as the views name their pieces; an en
// passant capture goes in like any other.
void GameManagerBase::PieceCaptured(int square, int piece, bool /*enPassant*/) {
    moveCaptured = true;
    PieceTrays* cut = trays();
    // A game played again from its record: the view does not show those moves.
    if (replaying_) {
        if (cut) cut->PieceCaptured(BoardView::PieceNameTag(piece));
        return;
    }
    InGameSound::KillSound();
    if (cut) cut->PieceCaptured(CapturedPieceTag(square, piece));
}

std::string GameManagerBase::CapturedPieceTag(int /*square*/, int piece) const {
    return BoardView::PieceNameTag(piece);
}

void GameManagerBase::PieceRestored(int /*square*/, int piece, bool /*enPassant*/) {
    if (PieceTrays* cut = trays()) cut->tableRemove(BoardView::PieceNameTag(piece));
}
