// The list reads a game when its row first comes into view; a filter other than "All" and the
// statistics read the rest a few games a frame, saying how far they have got.
#include "game/archive/ArchiveScreen.h"

#include "choices/GameScenes.h"
#include "choices/Globals.h"
#include "core/DevLog.h"
#include "core/FenUtility.h"
#include "engine/TextAsset.h"
#include "game/archive/ArchiveGameView.h"
#include "game/archive/ArchiveStats.h"
#include "game/keeping/GameArchive.h"
#include "game/keeping/NextGame.h"
#include "game/keeping/SavedGameFile.h"
#include "game/scenes/HudStyle.h"
#include "notation/OpeningNames.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "view/art/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kPicturePixels = 144;
// Pictures kept for rows scrolled away, so scrolling back does not draw them again.
constexpr std::size_t kPicturesKept = 96;
constexpr const char* kShareSubject = "A game of chess";
constexpr const char* kPictureName = "Shared game.png";

// Only exactly one takes the singular: "1 game", but "0 games" and "2 games".
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ArchiveScreen::ArchiveScreen() = default;
ArchiveScreen::~ArchiveScreen() = default;

// The order counts: the shelf is given the opening names, and SetFilter and BackToList work on the
// shelf and the list. An import named beforehand comes last, when there is a screen to report on.
void ArchiveScreen::Start() {
    // Copied once, so that FillRow can look a review up for each row without going through them
    // all again.
    for (auto& [key, summary] : ReviewedGames::All()) reviewed_[key] = summary;
    try {
        names_ = std::make_unique<OpeningNames>(
            OpeningNames::FromText(TextAsset::Load(std::string(QUILLMATE_ASSET_DIR) + "/book/openings.txt").text));
    } catch (const std::exception& error) {
        // names_ stays null and the shelf is made without it: the archive still opens.
        DevLog::LogError(std::string("The archive names no openings: ") + error.what());
    }
    // The shelf gets a plain pointer to the names, which this screen owns, so names_ must not be
    // replaced while a shelf uses it.
    shelf_ = std::make_unique<ArchiveShelf>(names_.get());
    if (list) {
        const platform::Ref<ArchiveScreen> self(*this);
        list->fill = [self](std::size_t index, ArchiveList::Row& row) {
            if (self) self->FillRow(index, row);
        };
        list->onChosen.Add([self](std::size_t index) {
            if (self) self->Open(index);
        });
    }
    SetFilter(ArchiveFilter::All);
    BackToList();
    // The exchange empties fileToImport as it is taken, so the same file is not imported twice.
    // The file is opened here, but its games are read by Update a few at a time.
    if (!fileToImport.empty()) {
        Import(ArchiveImport::OfFile(std::exchange(fileToImport, ""), GameRecord::Clock::now()));
    }
}

void ArchiveScreen::Update() {
    // An import has the frames to itself. Reading ahead meanwhile would be wasted, as Reload makes
    // a new shelf when the import ends.
    if (importing_) {
        StepImport();
        return;
    }
    const bool needsAll = filter_ != ArchiveFilter::All || statsShown_;
    if (!needsAll || shelf_->AllRead()) return;
    shelf_->ReadAhead(readPerFrame);
    // Taken again after each batch, so a filtered list fills up while the reading goes on; the
    // scroll stays where the player left it.
    TakeRows(false);
}

void ArchiveScreen::SetFilter(ArchiveFilter filter) {
    filter_ = filter;
    for (auto& [which, button] : filterButtons) {
        if (!button) continue;
        const bool chosen = which == filter;
        button->GetComponent<platform::Image>()->color = chosen ? hud::kAccent : hud::kButton;
        if (auto* label = button->gameObject().GetComponentInChildren<platform::Label>()) {
            label->color = chosen ? hud::kAccentText : hud::kText;
        }
    }
    // Choosing a filter also closes the statistics, since the list it applies to would otherwise
    // stay hidden behind their card.
    ShowStats(false);
    TakeRows(true);
}

void ArchiveScreen::ShowStats(bool shown) {
    statsShown_ = shown;
    if (statsCard) statsCard->SetActive(shown);
    if (list) list->gameObject().SetActive(!shown);
    if (statsButton) {
        statsButton->GetComponent<platform::Image>()->color = shown ? hud::kAccent : hud::kButton;
        if (auto* label = statsButton->gameObject().GetComponentInChildren<platform::Label>()) {
            label->color = shown ? hud::kAccentText : hud::kText;
        }
    }
    // Forgets which count the text was made for, so that ShowCount below writes the statistics
    // afresh when they are shown.
    statsFor_.clear();
    ShowCount();
}

// Works out rows_, which turns a row of the list into an index on the shelf. With "All" the two
// are equal and no game has to be read for it; a filter asks the shelf which games it takes.
void ArchiveScreen::TakeRows(bool toTop) {
    if (filter_ == ArchiveFilter::All) {
        rows_.resize(shelf_->Count());
        for (std::size_t i = 0; i < rows_.size(); i++) rows_[i] = i;
    } else {
        rows_ = shelf_->Taken(filter_);
    }
    if (list) {
        // The count has to be set with the rows: FillRow and Open look up rows_ by the numbers the
        // list hands back.
        list->rowCount = rows_.size();
        list->Refresh(toTop);
    }
    ShowCount();
}

// The first case that holds gives the line, so the order ranks them: a running import hides
// everything else, and progress in reading hides a count that is not final yet.
void ArchiveScreen::ShowCount() {
    const std::size_t total = shelf_->Count();
    std::string line;
    if (importing_) {
        // An import whose file could not be opened has an empty text, and the 1 keeps the
        // percentage from dividing by zero. With 300 of 1200 bytes read the line says 25%.
        const std::size_t size = std::max<std::size_t>(1, importing_->Size());
        line = "Importing: " + std::to_string(importing_->BytesRead() * 100 / size) + "% read, " +
               Plural(static_cast<std::size_t>(importing_->report().added), "game", "games") + " in";
    } else if (total == 0) {
        line = "No games yet: every game played is kept here.";
    } else if (filter_ == ArchiveFilter::All && !statsShown_) {
        line = Plural(total, "game", "games") + ", the newest first";
        if (total >= GameArchive::mostKept) line += " (only the most recent are kept: older ones are dropped)";
    } else if (!shelf_->AllRead()) {
        line = "Reading the games: " + std::to_string(shelf_->ReadCount()) + " of " + std::to_string(total);
    } else if (statsShown_) {
        line = Plural(shelf_->ReadGames().size(), "game", "games");
    } else {
        line = Plural(rows_.size(), "game", "games") + " of " + std::to_string(total);
    }
    if (countLine) countLine->text = line;
    if (statsShown_ && statsText) {
        // The statistics go over every game read, so they are made again only when this pair of
        // counts, such as "40/1000", has changed.
        const std::string at = std::to_string(shelf_->ReadCount()) + "/" + std::to_string(total);
        if (at != statsFor_) {
            statsFor_ = at;
            statsText->text = ArchiveStats::Of(shelf_->ReadGames()).Text();
        }
    }
}

void ArchiveScreen::FillRow(std::size_t index, ArchiveList::Row& row) {
    if (index >= rows_.size()) return;
    const ArchiveShelf::Entry& entry = shelf_->At(rows_[index]);
    // A file that does not read keeps its row, with its name and the reason, and its picture is
    // switched off. Row widgets are reused, so every field a game would set has to be set here
    // too.
    if (!entry.game) {
        if (row.players) row.players->text = entry.name;
        if (row.details) row.details->text = "This game's file does not read:";
        if (row.opening) row.opening->text = entry.problem;
        if (row.picture) row.picture->gameObject().SetActive(false);
        return;
    }
    const ArchivedGame& game = *entry.game;
    if (row.players) row.players->text = game.white + " \u2013 " + game.black + "   " + game.result;
    std::string details = game.when.empty() ? "" : game.when + "  \u00B7  ";
    details += Plural(static_cast<std::size_t>(game.FullMoves()), "move", "moves");
    if (game.againstComputer && !game.level.empty()) details += "  \u00B7  " + game.level;
    // In PGN the result "*" marks a game that is unfinished or whose result is not known.
    if (game.result == "*") details += "  \u00B7  unfinished";
    // The key is made of the start position and the moves, so a review is found whatever the
    // game's tags or file name say.
    const auto review = reviewed_.find(ReviewedGames::KeyOf(game.game.start, game.game.moves));
    if (review != reviewed_.end()) {
        details += "  \u00B7  reviewed: accuracy " + std::to_string(std::lround(review->second.white.accuracy)) +
                   " \u2013 " + std::to_string(std::lround(review->second.black.accuracy));
    }
    if (row.details) row.details->text = details;
    if (row.opening) row.opening->text = game.opening;
    if (!row.picture) return;
    // This widget may last have shown a file that does not read, which switched the picture off.
    row.picture->gameObject().SetActive(true);
    auto found = pictures_.find(entry.name);
    if (found == pictures_.end()) {
        // At the limit all pictures are dropped at once, with no record of which was used last;
        // each is drawn again when its row is next filled.
        if (pictures_.size() >= kPicturesKept) pictures_.clear();
        std::shared_ptr<platform::Sprite> sprite;
        try {
            sprite =
                platform::Sprite::Create(BoardPicture::Draw(game.finalPosition, kPicturePixels, game.playerOneWhite));
        } catch (const std::exception& error) {
            DevLog::LogError(std::string("No picture for an archived game: ") + error.what());
        }
        // A picture that failed is stored as null too, so it is not tried and logged again at
        // every filling of the row.
        found = pictures_.emplace(entry.name, sprite).first;
    }
    row.picture->sprite = found->second;
}

// Turns the tapped row into a shelf index and swaps the list's page for the game's. Rows whose
// file does not read stay closed.
void ArchiveScreen::Open(std::size_t row) {
    if (row >= rows_.size()) return;
    const std::size_t index = rows_[row];
    const ArchiveShelf::Entry& entry = shelf_->At(index);
    if (!entry.game || !gameView) return;
    // The shelf index is kept, not the row, because DeleteOpen removes the game from the shelf,
    // whatever filter the list was showing.
    openIndex_ = index;
    gameView->Show(entry.game);
    if (listPage) listPage->SetActive(false);
    if (gamePage) gamePage->SetActive(true);
    if (board) board->SetActive(true);
    // Clears what an action on the game opened before had answered.
    Say("");
}

void ArchiveScreen::BackToList() {
    if (question) question->SetActive(false);
    if (gamePage) gamePage->SetActive(false);
    if (listPage) listPage->SetActive(true);
    if (board) board->SetActive(false);
    // Showing no game is what makes GameOpen false, so the actions that ask for an open game do
    // nothing from here on.
    if (gameView) gameView->Show(nullptr);
}

bool ArchiveScreen::GameOpen() const { return gameView && gameView->Shown() != nullptr; }

void ArchiveScreen::Say(const std::string& text) {
    if (message) message->text = text;
}

// Reads the kept file again at each call, so what is copied or shared is the file's own text. Both
// a closed game and a file that cannot be read give "", which the callers report as a failure.
std::string ArchiveScreen::OpenPgn() const {
    if (!GameOpen()) return "";
    try {
        return GameArchive::Read(gameView->Shown()->name);
    } catch (const std::exception& error) {
        DevLog::LogError(error.what());
        return "";
    }
}

void ArchiveScreen::CopyPgn() {
    const std::string pgn = OpenPgn();
    if (pgn.empty()) {
        Say("The game's file can no longer be read.");
        return;
    }
    platform::Application::SetClipboard(pgn);
    Say("The game's PGN is copied.");
}

void ArchiveScreen::Share() {
    const std::string pgn = OpenPgn();
    if (pgn.empty()) {
        Say("The game's file can no longer be read.");
        return;
    }
    // Emptied before the picture is taken, so that an old message does not appear in it.
    Say("");
    StartRoutine(ShareAfterFrame(pgn));
}

// The picture is the frame just drawn: the board at the position shown, with the game's card.
platform::Routine ArchiveScreen::ShareAfterFrame(std::string pgn) {
    // Waits until the frame is drawn: the pixels read next then show the cleared message. The PGN
    // is taken by value, as the routine goes on after Share has returned.
    co_await platform::EndOfFrame{};
    std::string picture;
    try {
        picture = (platform::Application::persistentDataPath() / kPictureName).string();
        platform::WritePng(platform::Application::Current().backend().renderer->ReadPixels(), picture);
    } catch (const std::runtime_error& error) {
        platform::LogError(std::string("sharing a game without a picture: ") + error.what());
        // An empty path stands for no picture from here on: the game is still shared as text, and
        // saving a copy is skipped.
        picture.clear();
    }
    if (platform::Application::Share(kShareSubject, pgn, picture)) co_return;
    // No share sheet here: the PGN goes to the clipboard and the picture where pictures go.
    platform::Application::SetClipboard(pgn);
    std::string where;
    if (!picture.empty()) {
        try {
            where = platform::Application::SaveCopy(picture, kPictureName);
        } catch (const std::runtime_error& error) {
            platform::LogError(std::string("the shared game's picture was not saved: ") + error.what());
        }
    }
    Say(where.empty() ? "No share sheet here: the PGN is copied."
                      : "No share sheet here: the PGN is copied, the picture is " + where + ".");
}

void ArchiveScreen::PasteImport() {
    const std::string text = platform::Application::GetClipboard();
    // Blank text is turned away before an import is made, so the player learns what to copy
    // instead of reading that there is no game.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Tell("There is no text on the clipboard: copy the PGN of one game or many, then paste it here.");
        return;
    }
    Import(ArchiveImport(text, GameRecord::Clock::now()));
}

void ArchiveScreen::OpenFile() {
    const platform::Ref<ArchiveScreen> self(*this);
    // The answer may come long after this call, when a file has been chosen, so the handler tests
    // that the screen is still there. A false result means no picker could be opened, and the
    // player is told of the other ways.
    const bool asked = platform::Application::PickTextFile(
        ".pgn,application/x-chess-pgn,text/plain", [self](const std::string& name, const std::string& text) {
            if (!self) return;
            DevLog::Log("Importing " + name);
            self->Import(ArchiveImport(text, GameRecord::Clock::now()));
        });
    if (!asked) Tell("Files cannot be picked here: open one with quillmate --open FILE.pgn, or paste its text.");
}

void ArchiveScreen::Import(ArchiveImport import) {
    // Only stores the import; Update steps it from the next frame on, and its being set is what
    // marks an import as running.
    importing_ = std::make_unique<ArchiveImport>(std::move(import));
    ShowCount();
}

void ArchiveScreen::StepImport() {
    const bool more = importing_->Step(importPerFrame);
    if (more) {
        ShowCount();
        return;
    }
    // A copy, because report() refers into the import that the next line destroys. The import has
    // to be gone before Reload, or the count line would still show its progress.
    const ArchiveImport::Report report = importing_->report();
    importing_.reset();
    // The log gets every failure, while the summary told to the player stops after the first few.
    for (const std::string& failure : report.failures) DevLog::Log("Not imported: " + failure);
    Reload();
    Tell(report.Summary());
}

// The imported files are not on the old shelf, so a new one is made, and what was worked out from
// the old one is dropped with it.
void ArchiveScreen::Reload() {
    shelf_ = std::make_unique<ArchiveShelf>(names_.get());
    pictures_.clear();
    statsFor_.clear();
    TakeRows(true);
}

void ArchiveScreen::Tell(const std::string& text) {
    Ask(text, "OK", [] {});
    // A statement needs no way out but "OK". This comes after Ask, which switches the cancel
    // button on for every question.
    if (questionCancel) questionCancel->gameObject().SetActive(false);
}

// Puts one question on the shared panel and gives its buttons their captions and actions. With no
// caption for `other`, that button is hidden and `onOther` is not used.
void ArchiveScreen::Ask(const std::string& text, const std::string& yes, std::function<void()> onYes,
                        const std::string& other, std::function<void()> onOther) {
    if (!question || !questionYes) return;
    // Shown first: the answers' captions are found among the panel's active children.
    question->SetActive(true);
    if (questionText) questionText->text = text;
    const auto wire = [this](platform::Button& button, const std::string& caption, std::function<void()> action) {
        if (auto* label = button.gameObject().GetComponentInChildren<platform::Label>()) label->text = caption;
        // The buttons serve every question in turn: without this the action of an earlier one,
        // such as a deletion, would run again with the new one.
        button.onClick.Clear();
        const platform::Ref<ArchiveScreen> self(*this);
        button.onClick.Add([self, action = std::move(action)] {
            if (!self) return;
            // Hidden before the action runs, so an action that asks something itself does not have
            // its own question closed.
            if (self->question) self->question->SetActive(false);
            action();
        });
    };
    wire(*questionYes, yes, std::move(onYes));
    if (questionOther) {
        questionOther->gameObject().SetActive(!other.empty());
        if (!other.empty()) wire(*questionOther, other, std::move(onOther));
    }
    if (questionCancel) questionCancel->gameObject().SetActive(true);
}

void ArchiveScreen::AskDelete() {
    if (!GameOpen()) return;
    const platform::Ref<ArchiveScreen> self(*this);
    Ask("Delete this game from the archive? It cannot be brought back.", "Delete", [self] {
        if (self) self->DeleteOpen();
    });
}

void ArchiveScreen::DeleteOpen() {
    try {
        // Done first: if the file cannot be deleted, the game stays open with the reason under it
        // and the list is left as it was.
        shelf_->Remove(openIndex_);
    } catch (const std::exception& error) {
        Say(std::string("The game could not be deleted: ") + error.what());
        return;
    }
    pictures_.clear();
    BackToList();
    // The shelf has one game fewer, so the indices in rows_ have to be worked out again; the list
    // keeps its scroll.
    TakeRows(false);
}

void ArchiveScreen::AskPlayFromHere() {
    if (!GameOpen()) return;
    std::string text = "Play a new game from this position, you to move?";
    if (SavedGameFile::Exists()) text += " Your game in progress goes to the archive, marked unfinished.";
    const platform::Ref<ArchiveScreen> self(*this);
    Ask(
        text, "Against the computer",
        [self] {
            if (self) self->PlayFrom(true);
        },
        "Two players",
        [self] {
            if (self) self->PlayFrom(false);
        });
}

// Hands the new game to the next scene through globals, so everything has to be set before
// LoadScene at the end. The position is the one shown on the board, not the game's last.
void ArchiveScreen::PlayFrom(bool againstComputer) {
    const Board position = gameView->Shown()->PositionAt(gameView->ShownPosition());
    // Cleared so that a game waiting to be resumed does not stand beside the start position set
    // next.
    NextGame::resume.reset();
    NextGame::startPosition = FenUtility::CurrentFen(position);
    // Player 1, at the bottom, plays the side to move.
    Globals::p1Color = position.WhiteToMove ? "white" : "black";
    Globals::p2Color = position.WhiteToMove ? "black" : "white";
    Globals::AiMode = againstComputer;
    // The names the menu gives: against the computer always these, else the last two typed.
    if (againstComputer || Globals::p1Name.empty() || Globals::p1Name == "You") {
        Globals::p1Name = againstComputer ? "You" : "Player 1";
    }
    if (againstComputer || Globals::p2Name.empty() || Globals::p2Name == "Computer") {
        Globals::p2Name = againstComputer ? "Computer" : "Player 2";
    }
    platform::SceneManager::LoadScene(GameScenes::For(true, againstComputer));
}
