// Which function builds which scene. The game scenes get the shell's ads objects; the tool
// scenes get a way back to the menu, which opens them from its developer page.
#include "SceneList.h"

#include "choices/GameScenes.h"
#include "core/FenUtility.h"
#include "game/analysis/AnalysisRequest.h"
#include "game/archive/ArchiveScene.h"
#include "game/archive/ArchivedGame.h"
#include "game/review/ReviewRequest.h"
#include "game/scenes/AnalysisBoardScene.h"
#include "game/scenes/AnalysisScene.h"
#include "game/scenes/Game2DScenes.h"
#include "game/scenes/Game3DScenes.h"
#include "game/scenes/PositionEditorScene.h"
#include "game/scenes/PuzzleScene.h"
#include "game/scenes/ReviewScene.h"
#include "platform/object/SceneManager.h"
#include "shell/scenes/DeveloperPanel.h"
#include "shell/scenes/MenuScene.h"
#include "shell/scenes/SceneAds.h"
#include "tileboard/TileBoardScene.h"
#include "tools/scenes/PerftScene.h"
#include "tools/viewers/ViewerScenes.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace quillmate {
namespace {

platform::SceneDefinition Tool(const std::string& name, void (*build)(platform::Scene&)) {
    return {name, [build](platform::Scene& scene) {
                build(scene);
                DeveloperPanel::AddWayBackToMenu();
            }};
}

// A game scene with the ads objects of the shell (a banner only with its pause panel).
platform::SceneDefinition Game(const std::string& name, std::function<void(platform::Scene&)> build) {
    return {name, [build = std::move(build)](platform::Scene& scene) {
                build(scene);
                SceneAds::Add(false);
            }};
}

// The other screens an archived game opens in, each a button on its view: the review and the
// analysis board, at the position shown; against the computer only player 1's side was a person's.
std::vector<GameHandOff> ArchiveHandOffs() {
    return {
        {"ReviewBtn", "Review",
         [](const ArchivedGame& game, int position) {
             ReviewRequest::Game reviewed = ReviewRequest::Of(game.game, position);
             if (game.againstComputer) {
                 reviewed.whitePerson = game.playerOneWhite;
                 reviewed.blackPerson = !game.playerOneWhite;
             }
             ReviewRequest::Open(std::move(reviewed));
         }},
        {"AnalyseBtn", "Analyse", [](const ArchivedGame& archived, int position) {
             AnalysisRequest::Set({FenUtility::CurrentFen(archived.game.start), archived.game.moves, position, true});
             platform::SceneManager::LoadScene(AnalysisRequest::sceneName);
         }}};
}

// The 3D developer board from the usual start.
void BuildBoardPlus(platform::Scene& scene) { BuildBoardPlusScene(scene); }

}  // namespace

std::vector<platform::SceneDefinition> BuildList(const GameSceneOptions& game) {
    return {
        {GameScenes::menu, [](platform::Scene& scene) { shell::BuildMenuScene(scene); }},
        Game(GameScenes::human3D, [game](platform::Scene& scene) { BuildHuman3DScene(scene, game); }),
        Game(GameScenes::ai3D, [game](platform::Scene& scene) { BuildAi3DScene(scene, game); }),
        Game(GameScenes::human2D, [game](platform::Scene& scene) { BuildHuman2DScene(scene, game); }),
        Game(GameScenes::ai2D, [game](platform::Scene& scene) { BuildAi2DScene(scene, game); }),
        {GameScenes::puzzles, BuildPuzzleScene},
        Tool("Perft", Chess::Testing::Scenes::BuildPerftScene),
        Tool("TileBoard", tileboard::BuildTileBoardScene),
        Tool("BookViewer", Chess::BuildBookViewerScene),
        Tool("GameViewer", Chess::BuildGameViewerScene),
        Tool("Analysis", BuildAnalysisScene),
        Tool("BoardPlus", BuildBoardPlus),
        Tool("BookViewer3D", Chess::BuildBookViewer3DScene),
        {"Review",
         [game](platform::Scene& scene) {
             BuildReviewScene(scene, game);
             DeveloperPanel::AddWayBackToMenu();
         }},
        {archiveSceneName,
         [](platform::Scene& scene) {
             BuildArchiveScene(scene, ArchiveHandOffs());
             DeveloperPanel::AddWayBackToMenu();
         }},
        Tool("AnalysisBoard", BuildAnalysisBoardScene),
        Tool("PositionEditor", BuildPositionEditorScene),
    };
}

int BuildIndexOf(const std::string& scene, const std::vector<platform::SceneDefinition>& scenes) {
    std::string names;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scene == scenes[i].name || scene == std::to_string(i)) return static_cast<int>(i);
        names += (i ? ", " : "") + std::to_string(i) + " " + scenes[i].name;
    }
    throw std::invalid_argument("no scene \"" + scene + "\" in the build list (" + names + ")");
}

}  // namespace quillmate
