// The turn of a game from the chosen move to the next player, the end of a game, the
// take-backs and the tray reports.
#include "game/GameManagerBase.h"

#include "choices/Globals.h"
#include "core/DevLog.h"
#include "engine/AIPlayer.h"
#include "game/FramePacing.h"
#include "game/GameExport.h"
#include "game/GameOverScreen.h"
#include "game/GameRules.h"
#include "game/GameUi.h"
#include "game/HumanPlayerBase.h"
#include "game/InGameSound.h"
#include "game/PieceTrays.h"
#include "game/ResultText.h"
#include "game/ScoreSheet.h"
#include "game/Widgets.h"
#include "notation/PGNCreator.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "view/BoardView.h"

#include <exception>

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void GameManagerBase::Start() {
    SetUpScene();
    gameBoard.LoadStartPosition();
    searchBoard = gameBoard;
    if (aiSettings) aiSettings->diagnostics.Store(std::make_shared<const SearchDiagnostics>());
    gameBoard.ReportCapturesTo(this);
    if (GameUi* hud = GameUi::instance.get()) {
        hud->onTimeOut.Add([this](int player) { OnTimeOut(player); }, this);
    }

    NewGame(whitePlayerType, blackPlayerType);

    if (GameUi* hud = GameUi::instance.get()) {
        hud->SetInfor();
        SetupPawn();
    }
}

// The colour icon of each player, in the layout of the clock mode; a colour that is neither
// leaves the icons as the scene made them.
void GameManagerBase::SetupPawn() {
    GameUi* hud = GameUi::instance.get();
    if (hud == nullptr) return;
    const bool tenMinutes = Globals::TenMintimerMode;
    auto show = [](const std::string& colour, const platform::Ref<platform::GameObject>& white,
                   const platform::Ref<platform::GameObject>& black) {
        if (colour != "white" && colour != "black") return;
        widgets::SetShown(white, colour == "white");
        widgets::SetShown(black, colour == "black");
    };
    show(Globals::p1Color, tenMinutes ? hud->p1WhitePawn : hud->p1WhitePawnU,
         tenMinutes ? hud->p1BlackPawn : hud->p1BlackPawnU);
    show(Globals::p2Color, tenMinutes ? hud->p2WhitePawn : hud->p2WhitePawnU,
         tenMinutes ? hud->p2BlackPawn : hud->p2BlackPawnU);
}

void GameManagerBase::OnDestroy() {
    if (GameUi* hud = GameUi::instance.get()) hud->onTimeOut.RemoveOwner(this);
    gameBoard.ReportCapturesTo(nullptr);
    FramePacing::computerThinking = false;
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
    if (gameResult == Result::Playing && toMove != nullptr) toMove->Update();
    TakeBackWithKey();
    if (exportKey() && platform::Input::GetKeyDown(platform::KeyCode::E)) ExportGame();
    FramePacing::computerThinking = computerToMove();
}

void GameManagerBase::NewGame(PlayerType whiteType, PlayerType blackType) {
    // The old players go first: a computer still searching owns the search board. The last
    // game's banner, panel, trays and clocks go with them.
    DropPlayer(whitePlayer, whiteSubscription);
    DropPlayer(blackPlayer, blackSubscription);
    StopAllRoutines();
    if (checkmatePanel) checkmatePanel->SetActive(false);
    if (GameUi* hud = GameUi::instance.get()) hud->NewGame();
    if (PieceTrays* cut = trays()) cut->Clear();
    gameMoves.clear();
    moves.clear();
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
    searchBoard = gameBoard;
    startPosition = gameBoard;
    ShowScoreSheet();
    onPositionLoaded.Invoke();
    if (boardUI) {
        boardUI->lastMadeMove = Move::InvalidMove();
        boardUI->UpdatePosition(gameBoard);
        boardUI->ResetSquareColours(true);
    }
    whitePlayerType = whiteType;
    blackPlayerType = blackType;
    CreatePlayer(whitePlayer, whiteSubscription, whiteType);
    CreatePlayer(blackPlayer, blackSubscription, blackType);
    gameResult = Result::Playing;
    PrintGameResult(Result::Playing);
    NotifyPlayerToMove();
}

// The time left on white's and black's clocks, in ten-minute mode.
std::optional<std::array<AIPlayer::Milliseconds, 2>> GameManagerBase::ClocksLeft() {
    const GameUi* hud = GameUi::instance.get();
    if (!Globals::TenMintimerMode || hud == nullptr) return std::nullopt;
    const auto left = [](float seconds) { return AIPlayer::Milliseconds(static_cast<long long>(seconds * 1000)); };
    const bool playerOneWhite = Globals::p1Color == "white";
    return std::array<AIPlayer::Milliseconds, 2>{left(playerOneWhite ? hud->p1timerR : hud->p2timerR),
                                                 left(playerOneWhite ? hud->p2timerR : hud->p1timerR)};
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
        computer->FollowClock([] { return ClocksLeft(); });
        slot = std::move(computer);
    } else {
        std::unique_ptr<HumanPlayerBase> human = CreateHumanPlayer(gameBoard);
        human->promotionChooser = promotionChooser;
        slot = std::move(human);
    }
    Player* player = slot.get();
    subscription = slot->onMoveChosen.Add([this, player](Move move) {
        if (player == toMove && gameResult == Result::Playing) OnMoveChosen(move);
    });
}

void GameManagerBase::OnMoveChosen(Move move) {
    Globals::undoCount = 0;
    if (GameUi* hud = GameUi::instance.get()) hud->ShowUndo(!computerGame());
    Globals::p1Timer = 0;
    Globals::p2Timer = 0;
    TurnLog("On Move");
    SettleView();
    moveCaptured = false;
    gameBoard.MakeMove(move, false);
    searchBoard.MakeMove(move, false);
    gameMoves.push_back(move);
    moves.push_back(move);
    ShowScoreSheet();
    onMoveMade.Invoke(move);
    ShowMove(move);
    // Nobody moves until the turn has passed (a member may wait for its view).
    toMove = nullptr;
    PassTurn();
}

void GameManagerBase::ShowMove(Move move) {
    if (!boardUI) return;
    boardUI->lastMadeMove = move;
    boardUI->StartRoutine(boardUI->AnimateMove(move, gameBoard));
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
    if (GameUi* hud = GameUi::instance.get()) hud->GameEnded();
    if (checkmatePanel) checkmatePanel->SetActive(true);
    StartRoutine(ShowGameOverAfterCheckmate());
    const std::string winner = WinnerColour(result);
    TurnLog(winner == "black" ? "Black Winner" : "White Winner");
    if ((Globals::p1Color == winner || Globals::p2Color == winner) && gameOverScreen) {
        gameOverScreen->Winnerupdate(winner);
    }
}

platform::Routine GameManagerBase::ShowGameOverAfterCheckmate() {
    co_await platform::WaitForSeconds{checkmatePanelSeconds};
    InGameSound::gamewinplay();
    if (checkmatePanel) checkmatePanel->SetActive(false);
    if (GameUi* hud = GameUi::instance.get()) {
        if (hud->gameOverPanel) hud->gameOverPanel->SetActive(true);
    }
}

// No player moves again, no clock runs, and nothing is taken back: the result would no
// longer match the position.
void GameManagerBase::EndGame() {
    toMove = nullptr;
    CancelHumanInput();
    FramePacing::computerThinking = false;
    if (GameUi* hud = GameUi::instance.get()) {
        hud->GameEnded();
        hud->ShowUndo(false);
    }
}

// A clock at zero ends the game here too: the other side wins on time, or it is a draw when
// that side has only its king.
void GameManagerBase::OnTimeOut(int player) {
    if (gameResult != Result::Playing) return;
    const bool whiteRanOut = (player == 1 ? Globals::p1Color : Globals::p2Color) == "white";
    gameResult = GameRules::TimeOut(gameBoard, whiteRanOut);
    PrintGameResult(gameResult);
    if (IsDraw(gameResult) && gameOverScreen) gameOverScreen->ShowDraw();
    DevLog::Log("Game Over");
    EndGame();
}

std::string GameManagerBase::ExportGame() {
    const std::string url = GameExport::Export(exportSiteAddress, gameBoard, gameMoves);
    onGameExported.Invoke(url);
    return url;
}

void GameManagerBase::UndoMoves() {
    DevLog::Log("Moves Count::" + std::to_string(moves.size()));
    if (Globals::undoCount > 0 || moves.empty()) return;
    // Against the computer the take-back is the U key's, which keeps both boards in step.
    if (gameResult != Result::Playing || computerGame()) return;
    TakeBack(1);
    RedrawAfterTakeBack();
    Globals::undoCount += 1;
    if (GameUi* hud = GameUi::instance.get()) hud->ShowUndo(false);
    StartRoutine(DelayUndoMovesButton());
}

// The U key takes the last move back without touching the players, the clocks or the undo
// limit. Against the computer it takes back the computer's reply and the move before it, on
// both boards, so the human is to move again; while the computer thinks it does nothing.
void GameManagerBase::TakeBackWithKey() {
    if (takeBackKey() && platform::Input::GetKeyDown(platform::KeyCode::U)) TakeBackLastMove();
}

void GameManagerBase::TakeBackLastMove() {
    if (gameResult != Result::Playing || moves.empty()) return;
    if (computerGame()) {
        if (computerToMove() || moves.size() < 2) return;
        TakeBack(2);
    } else {
        TakeBack(1);
    }
    RedrawAfterTakeBack();
}

void GameManagerBase::TakeBack(int plies) {
    CancelHumanInput();
    SettleView();
    for (int i = 0; i < plies; i++) {
        const Move move = moves.back();
        moves.pop_back();
        gameBoard.UnmakeMove(move, false);
        searchBoard.UnmakeMove(move, false);
        gameMoves.pop_back();
    }
    ShowScoreSheet();
}

void GameManagerBase::ShowScoreSheet() {
    if (scoreSheet) scoreSheet->Show(startPosition, gameMoves);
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

platform::Routine GameManagerBase::DelayUndoMovesButton() {
    co_await platform::WaitForSeconds{undoButtonDelaySeconds};
    if (Globals::undoCount < 1 && !computerGame() && gameResult == Result::Playing) {
        if (GameUi* hud = GameUi::instance.get()) hud->ShowUndo(true);
    }
    SetTurnFlags(true);
    Globals::p1Timer = 0;
    Globals::p2Timer = 0;
}

void GameManagerBase::SetTurnFlags(bool giveBackTime) {
    GameUi* hud = GameUi::instance.get();
    if (hud == nullptr) return;
    auto runPlayer = [&](int player) {
        hud->startP1Timer = player == 1;
        hud->startP2Timer = player == 2;
        if (!giveBackTime) return;
        // The other player gets back the time the cancelled turn took from them.
        const float spent = player == 1 ? Globals::p2Timer : Globals::p1Timer;
        (player == 1 ? hud->p2timerR : hud->p1timerR) += spent;
        (player == 1 ? hud->p2timerS : hud->p1timerS) -= spent;
    };
    if (gameBoard.WhiteToMove) {
        TurnLog("White Move");
        if (Globals::p1Color == "white") {
            runPlayer(1);
        } else if (Globals::p2Color == "white") {
            runPlayer(2);
        }
    } else {
        TurnLog("P1 color::" + Globals::p1Color + " P2 color::" + Globals::p2Color);
        if (Globals::p1Color == "black") {
            runPlayer(1);
        } else if (Globals::p2Color == "black") {
            TurnLog("Black Move");
            runPlayer(2);
        }
    }
}

// The piece goes into the tray of its colour, named as the views name their pieces; an en
// passant capture goes in like any other.
void GameManagerBase::PieceCaptured(int square, int piece, bool /*enPassant*/) {
    moveCaptured = true;
    InGameSound::KillSound();
    if (PieceTrays* cut = trays()) cut->PieceCaptured(CapturedPieceTag(square, piece));
}

std::string GameManagerBase::CapturedPieceTag(int /*square*/, int piece) const {
    return BoardView::PieceNameTag(piece);
}

void GameManagerBase::PieceRestored(int /*square*/, int piece, bool /*enPassant*/) {
    if (PieceTrays* cut = trays()) cut->tableRemove(BoardView::PieceNameTag(piece));
}
