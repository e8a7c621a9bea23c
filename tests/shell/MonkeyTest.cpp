// A seeded monkey plays the game's own build list on the headless backend, as a restless
// player would: legal and wild taps, drags, right-drags, two-finger pinches, the U, Escape,
// E and Space keys, every button on the screen (the HUD's pause, resume, restart, undo and
// way back to the menu, the promotion chooser, the game-over panel, every page of the menu),
// names typed, the device turned and sent to the background. The computer thinks until the
// monkey lets it answer, so most of what the monkey does lands mid-search.
//
// After every frame it checks what a player relies on: nothing logs an error or throws; the
// game board and the search board agree whenever no search runs; the view shows the game
// board, the trays exactly the pieces taken in the game (in the order taken), and the input
// lock is down, each again within a few seconds of game time (slides, the computer's pause
// and the trays' delay in between); a game that goes on always has a player to move; the
// clocks never show less than nothing. A failure names the seed and the frame.
#include "BoardGestures.h"
#include "MenuTestScenes.h"
#include "SceneList.h"
#include "ScopedDataFolder.h"
#include "choices/LaunchChoices.h"
#include "choices/LaunchOptions.h"
#include "core/DevLog.h"
#include "core/MoveGenerator.h"
#include "game/FlatPieceTrays.h"
#include "game/GameManager2D.h"
#include "game/GameManager3DBase.h"
#include "game/GameUi.h"
#include "game/HudAds.h"
#include "game/PromotionChooser.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/ShellServices.h"
#include "view/Board3DView.h"
#include "view/PieceLabel.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace {

using platform::Vector2;

struct MonkeyRun {
    const char* name;
    const char* scene;
    unsigned seed;
    int frames;
    bool black = false;
    bool tenMinutes = false;
    bool touchScreen = false;
    bool portrait = false;
    const char* fen = "";
};

std::ostream& operator<<(std::ostream& out, const MonkeyRun& run) { return out << run.name; }

// QUILLMATE_MONKEY_SEED_OFFSET=N plays every run with its seed plus N: other games, for a
// longer hunt by hand. The failure names the seed it played.
unsigned SeedOffset() {
    const char* offset = std::getenv("QUILLMATE_MONKEY_SEED_OFFSET");
    return offset ? static_cast<unsigned>(std::strtoul(offset, nullptr, 10)) : 0u;
}

constexpr float kFrame = 1.0f / 60;
// How long the view, the trays and the input lock may lag behind the game: the computer's
// 2-second pause and a 0.6-second slide in "Ai3D" are the longest honest wait.
constexpr int kLagFrames = 4 * 60;

// Error lines that are the ads' honest answers to a player who is quicker than the house ads
// (an ad asked for before it has loaded), or to one who has turned the ads off (no banner to
// take away when a game starts).
bool ExpectedError(const std::string& line) {
    return line == "Interstitial ad is not ready yet." || line == "App open ad is not ready yet." ||
           line == "Null Banner View";
}

// Both logs' error lines, from any thread, and the last lines before them, which a failure
// shows.
class ErrorLog {
public:
    ErrorLog() {
        Zobrist::Get();
        // The chess library's lines join the platform's, as the app routes them.
        previousDev = DevLog::SetSink([](DevLog::Kind kind, const std::string& line) {
            platform::WriteLog(kind == DevLog::Kind::Error ? platform::LogKind::Error : platform::LogKind::Info, line);
        });
        previousPlatform = platform::SetLogSink(
            [this](platform::LogKind kind, const std::string& line) { Add(kind == platform::LogKind::Error, line); });
    }
    ~ErrorLog() {
        DevLog::SetSink(previousDev);
        platform::SetLogSink(previousPlatform);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> Take() {
        std::lock_guard lock(mutex);
        return std::exchange(errors, {});
    }
    std::string Recent() {
        std::lock_guard lock(mutex);
        std::string text;
        for (const std::string& line : recent) text += "\n    " + line;
        return text;
    }

private:
    static constexpr std::size_t kRecentLines = 80;
    void Add(bool error, const std::string& line) {
        std::lock_guard lock(mutex);
        if (error && !ExpectedError(line)) errors.push_back(line);
        if (recent.size() == kRecentLines) recent.erase(recent.begin());
        recent.push_back(line);
    }
    std::mutex mutex;
    std::vector<std::string> errors;
    std::vector<std::string> recent;
    DevLog::Sink previousDev;
    platform::LogSink previousPlatform;
};

// Frames a condition has held without a break.
struct Lag {
    int frames = 0;
    bool Track(bool holds) {
        frames = holds ? frames + 1 : 0;
        return frames > kLagFrames;
    }
};

std::string Describe(const std::vector<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) text += (text.empty() ? "" : " ") + (tag.empty() ? "-" : tag);
    return "[" + text + "]";
}

class Monkey : public ::testing::TestWithParam<MonkeyRun> {
protected:
    Monkey() : random(GetParam().seed + SeedOffset()) {
        const MonkeyRun& run = GetParam();
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
        shell::InstallShellServices();
        choices::LaunchOptions launch;
        launch.black = run.black;
        launch.clock = run.tenMinutes ? TimeControl::TenMinutes() : TimeControl::Untimed();
        choices::ApplyLaunchChoices(launch, run.scene);
        parts = platform::CreateHeadlessBackend(run.portrait ? 540 : 1280, run.portrait ? 960 : 720);
        parts.window->touchScreen = run.touchScreen;
        platform::ApplicationSettings settings;
        settings.scenes = quillmate::BuildList(GameSceneOptions{run.fen});
        settings.simulatedFrameTime = kFrame;
        application = std::make_unique<platform::Application>(std::move(parts.backend), std::move(settings));
        input = std::make_unique<platform::InputSimulator>(*application);
        application->LoadFirstScene(run.scene);
        Adjust();
    }
    ~Monkey() override {
        application.reset();
        platform::AdsService::Install(nullptr);
        HudAds::installed = nullptr;
        menu_testing::ResetGlobals();
        platform::Preferences::Reload();
    }

    testing_support::ScopedDataFolder dataFolder;  // first: made before anything reads a preference
    ErrorLog errors;
    platform::HeadlessParts parts;
    std::unique_ptr<platform::Application> application;
    std::unique_ptr<platform::InputSimulator> input;
    std::mt19937 random;
    int frame = 0;
    const AISettings* adjusted = nullptr;
    bool clockCut = false;
    int fingers = 0;         // fingers down now
    int pointerFinger = -1;  // the finger that is also the pointer
    Lag viewLag, trayLag, lockLag, turnLag;
    std::size_t movesViewed = 0;  // the moves the view lag is counted after
    // What the run went through, printed at its end so a reader sees what it covered.
    struct Seen {
        int moves = 0;
        int takeBacks = 0;
        int promotions = 0;
        int sceneLoads = 0;
        int pauses = 0;
        std::map<std::string, int> results;
    } seen;
    std::size_t lastMoveCount = 0;
    std::string lastScene;
    Result lastResult = Result::Playing;
    bool chooserWasOpen = false;
    bool pauseWasOpen = false;

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    bool Chance(int percent) { return Roll(100) < percent; }

    std::string Scene() const { return platform::SceneManager::GetActiveScene().name(); }
    static GameManagerBase* Game() { return platform::GameObject::FindObjectOfType<GameManagerBase>(); }
    bool Touch() const { return parts.window->touchScreen; }

    // A computer of a new game thinks until the monkey lets it answer, and never from the book
    // (whose moves come on the wall clock).
    void Adjust() {
        GameManagerBase* game = Game();
        if (!game || !game->aiSettings || game->aiSettings.get() == adjusted) return;
        adjusted = game->aiSettings.get();
        game->aiSettings->endlessSearchMode = true;
        game->aiSettings->useBook = false;
    }

    // One frame and every check after it.
    void Step() {
        if (HasFatalFailure()) return;  // the gesture under way ends without more frames
        ASSERT_NO_THROW(application->Frame()) << Where();
        ++frame;
        Adjust();
        Check();
        if (HasFailure()) FAIL() << "stopped at the first fault; the last lines of the log:" << errors.Recent();
    }
    void Steps(int n) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) Step();
    }

    std::string Where() const {
        std::ostringstream out;
        out << "seed " << GetParam().seed + SeedOffset() << ", frame " << frame << ", scene " << Scene();
        if (const GameManagerBase* game = Game()) {
            out << ", position " << FenOf(game->board()) << ", moves";
            for (const Move move : game->moves)
                out << " " << SquareName(move.StartSquare()) << SquareName(move.TargetSquare());
        }
        return out.str();
    }
    static std::string SquareName(int square) { return {char('a' + square % 8), char('1' + square / 8)}; }
    static std::string FenOf(const Board& board) {
        std::string squares;
        for (int rank = 7; rank >= 0; --rank) {
            for (int file = 0; file < 8; ++file) {
                const std::string tag = BoardView::PieceNameTag(board.Square[rank * 8 + file]);
                squares += tag.empty() ? "." : tag.substr(0, 1) + (tag.back() == 'B' ? "b" : "w");
                squares += ' ';
            }
            squares += '/';
        }
        return squares + (board.WhiteToMove ? " white to move" : " black to move");
    }

    // --- What must hold after every frame ---------------------------------------------

    void Tally(const GameManagerBase* game) {
        if (Scene() != lastScene) {
            lastScene = Scene();
            ++seen.sceneLoads;
            lastMoveCount = 0;
            lastResult = Result::Playing;
        }
        if (!game) return;
        const std::size_t count = game->moves.size();
        if (count > lastMoveCount) {
            ++seen.moves;
            const Move last = game->moves.back();
            if (last.IsPromotion()) ++seen.promotions;
        }
        if (count < lastMoveCount) ++seen.takeBacks;
        lastMoveCount = count;
        if (game->gameResult != lastResult && game->gameResult != Result::Playing)
            ++seen.results[ResultName(game->gameResult)];
        lastResult = game->gameResult;
        const bool chooserOpen = game->promotionChooser && game->promotionChooser->isOpen();
        const bool pauseOpen = GameUi::instance && GameUi::instance->paused();
        seen.pauses += pauseOpen && !pauseWasOpen;
        chooserWasOpen = chooserOpen;
        pauseWasOpen = pauseOpen;
    }
    void PrintSeen() const {
        std::cout << "  " << GetParam().name << ": " << frame << " frames, " << seen.sceneLoads << " scenes, "
                  << seen.moves << " moves (" << seen.promotions << " promotions), " << seen.takeBacks
                  << " take-backs, " << seen.pauses << " pauses;";
        for (const auto& [result, times] : seen.results) std::cout << " " << result << " x" << times;
        std::cout << std::endl;
    }

    void Check() {
        for (const std::string& line : errors.Take())
            ADD_FAILURE() << "error logged: " << line << " (" << Where() << ")";
        const bool lockAllowed = Scene() == "Ai3D";
        if (!lockAllowed && Globals::inputLock)
            ADD_FAILURE() << "the input lock is held outside the computer's 3D game (" << Where() << ")";
        GameManagerBase* game = Game();
        Tally(game);
        if (!game || !game->boardUI) {
            lockLag.Track(false);
            return;
        }
        const bool thinking = game->computerToMove();
        if (!thinking) CheckBoardsAgree(*game);
        const bool chooserOpen = game->promotionChooser && game->promotionChooser->isOpen();
        // The lag is counted from the last move: a quick player on the slow animation keeps the
        // view sliding from one move into the next for longer than the limit.
        if (game->moves.size() != movesViewed) {
            viewLag = {};
            movesViewed = game->moves.size();
        }
        if (viewLag.Track(!chooserOpen && !ViewShowsBoard(*game)))
            ADD_FAILURE() << "the view has not shown the game's position for " << kLagFrames << " frames (" << Where()
                          << ")";
        std::vector<std::string> shown;
        std::vector<std::string> taken;
        if (trayLag.Track(!TraysHoldTheCaptures(*game, shown, taken)))
            ADD_FAILURE() << "the trays show " << Describe(shown) << " but the game took " << Describe(taken) << " ("
                          << Where() << ")";
        if (lockLag.Track(Globals::inputLock && !thinking))
            ADD_FAILURE() << "the input lock has been held for " << kLagFrames
                          << " frames with the computer not thinking (" << Where() << ")";
        if (turnLag.Track(game->gameResult == Result::Playing && !game->playerToMove()))
            ADD_FAILURE() << "the game goes on with nobody to move (" << Where() << ")";
        CheckClocks(*game);
    }

    void CheckBoardsAgree(const GameManagerBase& game) {
        const Board& a = game.board();
        const Board& b = game.searchPosition();
        ASSERT_TRUE(a.Square == b.Square && a.WhiteToMove == b.WhiteToMove && a.ZobristKey == b.ZobristKey &&
                    a.currentGameState == b.currentGameState && a.plyCount == b.plyCount)
            << "the search board is " << FenOf(b) << " (" << Where() << ")";
    }

    // The game's position, or the earlier one the player looks back at in the move list.
    static bool ViewShowsBoard(const GameManagerBase& game) {
        Board shown = game.board();
        if (const std::optional<int> plies = game.lookingBack()) {
            for (std::size_t i = game.gameMoves.size(); i > static_cast<std::size_t>(*plies); --i)
                shown.UnmakeMove(game.gameMoves[i - 1]);
        }
        for (int square = 0; square < 64; ++square) {
            if (game.boardUI->PieceNameTagAt(square) != BoardView::PieceNameTag(shown.Square[square])) return false;
        }
        return true;
    }

    // The pieces the game took, in the order taken, found by playing its moves again from
    // where it began (a copy of the board reports nothing).
    static void Captures(const GameManagerBase& game, std::vector<std::string>& white,
                         std::vector<std::string>& black) {
        Board board = game.board();
        for (auto move = game.moves.rbegin(); move != game.moves.rend(); ++move) board.UnmakeMove(*move);
        for (const Move move : game.moves) {
            int square = move.TargetSquare();
            if (move.MoveFlag() == Move::Flag::EnPassantCapture) square += board.WhiteToMove ? -8 : 8;
            const int piece = board.Square[square];
            if (piece != 0)
                (Piece::IsColour(piece, Piece::White) ? white : black).push_back(BoardView::PieceNameTag(piece));
            board.MakeMove(move);
        }
    }

    // What the trays show, slot by slot ("" for an empty one): player 1's the white pieces.
    static std::vector<std::string> TrayTags(GameManagerBase& game, bool black) {
        std::vector<std::string> tags;
        if (auto* flat = dynamic_cast<GameManager2D*>(&game)) {
            const FlatPieceTrays& trays = flat->cutPieceTrays;
            for (const auto& slot : black ? trays.p2CutPiece : trays.p1CutPiece) {
                std::string tag;
                const auto& pictures = black ? trays.blackPieces : trays.whitePieces;
                for (int kind = 0; kind < 6; ++kind) {
                    if (slot && slot->sprite && slot->sprite == pictures[static_cast<std::size_t>(kind)])
                        tag = std::to_string(kind) + (black ? "_B" : "_W");
                }
                tags.push_back(tag);
            }
        } else if (auto* solid = dynamic_cast<GameManager3DBase*>(&game)) {
            for (const auto& slot : black ? solid->cutPieceTrays.p2CutPiece : solid->cutPieceTrays.p1CutPiece) {
                const PieceLabel* label = slot ? slot->GetComponentInChildren<PieceLabel>() : nullptr;
                tags.push_back(label ? label->text : "");
            }
        }
        return tags;
    }

    static bool TraysHoldTheCaptures(GameManagerBase& game, std::vector<std::string>& shown,
                                     std::vector<std::string>& taken) {
        std::vector<std::string> white, black;
        Captures(game, white, black);
        bool agree = true;
        for (const bool side : {false, true}) {
            std::vector<std::string> slots = TrayTags(game, side);
            std::vector<std::string> expected = side ? black : white;
            // Grouped by kind: pawns, knights and bishops, rooks, queens.
            std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
                const auto rank = [](const std::string& tag) { return std::string("023145").find(tag[0]); };
                return rank(a) < rank(b);
            });
            expected.resize(slots.size());  // a full tray shows no more; empty slots after the run
            agree = agree && slots == expected;
            shown.insert(shown.end(), slots.begin(), slots.end());
            taken.insert(taken.end(), expected.begin(), expected.end());
        }
        return agree;
    }

    void CheckClocks(const GameManagerBase& game) {
        for (const bool white : {true, false})
            EXPECT_GE(game.clocks().side(white).remaining, 0) << "a clock ran below zero (" << Where() << ")";
        const GameUi* hud = game.hud.get();
        if (!hud) return;
        for (const auto& label : {hud->p1TimerR, hud->p2TimerR, hud->p1TimerS, hud->p2TimerS}) {
            if (label && label->text.find('-') != std::string::npos)
                ADD_FAILURE() << "a clock reads " << label->text << " (" << Where() << ")";
        }
    }

    // --- What the monkey does ---------------------------------------------------------

    Vector2 ScreenSize() const { return {float(parts.window->Width()), float(parts.window->Height())}; }
    Vector2 AnyPoint() { return {float(Roll(parts.window->Width())), float(Roll(parts.window->Height()))}; }

    Vector2 SquarePoint(GameManagerBase& game, int square) const {
        const std::string name{char('a' + square % 8), char('1' + square / 8)};
        if (const auto* solid = dynamic_cast<const Board3DView*>(game.boardUI.get()))
            return testing_support::SquareOnScreen3D(*solid, name);
        return testing_support::SquareOnScreen(*game.boardUI, name);
    }

    // Fingers as a touch screen's browser reports them: a finger that lands alone is also the
    // pointer, pressed with it; one put down beside another is only a touch.
    int FingerDown(Vector2 point) {
        const bool alone = fingers == 0;
        ++fingers;
        const int id = input->BeginTouch(point);
        if (alone) {
            pointerFinger = id;
            input->MovePointer(point);
            input->PressButton();
        }
        return id;
    }
    void FingerMove(int id, Vector2 point) {
        input->MoveTouch(id, point);
        if (id == pointerFinger) input->MovePointer(point);
    }
    void FingerUp(int id) {
        --fingers;
        input->EndTouch(id);
        if (id != pointerFinger) return;
        pointerFinger = -1;
        input->ReleaseButton();
    }

    // A press and its release, by finger on a touch device.
    void TapAt(Vector2 point) {
        if (Touch()) {
            const int finger = FingerDown(point);
            Step();
            FingerUp(finger);
            Step();
        } else {
            input->MovePointer(point);
            input->PressButton();
            Step();
            input->ReleaseButton();
            Step();
        }
    }

    // A press moved through a few frames to another point, with the mouse's left or right
    // button or a finger.
    void DragBetween(Vector2 from, Vector2 to, int button) {
        const int steps = 2 + Roll(12);
        const bool finger = Touch() && button == 0;
        int id = -1;
        if (finger) {
            id = FingerDown(from);
        } else {
            input->MovePointer(from);
            input->PressButton(button);
        }
        Step();
        for (int i = 1; i <= steps && !HasFatalFailure(); ++i) {
            const Vector2 point = from + (to - from) * (float(i) / float(steps));
            if (finger) {
                FingerMove(id, point);
            } else {
                input->MovePointer(point);
            }
            Step();
        }
        if (finger) {
            FingerUp(id);
        } else {
            input->ReleaseButton(button);
        }
        Step();
    }

    void Pinch() {
        const Vector2 middle = ScreenSize() * 0.5f;
        const Vector2 apart{float(20 + Roll(200)), float(Roll(80))};
        const float grow = Chance(50) ? 2.0f : 0.4f;
        const int a = FingerDown(middle - apart);
        if (Chance(50)) Step();  // the second finger a frame later, or in the same frame
        const int b = FingerDown(middle + apart);
        Step();
        const int steps = 2 + Roll(10);
        for (int i = 1; i <= steps && !HasFatalFailure(); ++i) {
            const float scale = 1 + (grow - 1) * float(i) / float(steps);
            FingerMove(a, middle - apart * scale);
            FingerMove(b, middle + apart * scale);
            Step();
        }
        const int first = Chance(50) ? a : b;
        FingerUp(first);
        if (Chance(50)) Step();
        FingerUp(first == a ? b : a);
        Step();
    }

    // Every button a tap would reach now.
    static std::vector<platform::Button*> Buttons() {
        std::vector<platform::Button*> buttons;
        for (platform::Button* button : platform::GameObject::FindObjectsOfType<platform::Button>()) {
            if (button->interactable && button->gameObject().activeInHierarchy()) buttons.push_back(button);
        }
        return buttons;
    }
    void TapButton() {
        const std::vector<platform::Button*> buttons = Buttons();
        if (buttons.empty()) return;
        const auto* rect = buttons[static_cast<std::size_t>(Roll(int(buttons.size())))]
                               ->gameObject()
                               .GetComponent<platform::RectTransform>();
        if (!rect) return;
        const auto corners = rect->GetScreenCorners();
        TapAt((corners[0] + corners[2]) * 0.5f);
    }

    void Key(platform::KeyCode key) {
        input->PressKey(key);
        Step();
        input->ReleaseKey(key);
        Step();
    }

    void TypeName() {
        static const char* const names[] = {"Ann", "<color=red>Bo", "a name far longer than sixteen",
                                            "",    "Zoë",           "\b\b\b"};
        input->TypeText(names[Roll(6)]);
        Step();
    }

    // A legal move of the side to move, by two taps (a drag with the left button now and
    // then), the promotion chooser answered or tapped beside.
    void PlayLegalMove(GameManagerBase& game) {
        Board board = game.board();
        MoveGenerator generator;
        const MoveList moves = generator.GenerateMoves(board);
        if (moves.size() == 0) return;
        const Move move = moves[static_cast<std::size_t>(Roll(int(moves.size())))];
        const Vector2 from = SquarePoint(game, move.StartSquare());
        const Vector2 to = SquarePoint(game, move.TargetSquare());
        if (Chance(15)) {
            DragBetween(from, to, 0);
        } else {
            TapAt(from);
            if (Chance(30)) Steps(Roll(30));
            if (Game() == &game) TapAt(SquarePoint(game, move.TargetSquare()));
        }
    }

    void AnswerPromotion(GameManagerBase& game) {
        const PromotionChooser& chooser = *game.promotionChooser;
        const int choice = Roll(PromotionChooser::choiceCount + 1);
        if (choice == PromotionChooser::choiceCount || !chooser.choices[static_cast<std::size_t>(choice)]) {
            TapAt(AnyPoint());
            return;
        }
        const auto corners = chooser.choices[static_cast<std::size_t>(choice)]->rectTransform()->GetScreenCorners();
        TapAt((corners[0] + corners[2]) * 0.5f);
    }

    // The computer answers now: asked to stop, it hands its move over within a few frames. The
    // request is repeated each frame, since one made before its search began (while the view
    // still shows the last move) stops nothing.
    void LetTheComputerAnswer(GameManagerBase& game) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!HasFatalFailure() && Game() == &game && game.computerToMove()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the computer did not answer (" << Where() << ")";
            game.aiSettings->RequestAbortSearch();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TurnTheDevice() {
        const int width = parts.window->Width();
        const int height = parts.window->Height();
        parts.window->Resize(height, width);
        Step();
    }

    void ToTheBackgroundAndBack() {
        application->SetPaused(true);  // the headless window is never paused: it resumes next frame
        Steps(1 + Roll(3));
    }

    void GameAction(GameManagerBase& game) {
        if (game.promotionChooser && game.promotionChooser->isOpen() && Chance(60)) return AnswerPromotion(game);
        if (game.computerToMove() && Chance(25)) return LetTheComputerAnswer(game);
        if (GetParam().tenMinutes && !clockCut && frame > GetParam().frames / 2 && GameUi::instance) {
            // Most of a side's ten minutes gone, so the clock turns red and runs out in play: the
            // game goes on from its record with twelve seconds a side.
            clockCut = true;
            GameRecord record = game.Record();
            for (const bool white : {true, false}) record.clock(white).remaining = 12;
            if (record.result == Result::Playing) game.Resume(record);
            return;
        }
        const int roll = Roll(100);
        if (roll < 44) return PlayLegalMove(game);
        if (roll < 50) return TapAt(SquarePoint(game, Roll(64)));
        if (roll < 56) return TapButton();
        if (roll < 60) return TapAt(AnyPoint());
        if (roll < 66) return DragBetween(SquarePoint(game, Roll(64)), SquarePoint(game, Roll(64)), Chance(50) ? 1 : 0);
        if (roll < 70) return DragBetween(AnyPoint(), AnyPoint(), 0);
        if (roll < 73) return Pinch();
        if (roll < 74) {
            input->Scroll({0, Chance(50) ? 120.0f : -120.0f});
            return Step();
        }
        if (roll < 80) return Key(platform::KeyCode::U);
        if (roll < 82) return Key(platform::KeyCode::Escape);
        if (roll < 83) return Key(Chance(50) ? platform::KeyCode::E : platform::KeyCode::Space);
        if (roll < 85) return ToTheBackgroundAndBack();
        if (roll < 86) return TurnTheDevice();
        Steps(1 + Roll(40));
    }

    void MenuAction() {
        const int roll = Roll(100);
        if (roll < 55) return TapButton();
        if (roll < 65) return TapAt(AnyPoint());
        if (roll < 72) return TypeName();
        if (roll < 76) return DragBetween(AnyPoint(), AnyPoint(), 0);
        if (roll < 78) return Key(platform::KeyCode::Escape);
        if (roll < 80) return ToTheBackgroundAndBack();
        if (roll < 81) return TurnTheDevice();
        Steps(1 + Roll(40));
    }

    void Run() {
        Step();
        while (frame < GetParam().frames && !HasFatalFailure() && !HasFailure()) {
            const std::string scene = Scene();
            if (GameManagerBase* game = Game()) {
                GameAction(*game);
            } else if (scene == "MenuScene") {
                MenuAction();
            } else if (scene == "Human3D" || scene == "Ai3D" || scene == "Human2D" || scene == "Ai2D") {
                Step();  // a game scene between its load and its controller's start
            } else {
                // A developer tool from the menu's developer page: not this monkey's ground.
                platform::SceneManager::LoadScene("MenuScene");
                Step();
            }
        }
        PrintSeen();
    }
};

TEST_P(Monkey, PlaysWithoutAFault) { Run(); }

// Promotions near, with a capture on the last rank and castling both ways.
constexpr const char* kPromotions = "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq - 0 1";
// Pawns only: double steps, en passant and promotions in random play.
constexpr const char* kPawns = "4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - - 0 1";

INSTANTIATE_TEST_SUITE_P(
    Scenes, Monkey,
    ::testing::Values(
        MonkeyRun{"Menu", "MenuScene", 11, 8000},
        MonkeyRun{"MenuPortraitTouch", "MenuScene", 12, 8000, false, false, true, true},
        MonkeyRun{"Human2D", "Human2D", 21, 12000, false, true},
        MonkeyRun{"Human2DPromotionsTouch", "Human2D", 22, 12000, false, false, true, false, kPromotions},
        MonkeyRun{"Human2DPawnsBlackPortrait", "Human2D", 23, 12000, true, false, false, true, kPawns},
        MonkeyRun{"Ai2D", "Ai2D", 31, 12000}, MonkeyRun{"Ai2DBlackClockTouch", "Ai2D", 32, 12000, true, true, true},
        MonkeyRun{"Ai2DPromotions", "Ai2D", 33, 12000, false, false, false, false, kPromotions},
        MonkeyRun{"Human3DTouch", "Human3D", 41, 12000, false, false, true},
        MonkeyRun{"Human3DBlackClockPortrait", "Human3D", 42, 12000, true, true, false, true},
        MonkeyRun{"Human3DPawns", "Human3D", 43, 12000, false, false, false, false, kPawns},
        MonkeyRun{"Ai3D", "Ai3D", 51, 12000}, MonkeyRun{"Ai3DBlackClockTouch", "Ai3D", 52, 12000, true, true, true},
        MonkeyRun{"Ai3DPromotionsTouchPortrait", "Ai3D", 53, 12000, false, false, true, true, kPromotions}),
    [](const ::testing::TestParamInfo<MonkeyRun>& info) { return std::string(info.param.name); });

}  // namespace
