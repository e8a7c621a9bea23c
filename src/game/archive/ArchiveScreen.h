// The "Archive" screen's controller: the list of kept games (newest first, a filter, the
// statistics against each level, games imported from PGN text or a file), and one game chosen
// from it on the board with what can be done with it: share it (a picture and its PGN), copy
// its PGN, delete it (once confirmed), play on from the position shown (against the computer or
// two people), or hand it to another screen. The scene (ArchiveScene) builds the widgets and
// wires them here.
#pragma once

#include "game/archive/ArchiveFilter.h"
#include "game/archive/ArchiveImport.h"
#include "game/archive/ArchiveList.h"
#include "game/archive/ArchiveShelf.h"
#include "game/review/ReviewedGames.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ArchiveGameView;
class OpeningNames;
namespace platform {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace platform

class ArchiveScreen : public platform::Component {
public:
    // Games read ahead each frame while a filter or the statistics need every game.
    static constexpr std::size_t readPerFrame = 25;
    // Games of an import read and written each frame.
    static constexpr std::size_t importPerFrame = 40;
    // A PGN file the next archive screen imports as it opens (quillmate --open FILE.pgn); it
    // takes it once. Main thread only.
    static inline std::string fileToImport;

    platform::Ref<ArchiveList> list;
    platform::Ref<ArchiveGameView> gameView;
    platform::Ref<platform::GameObject> listPage;  // covers the board while the list is shown
    platform::Ref<platform::GameObject> board;     // not drawn under the list
    platform::Ref<platform::GameObject> gamePage;  // the panels beside the board
    platform::Ref<platform::Label> countLine;      // how many games, or how far the reading is
    platform::Ref<platform::Label> statsText;
    platform::Ref<platform::GameObject> statsCard;
    platform::Ref<platform::Label> message;  // what an action did (copied, shared, deleted)
    std::vector<std::pair<ArchiveFilter, platform::Ref<platform::Button>>> filterButtons;
    platform::Ref<platform::Button> statsButton;
    // The question before something that cannot be undone: its panel, text and two answers.
    platform::Ref<platform::GameObject> question;
    platform::Ref<platform::Label> questionText;
    platform::Ref<platform::Button> questionYes;
    platform::Ref<platform::Button> questionOther;  // a second way to say yes, when there is one
    platform::Ref<platform::Button> questionCancel;

    ArchiveScreen();
    ~ArchiveScreen() override;

    void Start() override;
    void Update() override;

    void SetFilter(ArchiveFilter filter);
    ArchiveFilter filter() const { return filter_; }
    void ShowStats(bool shown);
    bool StatsShown() const { return statsShown_; }
    // The list's row `row` (of the games the filter takes) on the board.
    void Open(std::size_t row);
    void BackToList();
    bool GameOpen() const;

    // What the game's view offers.
    void CopyPgn();
    void Share();
    void AskDelete();
    void AskPlayFromHere();

    // Imports the PGN text on the clipboard, or a file's, over the next frames; the question's
    // panel then tells how it went.
    void PasteImport();
    // The platform's file picker (the browser's); its file is imported once picked.
    void OpenFile();
    void Import(ArchiveImport import);
    bool Importing() const { return importing_ != nullptr; }

    ArchiveShelf& shelf() { return *shelf_; }
    // The rows the list shows: indices into the shelf.
    const std::vector<std::size_t>& rows() const { return rows_; }

private:
    std::unique_ptr<OpeningNames> names_;
    std::unique_ptr<ArchiveShelf> shelf_;
    std::vector<std::size_t> rows_;
    ArchiveFilter filter_ = ArchiveFilter::All;
    bool statsShown_ = false;
    std::size_t openIndex_ = 0;  // the shelf's index of the game open
    std::string statsFor_;       // the reading the statistics were worked out at
    std::unordered_map<std::string, std::shared_ptr<platform::Sprite>> pictures_;
    // The games reviewed on this device (ReviewedGames), by the game's key, read at the start.
    std::unordered_map<std::string, ReviewedGames::Summary> reviewed_;
    std::unique_ptr<ArchiveImport> importing_;

    void FillRow(std::size_t index, ArchiveList::Row& row);
    void TakeRows(bool toTop);
    void ShowCount();
    void Ask(const std::string& text, const std::string& yes, std::function<void()> onYes,
             const std::string& other = "", std::function<void()> onOther = {});
    void Say(const std::string& text);
    // The question's panel with only "OK": what an import did.
    void Tell(const std::string& text);
    void StepImport();
    // The shelf read again from the folder (after an import), the list back at its top.
    void Reload();
    std::string OpenPgn() const;
    void PlayFrom(bool againstComputer);
    void DeleteOpen();
    platform::Routine ShareAfterFrame(std::string pgn);
};
