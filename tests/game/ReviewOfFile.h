// The review scene opened, headless, on the first game of a PGN text written to a file, with
// its first frame run: what the tests of the review and of its lesson start from. With no
// text, no file: the scene reviews the game handed over to it (ReviewRequest).
#pragma once

#include "TemporaryFolder.h"
#include "TestApp.h"
#include "game/scenes/ReviewScene.h"

#include <memory>
#include <string>

namespace testing_support {

inline std::unique_ptr<platform::testing::TestApp> OpenReviewOf(TemporaryFolder& folder, const std::string& pgn) {
    if (!pgn.empty()) folder.Write("game.pgn", pgn);
    const GameSceneOptions options{"", pgn.empty() ? "" : folder.File("game.pgn")};
    auto t = std::make_unique<platform::testing::TestApp>(
        std::vector<platform::SceneDefinition>{
            {"Review", [options](platform::Scene& scene) { BuildReviewScene(scene, options); }}},
        1.0f / 60);
    t->app->LoadFirstScene(0);
    t->Frames(1);
    return t;
}

}  // namespace testing_support
