// Scene data of the flat viewers: the framed board of the game, the viewer, and its panels
// beside the board (below and above it in portrait).
#include "tools/viewers/ViewerScenes.h"

#include "core/DevLog.h"
#include "engine/BookReader.h"
#include "engine/TextAsset.h"
#include "game/DiagnosticsText.h"
#include "game/ScoreSheet.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/SideHud.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tools/viewers/BookMovesText.h"
#include "tools/viewers/BookViewer.h"
#include "tools/viewers/BookViewer3D.h"
#include "tools/viewers/GameViewer.h"
#include "tools/viewers/ViewerCaptions.h"
#include "view/Board2DBuilder.h"
#include "view/Board3D.h"
#include "view/Board3DBuilder.h"
#include "view/BoardUI.h"
#include "view/CameraMovement.h"

#include <exception>
#include <memory>
#include <string>

namespace Chess {
namespace {

using platform::Label;
using platform::RectTransform;
using platform::Ref;
using platform::Vector2;

// The two paths below are built from this string when the program starts, in order of declaration,
// so it has to stay above them.
const std::string kAssets = QUILLMATE_ASSET_DIR;
const std::string kBookFile = kAssets + "/book/book.txt";
const std::string kGamesFile = kAssets + "/pgn/GameViewer.pgn";

constexpr float kW = SideHud::columnWidth;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = SideHud::portraitWidth;
constexpr float kPortraitTop = SideHud::portraitTop;
// The space between neighbouring buttons, and in portrait also between the button row and the card
// above it.
constexpr float kGap = 16;
constexpr float kH = SideHud::buttonHeight;
// Landscape: the left card, as tall as a game's names, event, move and ending need when they
// wrap in its column.
constexpr float kLeftCardHeight = 640;
// Plies of the line played that the book viewer lists.
constexpr int kRecentPlies = 12;

// The shipped book, or none when it cannot be read (`problem` then says why).
std::shared_ptr<const Book> LoadShippedBook(std::string& problem) {
    // Loading the file and parsing it share one try, so a failure of either gives null and the
    // scene is still built, with the reason shown in the moves panel.
    try {
        return std::make_shared<const Book>(BookReader::LoadBookFromFile(TextAsset::Load(kBookFile)));
    } catch (const std::exception& error) {
        problem = error.what();
        DevLog::LogError(std::string("The book viewer has no book: ") + problem);
        return nullptr;
    }
}

// The book viewers' panels: the position and the line played at the left (above the board in
// portrait), the book's moves for it at the right (below), and the take-back.
// `howToPlay` says how the pieces are moved, as a sentence without its full stop.
void BuildBookViewerPanels(BookViewerBase& viewer, const std::string& title, const std::string& howToPlay) {
    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Viewer HUD");
    platform::Transform& root = layout.transform();
    const SideHud::TextCard info = SideHud::MakeTextCard(root, "Position", title);
    // Each Place call takes two spots, the landscape one first and the portrait one second.
    layout.Place(*info.card->GetComponent<RectTransform>(),
                 {SideHud::LeftColumn(SideHud::belowWayBack, kLeftCardHeight), SideHud::TopBand(kPortraitTop, 320)});
    const SideHud::TextCard moves = SideHud::MakeTextCard(root, "Book Moves", "Book moves");
    // An entry can read "<1%" and a book problem can hold any characters, so this label must not
    // look for tags.
    moves.body->richText = false;
    layout.Place(*moves.card->GetComponent<RectTransform>(),
                 {SideHud::RightColumn(54, 560), SideHud::BottomBand(kPm + kH + kGap, 250, kPortraitWidth)});
    platform::Button& takeBack = SideHud::Button(root, "Take Back", "Take back");
    layout.Place(platform::PlaceOf(takeBack), {SideHud::RightColumnBottom(54, kH), SideHud::BottomBand(kPm, kH)});

    // The handlers below outlive this function, so they capture Refs and test them on each call
    // instead of holding references to locals.
    const Ref<BookViewerBase> shown(viewer);
    const Ref<Label> status(*info.body);
    const Ref<Label> bookLines(*moves.body);
    const Ref<platform::OrientedCanvas> arranged(layout);
    // Rebuilds both panels from the viewer's current state and remembers nothing itself, so the
    // same closure can serve a new position and a new layout.
    auto refresh = [shown, status, bookLines, arranged, howToPlay] {
        if (!shown || !status || !bookLines) return;
        // RecentMoves replays from here, so this must be the position BeginExploring sets up;
        // otherwise the moves would not fit the board.
        Board start;
        start.LoadStartPosition();
        const std::string line = ViewerCaptions::RecentMoves(start, shown->moves, kRecentPlies);
        // A missing canvas counts as landscape; it is the one captured Ref that does not stop the
        // refresh.
        const bool portrait = arranged && arranged->upright();
        status->text = ViewerCaptions::Turn(shown->board) + "\n" + (line.empty() ? "The start position" : line) +
                       "\n\n<color=#" + DiagnosticsText::Hex(SideHud::faintText) + ">" + howToPlay +
                       (portrait ? "." : "; U takes a move back.");
        if (!shown->book) {
            bookLines->text = "No book: " + shown->bookProblem;
        } else {
            // An empty book stands in when the computer's part did not load. Every chance then
            // stays 0, so moves are ordered by times played: one played 40 times comes before one
            // played 10, both at 0%.
            const Book none;
            // Portrait lets entries flow across a wide, low card, landscape gives each its own
            // line. With 12 moves to list, portrait shows 9 and "and 3 more", landscape 10 and
            // "and 2 more".
            bookLines->text = BookMovesText::Lines(*shown->book, shown->computerBook ? *shown->computerBook : none,
                                                   shown->board, portrait ? 9 : 10, portrait ? "     " : "\n");
        }
    };
    viewer.onPositionChanged.Add(refresh);
    // The entry limit, the separator and the key hint depend on the orientation, so the text is
    // rebuilt when the layout changes, not only moved.
    layout.onArranged.Add([refresh](bool) { refresh(); });
    takeBack.onClick.Add([shown] {
        if (shown) shown->TakeBack();
    });
}

}  // namespace

void BuildBookViewerScene(platform::Scene& scene) {
    const Board2D board = BuildBoard2D(scene, SideHud::BoardOptions());
    BookViewer& viewer = platform::GameObject::Create("Book Viewer").AddComponent<BookViewer>();
    viewer.boardUI = board.boardUI;
    viewer.book = LoadShippedBook(viewer.bookProblem);
    // Without the main book no moves are listed, so there would be nothing to give chances for.
    if (viewer.book) viewer.computerBook = BookViewerBase::LoadComputerBook();
    BuildBookViewerPanels(viewer, "Book viewer", "Drag or tap the pieces of either side");
}

void BuildBookViewer3DScene(platform::Scene& scene) {
    Board3DOptions options;
    options.kind = Board3DKind::PassAndPlay;
    options.trayDepth = 0;  // no trays: the panels stand beside the board
    const Board3DScene board = BuildBoard3D(scene, options);
    BookViewer3D& viewer = platform::GameObject::Create("Book Viewer 3D").AddComponent<BookViewer3D>();
    // A view of another type becomes null here. BeginExploring then logs the missing view and
    // creates no player.
    viewer.board3d = dynamic_cast<Board3D*>(board.view);
    viewer.cameraMovement = board.cameraMovement;
    // The file is read here, its text into the book (timed) when the viewer starts.
    try {
        viewer.bookFile = TextAsset::Load(kBookFile);
    } catch (const std::exception& error) {
        // Keeps the file's name on the asset, which Start still passes to the book reader after
        // this failure.
        viewer.bookFile.path = kBookFile;
        DevLog::LogError(std::string("The book viewer cannot read its book: ") + error.what());
    }
    BuildBookViewerPanels(viewer, "Book viewer 3D",
                          "Tap a piece of either side, then its square; drag to turn the board");
}

void BuildGameViewerScene(platform::Scene& scene) {
    const Board2D board = BuildBoard2D(scene, SideHud::BoardOptions());
    platform::GameObject& object = platform::GameObject::Create("Game Viewer");
    GameViewer& viewer = object.AddComponent<GameViewer>();
    viewer.boardUI = board.boardUI;
    try {
        viewer.pgn = TextAsset::Load(kGamesFile).text;
    } catch (const std::exception& error) {
        // The scene is built all the same: `pgn` stays empty, and with no games the panel says "No
        // game to show".
        DevLog::LogError(std::string("The game viewer has no games: ") + error.what());
    }

    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Viewer HUD");
    platform::Transform& root = layout.transform();
    const SideHud::TextCard info = SideHud::MakeTextCard(root, "Game", "Game viewer");
    layout.Place(*info.card->GetComponent<RectTransform>(),
                 {SideHud::LeftColumn(SideHud::belowWayBack, kLeftCardHeight), SideHud::TopBand(kPortraitTop, 320)});
    const SideHud::TextCard sheet = SideHud::MakeTextCard(root, "Score Sheet", "Moves", false);
    layout.Place(*sheet.card->GetComponent<RectTransform>(),
                 {SideHud::RightColumn(54, 640), SideHud::BottomBand(kPm + kH + kGap, 250, kPortraitWidth)});
    // The score sheet takes the place in the card that a text body would have.
    ScoreSheet& scoreSheet =
        ScoreSheet::Create(sheet.card->transform(), "Sheet", hud::kScoreSheetText, hud::kQuietText, hud::kText);
    SideHud::PlaceAsBody(platform::PlaceOf(scoreSheet));

    // Two halves and one gap fill the landscape column; three thirds and two gaps fill the
    // portrait row.
    const float half = (kW - kGap) / 2;
    const float third = (kPortraitWidth - 2 * kGap) / 3;
    // The offsets run differently in the two layouts. In landscape Back is shifted by half a
    // column and a gap while Next has no offset; in portrait Back has none, Next is one step along
    // and Next game two.
    platform::Button& back = SideHud::Button(root, "Back", "\u25C0 Back");
    layout.Place(platform::PlaceOf(back), {SideHud::RightColumnBottom(54 + kH + kGap, kH, half, half + kGap),
                                           SideHud::BottomBand(kPm, kH, third)});
    platform::Button& next = SideHud::Button(root, "Next", "Next \u25B6", true);
    layout.Place(platform::PlaceOf(next), {SideHud::RightColumnBottom(54 + kH + kGap, kH, half),
                                           SideHud::BottomBand(kPm, kH, third, third + kGap)});
    platform::Button& nextGame = SideHud::Button(root, "Next Game", "Next game");
    layout.Place(platform::PlaceOf(nextGame),
                 {SideHud::RightColumnBottom(54, kH), SideHud::BottomBand(kPm, kH, third, 2 * (third + kGap))});

    const Ref<GameViewer> shown(viewer);
    const Ref<Label> heading(*info.heading);
    const Ref<Label> status(*info.body);
    const Ref<ScoreSheet> moves(scoreSheet);
    const Ref<platform::OrientedCanvas> arranged(layout);
    const Ref<platform::GameObject> nextGameObject(nextGame.gameObject());
    auto refresh = [shown, heading, status, moves, arranged, nextGameObject] {
        if (!shown || !heading || !status || !moves) return;
        // With no games gameIndex is still 0, which is not below the size 0, so `game` is null and
        // the list is not indexed.
        const PGNGame* game = shown->gameIndex < static_cast<int>(shown->games.size())
                                  ? &shown->games[static_cast<std::size_t>(shown->gameIndex)]
                                  : nullptr;
        const std::size_t count = shown->games.size();
        // gameIndex counts from 0: index 1 of three games reads "Game 2 of 3". A single game keeps
        // the card's title.
        heading->text =
            count > 1 ? "Game " + std::to_string(shown->gameIndex + 1) + " of " + std::to_string(count) : "Game viewer";
        std::string text = game ? ViewerCaptions::Players(*game) + "\n" + ViewerCaptions::Event(*game) + "\n\n"
                                : "No game to show\n\n";
        text += "Move " + std::to_string(shown->moveIndex) + " of " + std::to_string(shown->gameMoves.size());
        // moveIndex counts the moves made, so the last one is at moveIndex - 1: after three moves
        // notation[2] is shown. This relies on `notation` having an entry for each move in
        // gameMoves.
        if (shown->moveIndex > 0) text += ": " + shown->notation[static_cast<std::size_t>(shown->moveIndex) - 1];
        text += "\n" + ViewerCaptions::Turn(shown->board);
        if (!shown->problem.empty()) {
            // This label reads rich text for the colour, so the problem goes through Plain, as it
            // may quote the game's file. Players and Event already do that for their own text.
            text += "\n<color=#" + DiagnosticsText::Hex(SideHud::warning) +
                    ">Not read to the end: " + ViewerCaptions::Plain(shown->problem) + "</color>";
        }
        status->text = text;
        const bool portrait = arranged && arranged->upright();
        // The portrait card is 250 high against 640 in landscape, so it gets fewer rows. The limit
        // is set before Show, which draws with it.
        moves->maxRows = portrait ? 4 : 12;
        // Passes the whole game, not just the moves made so far, with moveIndex telling how far
        // the board has got.
        moves->Show(shown->startPosition(), shown->gameMoves, {shown->moveIndex, hud::kAccent});
        // Next game is hidden when there is no other game to go to.
        if (nextGameObject) nextGameObject->SetActive(shown->games.size() > 1);
    };
    viewer.onPositionChanged.Add(refresh);
    layout.onArranged.Add([refresh](bool) { refresh(); });
    // The buttons only tell the viewer to step; the panels follow through the onPositionChanged it
    // raises, just as they do for the keys.
    back.onClick.Add([shown] {
        if (shown) shown->StepBack();
    });
    next.onClick.Add([shown] {
        if (shown) shown->StepForward();
    });
    nextGame.onClick.Add([shown] {
        if (shown) shown->NextGame();
    });
}

}  // namespace Chess
