// The screen keeps the tree of moves and the position shown; once a frame it takes a move from
// the board and, while the engine thinks, writes its lines again when a deeper depth is in.
#include "game/analysis/AnalysisBoardScreen.h"

#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "core/MoveGenerator.h"
#include "core/PositionValidity.h"
#include "engine/AISettings.h"
#include "game/DiagnosticsText.h"
#include "game/HumanPlayer.h"
#include "game/analysis/AnalysisText.h"
#include "game/editor/PositionEditorScreen.h"
#include "notation/PGNGameWriter.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "review/LiveAnalysis.h"
#include "review/ReviewAssets.h"
#include "view/ArrowDrawer.h"
#include "view/BoardView.h"

#include <exception>

namespace {

// An endless search fills a review's small table many times over, and the lines read back
// through it are cut short: the analysis board searches with a larger one (smaller in the
// browser, whose memory is the page's).
#ifdef __EMSCRIPTEN__
constexpr int kLiveTableMegabytes = 16;
#else
constexpr int kLiveTableMegabytes = 64;
#endif

// The best line's move in full green, the others fainter.
constexpr platform::Color kLineArrows[] = {
    {0.35f, 0.66f, 0.22f, 0.85f}, {0.35f, 0.66f, 0.22f, 0.50f}, {0.35f, 0.66f, 0.22f, 0.30f}};

void SetCaption(platform::Button& button, const std::string& caption) {
    if (platform::Label* label = button.gameObject().GetComponentInChildren<platform::Label>()) label->text = caption;
}

// Generates on a copy, so the position passed in is left as it is. False means checkmate or
// stalemate.
bool HasLegalMove(const Board& position) {
    Board board = position;
    MoveGenerator generator;
    return generator.GenerateMoves(board).size() > 0;
}

}  // namespace

// The tree exists from here on, so Show, Pgn and Tree can use it without a check, and it agrees
// with the position before anything is opened.
AnalysisBoardScreen::AnalysisBoardScreen() {
    Board startPosition;
    startPosition.LoadStartPosition();
    tree = std::make_unique<MoveTree>(startPosition);
    position = startPosition;
}

// Defined here because the header only forward-declares several of the types held by unique_ptr,
// and destroying them needs their full definitions.
AnalysisBoardScreen::~AnalysisBoardScreen() = default;

void AnalysisBoardScreen::Open(const Board& start, const std::vector<Move>& moves, int shownPosition) {
    tree = std::make_unique<MoveTree>(start, moves);
    int node = MoveTree::start;
    // A negative number asks for the last position. The walk also ends where the line does, so a
    // number that is too large stops at the last move; 3 in a game of ten moves stops after the
    // third.
    const int steps = shownPosition < 0 ? static_cast<int>(moves.size()) : shownPosition;
    for (int i = 0; i < steps && tree->Next(node) != -1; i++) node = tree->Next(node);
    Show(node);
}

bool AnalysisBoardScreen::OpenFen(const std::string& fen) {
    std::string trimmed = fen;
    // Text of nothing but blanks is emptied by this first erase. In the second, npos + 1 then
    // wraps to 0 and there is nothing left to remove.
    trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
    trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
    Board start;
    std::string problem;
    // A FEN can fail by throwing while it loads or by having a problem with its kings; both end as
    // one text. The loading is done on a local board, so the tree and the position shown are
    // untouched by a failure.
    try {
        start.LoadPosition(trimmed);
        problem = PositionValidity::KingProblem(start.Square);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem.empty()) {
        if (linesText) {
            linesText->text = "<color=#" + DiagnosticsText::Hex(warning) + ">Not a position: " + problem + "</color>";
        }
        // Update does not rewrite the card while this is -2. Show, ToggleEngine and CycleLines set
        // it to -1 and write the card anew.
        depthShown = -2;  // keep the message until the position changes
        return false;
    }
    Open(start, {}, 0);
    return true;
}

// A position opened before the scene started was only recorded by Show; showing it again now puts
// it on the board and fills the cards.
void AnalysisBoardScreen::Start() {
    started = true;
    if (boardView && !whiteAtBottom) boardView->SetPerspective(false);
    Show(shown);
}

void AnalysisBoardScreen::OnDestroy() {
    live.reset();
    player.reset();
}

// Opening, stepping and playing a move all come through here. The node is clamped to the tree and
// the position set first, because the board, the player, the search and the cards below all work
// from it.
void AnalysisBoardScreen::Show(int node) {
    shown = std::clamp(node, 0, tree->Size() - 1);
    position = tree->PositionAt(shown);
    depthShown = -1;
    // Before Start only the node and position are kept; the widgets and the engine are left alone.
    if (!started) return;
    if (boardView) {
        boardView->lastMadeMove = shown == MoveTree::start ? Move::InvalidMove() : tree->At(shown).move;
        boardView->UpdatePosition(position);
        boardView->ResetSquareColours(shown != MoveTree::start);
    }
    if (arrows) arrows->ClearArrows();
    if (!player && boardView) player = std::make_unique<HumanPlayer>(position, *boardView, platform::Camera::main());
    if (player) player->CancelPieceSelection();
    // The search is restarted before the cards are written, so the lines card reads from the
    // search of this position and not from the one before.
    if (engineOn) Think();
    RefreshLines();
    RefreshMoves();
    RefreshButtons();
}

void AnalysisBoardScreen::Back() {
    if (shown != MoveTree::start) Show(tree->At(shown).parent);
}

// Next gives -1 at the end of a line, where this does nothing.
void AnalysisBoardScreen::Forward() {
    if (tree->Next(shown) != -1) Show(tree->Next(shown));
}

void AnalysisBoardScreen::Last() { Show(tree->LineEnd(shown)); }

void AnalysisBoardScreen::Play(Move move) {
    const int node = tree->Add(shown, move);
    Show(node);
}

// Stopping keeps the LiveAnalysis object, so RefreshLines can still ask it for what was found, and
// starting again does not build a new one.
void AnalysisBoardScreen::ToggleEngine() {
    engineOn = !engineOn;
    if (engineOn) {
        Think();
    } else if (live) {
        live->Stop();
    }
    depthShown = -1;
    RefreshLines();
    RefreshButtons();
}

void AnalysisBoardScreen::CycleLines() {
    // With mostLines at 3, a count of 2 gives 2 % 3 + 1 = 3, and 3 gives 3 % 3 + 1 = 1, so the
    // count stays between 1 and 3. A running search must be restarted, as it is told the count
    // only when it starts.
    lineCount = lineCount % mostLines + 1;
    if (engineOn) Think();
    depthShown = -1;
    RefreshLines();
    RefreshButtons();
}

void AnalysisBoardScreen::Think() {
    // A finished game has nothing to search; a search still running for the earlier position is
    // stopped instead.
    if (!HasLegalMove(position)) {
        if (live) live->Stop();
        return;
    }
    // Built the first time the engine is needed, so a board used without it does not load the
    // assets. The table size has to be set before LiveAnalysis is constructed from the settings.
    if (!live) {
        assets = std::make_unique<ReviewAssets>();
        liveSettings = std::make_unique<AISettings>();
        liveSettings->AssignValues(assets->EngineSettings());
        liveSettings->transpositionTableMegabytes = kLiveTableMegabytes;
        live = std::make_unique<LiveAnalysis>(*liveSettings);
    }
    // The search is given the start and the moves leading here, not just the position, so it also
    // knows how the position came about.
    live->Start(tree->StartPosition(), tree->MovesTo(shown), lineCount);
}

void AnalysisBoardScreen::Update() {
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Back();
    if (Input::GetKeyDown(KeyCode::RightArrow)) Forward();
    if (Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::UpArrow)) First();
    if (Input::GetKeyDown(KeyCode::End) || Input::GetKeyDown(KeyCode::DownArrow)) Last();

    if (player) {
        // The move is only noted during the player's update and played afterwards, since Play
        // reaches Show, which cancels the player's selection and should not do so in the middle of
        // that update. The handler refers to a local variable, so it must be removed before this
        // block ends.
        Move chosen = Move::InvalidMove();
        const auto token = player->onMoveChosen.Add([&chosen](Move move) { chosen = move; });
        player->Update();
        player->onMoveChosen.Remove(token);
        if (!chosen.IsInvalid()) Play(chosen);
    }
    // Comparing depths means the card and arrows are rewritten only when the engine has something
    // new, not on each frame.
    if (live && depthShown != -2 && live->Latest().depth != depthShown) RefreshLines();
}

void AnalysisBoardScreen::RefreshLines() {
    // One snapshot serves both the text and the arrows, so they agree even if the engine completes
    // a depth meanwhile. Before the engine's first start it is an empty one.
    const LiveAnalysis::Snapshot found = live ? live->Latest() : LiveAnalysis::Snapshot();
    depthShown = found.depth;
    if (linesText) linesText->text = AnalysisText::Lines(position, found, engineOn, colours);
    if (!arrows) return;
    arrows->ClearArrows();
    // Ends at the shorter of the two lists, so a line without a colour of its own gets no arrow.
    for (std::size_t i = 0; i < found.lines.size() && i < std::size(kLineArrows); i++) {
        const Move move = found.lines[i].move;
        arrows->CreateArrow(BoardRepresentation::CoordFromIndex(move.StartSquare()),
                            BoardRepresentation::CoordFromIndex(move.TargetSquare()), kLineArrows[i]);
    }
}

void AnalysisBoardScreen::RefreshMoves() {
    if (movesText) movesText->text = AnalysisText::Moves(*tree, shown, movesShown, colours);
}

void AnalysisBoardScreen::RefreshButtons() {
    if (engineButton) SetCaption(*engineButton, engineOn ? "Stop" : "Start");
    if (linesButton) SetCaption(*linesButton, "Lines: " + std::to_string(lineCount));
}

std::string AnalysisBoardScreen::Pgn() const {
    // The result "*" is PGN's mark for a game that is unfinished or has no known result.
    return PGNGameWriter::Write({{"Event", "Analysis"}, {"Site", "Quillmate"}}, *tree, "*");
}

void AnalysisBoardScreen::CopyPgn() const { platform::Application::SetClipboard(Pgn()); }

// The result can be ignored because OpenFen itself writes the problem on the lines card.
void AnalysisBoardScreen::PasteFen() { OpenFen(platform::Application::GetClipboard()); }

// Only the position goes to the editor, as a FEN; the moves that led to it are not passed on.
void AnalysisBoardScreen::Edit() const { PositionEditorScreen::OpenOn(FenUtility::CurrentFen(position)); }
