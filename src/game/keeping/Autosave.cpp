// When the game changes, its record goes to the saved game's file; when it ends, to the archive.
#include "game/keeping/Autosave.h"

#include "core/DevLog.h"
#include "game/GameManagerBase.h"
#include "game/keeping/ArchivePgn.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/SavedGameFile.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeptFile.h"

#include <cmath>
#include <exception>

void Autosave::Start() {
    if (scene.empty()) scene = platform::SceneManager::GetActiveScene().name();
    const SavedGameFile::Found found = SavedGameFile::Read();
    if (!found.game) return;
    // The game this scene resumes stays saved; any other was left unfinished by this new one.
    const std::string playing = game ? game->Record().id : "";
    if (found.game->record.id == playing) {
        saved_ = found.game->record;
        return;
    }
    ArchiveUnfinished(found.game->record);
}

Autosave::Mark Autosave::MarkOf(const GameManagerBase& controller) const {
    const GameClocks& clocks = controller.clocks();
    const auto whole = [&clocks](bool white) { return static_cast<long long>(std::floor(clocks.side(white).spent)); };
    return {controller.gameMoves.size(),
            controller.gameMoves.empty() ? Move::InvalidMove() : controller.gameMoves.back(),
            controller.takeBacksUsed(),
            controller.gameResult,
            whole(true),
            whole(false),
            clocks.paused()};
}

void Autosave::LateUpdate() { Follow(false); }

void Autosave::OnApplicationPause(bool paused) {
    if (!paused) return;
    Follow(true);
    // The app may not run again before it is closed: the data folder is kept now.
    platform::DataFolder::KeepNow();
}

// The controller goes with the scene too; when it is gone already, the last save stands (it is
// at most the part of a second the clock ran since).
void Autosave::OnDestroy() { Follow(true); }

void Autosave::Follow(bool always) {
    if (!game) return;
    const Mark now = MarkOf(*game);
    if (!always && mark_ && *mark_ == now) return;
    // A finished game is in the archive already.
    if (now.result != Result::Playing && mark_ && mark_->result != Result::Playing) return;
    mark_ = now;
    const GameRecord record = game->Record();
    // A new game in the same scene: the one before it was left unfinished.
    if (saved_ && saved_->id != record.id) {
        ArchiveUnfinished(*saved_);
        saved_.reset();
    }
    if (record.result != Result::Playing) {
        Finish(record);
    } else if (record.moves.empty()) {
        // Nothing to lose yet (or every move taken back).
        if (saved_) SavedGameFile::Remove();
        saved_.reset();
    } else {
        Save(record);
    }
}

void Autosave::Save(const GameRecord& record) {
    try {
        SavedGameFile::Write({scene, record});
        saved_ = record;
        failing_ = false;
    } catch (const std::exception& error) {
        if (!failing_) DevLog::LogError(std::string("The game could not be saved: ") + error.what());
        failing_ = true;
    }
}

// The finished game joins the archive (with the player's rating change when it was rated),
// then the save goes; if the archive cannot take it, the save stays, so the game is not lost.
void Autosave::Finish(const GameRecord& record) {
    try {
        const std::optional<choices::PlayerRating::Change>& change = game->ratingChange();
        const GameArchive::Added added = GameArchive::Add(
            record, change ? ArchivePgn::RatingTags(record.seats, *change) : std::vector<PGNGame::Tag>{});
        if (added.dropped > 0) {
            DevLog::Log("The archive keeps the " + std::to_string(GameArchive::mostKept) +
                        " most recent games: " + std::to_string(added.dropped) + " older one(s) removed.");
        }
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The finished game could not be added to the archive: ") + error.what());
        return;
    }
    SavedGameFile::Remove();
    saved_.reset();
}

// The saved game goes to the archive and its file is removed; when the archive cannot take it,
// the file is kept beside instead, since the new game's saves will take its place.
void Autosave::ArchiveUnfinished(const GameRecord& record) {
    try {
        if (!record.moves.empty()) GameArchive::Add(record);
        SavedGameFile::Remove();
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The unfinished game could not be added to the archive: ") + error.what());
        try {
            DevLog::LogError("It is kept as " + platform::KeptFile::MoveAside(SavedGameFile::Path()).string());
        } catch (const std::exception& aside) {
            DevLog::LogError(aside.what());
        }
    }
}
