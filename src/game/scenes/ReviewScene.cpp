// Scene data of the review: the framed board with its arrows, the review screen, its cards,
// graph, bar and buttons, placed for landscape and portrait, and "learn from your mistakes"
// over it.
#include "game/scenes/ReviewScene.h"

#include "core/DevLog.h"
#include "game/DiagnosticsText.h"
#include "game/review/EvaluationGraph.h"
#include "game/review/LessonScreen.h"
#include "game/review/ReviewRequest.h"
#include "game/review/ReviewScreen.h"
#include "game/scenes/HudStyle.h"
#include "game/scenes/LessonPanel.h"
#include "game/scenes/SideHud.h"
#include "notation/PGNGameMoves.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "view/ArrowDrawer.h"
#include "view/Board2DBuilder.h"
#include "view/BoardUI.h"

#include <exception>
#include <string>

namespace {

using platform::RectTransform;
using platform::Ref;

constexpr float kW = SideHud::columnWidth;
constexpr float kPm = SideHud::portraitMargin;
constexpr float kPortraitWidth = SideHud::portraitWidth;
constexpr float kPortraitTop = SideHud::portraitTop;
constexpr float kGap = 16;
constexpr float kH = SideHud::buttonHeight;
constexpr float kBarWidth = 28;
// Opened without a file (from the developer page): the first of the game viewer's games.
const std::string kSampleGames = std::string(QUILLMATE_ASSET_DIR) + "/pgn/GameViewer.pgn";
constexpr float kGraphHeight = 190;
constexpr float kListHeight = 500;
// Portrait: the bottom band holds the move list, the graph and the buttons in its 430 units.
constexpr float kPortraitGraphHeight = 100;
constexpr float kPortraitListHeight = 170;

// Portrait: the buttons' row at the foot shares its width with "learn from your mistakes".
constexpr float kPortraitLearnWidth = 360;

struct ReviewedGame {
    ReviewRequest::Game game;
    // Whose mistakes the lesson goes through: the people's (both sides of a file's game).
    bool learnWhite = true;
    bool learnBlack = true;
};

// The game handed over (by a game that ended, or the archive), else the file's first game (the
// sample's without a file).
ReviewedGame GameToReview(const GameSceneOptions& options) {
    std::optional<ReviewRequest::Game> handed = options.reviewFile.empty() ? ReviewRequest::Take() : std::nullopt;
    ReviewedGame reviewed{handed ? std::move(*handed)
                                 : ReviewRequest::Of(PGNGameMoves::FirstOfFile(
                                       options.reviewFile.empty() ? kSampleGames : options.reviewFile))};
    // A game between two computers leaves nobody to learn: both sides then.
    if (reviewed.game.whitePerson != reviewed.game.blackPerson) {
        reviewed.learnWhite = reviewed.game.whitePerson;
        reviewed.learnBlack = reviewed.game.blackPerson;
    }
    return reviewed;
}

}  // namespace

void BuildReviewScene(platform::Scene& scene, const GameSceneOptions& options) {
    Board2DOptions boardOptions = SideHud::BoardOptions();
    boardOptions.arrows = true;
    const Board2D board = BuildBoard2D(scene, boardOptions);
    ReviewScreen& screen = platform::GameObject::Create("Review Screen").AddComponent<ReviewScreen>();
    screen.boardView = *board.boardUI;
    screen.colours = {hud::kAccent, hud::kText, hud::kQuietText};
    if (board.arrows) screen.arrows = *board.arrows;

    platform::OrientedCanvas& layout = SideHud::CreateCanvas("Review HUD");
    platform::Transform& root = layout.transform();

    const SideHud::TextCard players = SideHud::MakeTextCard(root, "Players", "Accuracy");
    layout.Place(*players.card, {SideHud::LeftColumn(SideHud::belowWayBack, 330),
                                 SideHud::TopBand(kPortraitTop, 300, (kPortraitWidth - kGap) / 2)});
    const SideHud::TextCard shown = SideHud::MakeTextCard(root, "Move", "Move");
    layout.Place(*shown.card,
                 {SideHud::LeftColumn(SideHud::belowWayBack + 330 + kGap, 360),
                  SideHud::TopBand(kPortraitTop, 300, (kPortraitWidth - kGap) / 2, (kPortraitWidth + kGap) / 2)});

    // The evaluation bar, across the column beside the board above the graph (across the foot
    // of the top band in portrait); its white part grows rightwards with white's chance.
    platform::Image& bar =
        platform::UiBuilder::CreatePanel(root, "Evaluation Bar", platform::Color::FromBytes(38, 40, 46));
    layout.Place(bar, {SideHud::RightColumn(54 + kListHeight + kGap, kBarWidth),
                       SideHud::TopBand(kPortraitTop + 300 + kGap, kBarWidth)});
    platform::Image& white =
        platform::UiBuilder::CreatePanel(bar.transform(), "White", platform::Color::FromBytes(226, 228, 232));
    white.raycastTarget = false;
    screen.whiteBar = white;

    const SideHud::TextCard list = SideHud::MakeTextCard(root, "Moves", "Moves");
    layout.Place(*list.card, {SideHud::RightColumn(54, kListHeight),
                              SideHud::BottomBand(kPm + kH + kGap + kPortraitGraphHeight + kGap, kPortraitListHeight)});
    platform::GameObject& graphArea = platform::UiBuilder::CreateRect(root, "Graph Area");
    layout.Place(*graphArea.GetComponent<RectTransform>(),
                 {SideHud::RightColumn(54 + kListHeight + kGap + kBarWidth + kGap, kGraphHeight),
                  SideHud::BottomBand(kPm + kH + kGap, kPortraitGraphHeight)});

    const float quarter = (kW - 3 * kGap) / 4;
    const float portraitQuarter = (kPortraitWidth - kPortraitLearnWidth - 4 * kGap) / 4;
    const char* captions[] = {"\u25C0\u25C0", "\u25C0", "\u25B6", "\u25B6\u25B6"};
    const char* names[] = {"First", "Back", "Forward", "Last"};
    platform::Button* buttons[4];
    for (int i = 0; i < 4; i++) {
        buttons[i] = &SideHud::Button(root, names[i], captions[i], i == 2);
        layout.Place(*buttons[i], {SideHud::RightColumnBottom(54, kH, quarter, (3 - i) * (quarter + kGap)),
                                   SideHud::BottomBand(kPm, kH, portraitQuarter, i * (portraitQuarter + kGap))});
    }

    platform::Button& learn = SideHud::Button(root, "Learn", "Learn from your mistakes");
    layout.Place(learn, {SideHud::LeftColumn(SideHud::belowWayBack + 330 + kGap + 360 + kGap, kH),
                         SideHud::BottomBand(kPm, kH, kPortraitLearnWidth, kPortraitWidth - kPortraitLearnWidth)});
    if (platform::Label* caption = learn.gameObject().GetComponentInChildren<platform::Label>()) {
        caption->fontSize = SideHud::bodySize;
    }

    screen.players = *players.body;
    screen.shownMove = *shown.body;
    screen.moveList = *list.body;

    LessonScreen& lesson = BuildLessonPanel(layout, board, screen);
    lesson.learnButton = learn;
    lesson.reviewPanels = {
        &players.card->gameObject(), &shown.card->gameObject(), &bar.gameObject(), &list.card->gameObject(), &graphArea,
        &learn.gameObject()};
    for (platform::Button* button : buttons) lesson.reviewPanels.push_back(&button->gameObject());
    const Ref<LessonScreen> learning(lesson);
    learn.onClick.Add([learning] {
        if (learning) learning->Begin();
    });

    std::string problem;
    try {
        const auto [game, learnWhite, learnBlack] = GameToReview(options);
        lesson.learnWhite = learnWhite;
        lesson.learnBlack = learnBlack;
        EvaluationGraph& graph = EvaluationGraph::Create(graphArea.transform(), static_cast<int>(game.moves.size()) + 1,
                                                         hud::kAccent, hud::kQuietText);
        platform::PlaceOf(graph).Stretch();
        screen.graph = graph;
        const Ref<ReviewScreen> reviewing(screen);
        graph.onPositionChosen.Add([reviewing](int index) {
            if (reviewing) reviewing->ShowPosition(index);
        });
        screen.Review(game.start, game.moves, game.white, game.black);
        if (game.shown) screen.ShowPosition(*game.shown);
    } catch (const std::exception& error) {
        problem = error.what();
        DevLog::LogError("The review has no game: " + problem);
        players.body->text =
            "<color=#" + DiagnosticsText::Hex(SideHud::warning) + ">No game to review: " + problem + "</color>";
    }

    const Ref<ReviewScreen> reviewing(screen);
    const int steps[] = {-100000, -1, 1, 100000};
    for (int i = 0; i < 4; i++) {
        buttons[i]->onClick.Add([reviewing, step = steps[i]] {
            if (reviewing) reviewing->ShowPosition(reviewing->ShownPosition() + step);
        });
    }
    const Ref<ReviewScreen> arrangedScreen(screen);
    layout.onArranged.Add([arrangedScreen](bool portrait) {
        if (!arrangedScreen) return;
        arrangedScreen->moveListRows = portrait ? 2 : 10;
        arrangedScreen->ShowPosition(arrangedScreen->ShownPosition());
    });
}
