// Keeps the game of its scene in the saved game's file, so that a game the system kills (a
// phone does so to an app in the background without warning) comes back where it was: saved
// after every move and take-back, every second a clock runs (so the clocks come back within a
// second), when the game is paused, when the app goes to the background (and then the data
// folder is written out at once) and when the scene is left. A game with no move yet is not
// saved. A finished game goes to the archive and the save is removed; a saved game that is
// not the one this scene plays (a new game was started over it) goes to the archive marked
// unfinished first.
#pragma once

#include "core/Move.h"
#include "game/GameRecord.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>

class GameManagerBase;

class Autosave : public platform::Component {
public:
    platform::Ref<GameManagerBase> game;
    // The scene a resumed game comes back to; the active scene's name when left empty.
    std::string scene;

    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // What a save must follow: a move, a take-back, the end, a clock's whole seconds, a pause.
    struct Mark {
        std::size_t moves = 0;
        Move lastMove;
        int takeBacks = 0;
        Result result = Result::Playing;
        long long whiteSeconds = 0;
        long long blackSeconds = 0;
        bool paused = false;

        friend bool operator==(const Mark&, const Mark&) = default;
    };

    std::optional<Mark> mark_;
    // The last record written (or the game the file held at the start), to archive when a
    // new game replaces it.
    std::optional<GameRecord> saved_;
    bool failing_ = false;  // the last write failed (said once, until one works again)

    Mark MarkOf(const GameManagerBase& controller) const;
    void Follow(bool always);
    void Save(const GameRecord& record);
    void Finish(const GameRecord& record);
    void ArchiveUnfinished(const GameRecord& record);
};
