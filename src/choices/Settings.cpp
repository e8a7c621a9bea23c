// Each setting under its own key of the stored preferences: a switch as 1 or 0, a choice by
// its key word, so the file reads plainly and a word it does not know gives the default.
#include "choices/Settings.h"

#include "choices/Globals.h"
#include "platform/storage/Preferences.h"

#include <array>
#include <utility>

namespace choices {
namespace {

using platform::Preferences;

// Reads settings straight from the stored preferences at each call and writes them back through a
// few shared helpers. Switches are stored as numbers; choices go through tables that tie an
// enumerator to its stored word and its shown name, and the same tables supply the lists for the
// panel. Each setter also raises this counter, which version() hands out so that others can notice
// a change. It starts at 0 in each run and is not stored, so it is only good for comparing within
// one run.
int changes = 0;

// A stored number other than 0 counts as on; the default applies when the key is absent.
bool Switch(const char* key, bool byDefault) { return Preferences::GetInt(key, byDefault ? 1 : 0) != 0; }

// The counter rises even when the value is the one already stored, so a new version does not prove
// that a setting differs.
void SetSwitch(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
    ++changes;
}

// A choice's key words and names, in the order the settings panel offers them.
template <class Choice>
struct Option {
    Choice choice;
    // This is what the preferences hold. Renaming a word makes values stored under the old one
    // fall back to the default.
    const char* word;
    // Only shown, never stored, so it can be reworded without touching saved settings.
    const char* name;
};

// A new enumerator needs a row here: without one it cannot be stored, has an empty name and is
// missing from the panel's list. The same holds for the two tables below.
constexpr std::array<Option<Settings::Board>, 4> kBoards{
    {{Settings::Board::Wood, "wood", "Wood"},
     {Settings::Board::Green, "green", "Green and cream"},
     {Settings::Board::Blue, "blue", "Blue and grey"},
     {Settings::Board::HighContrast, "contrast", "High contrast"}}};
constexpr std::array<Option<Settings::Pieces>, 2> kPieces{
    {{Settings::Pieces::Classic, "classic", "Classic"}, {Settings::Pieces::Drawn, "drawn", "Drawn"}}};
constexpr std::array<Option<Settings::Animation>, 3> kAnimations{{{Settings::Animation::Off, "off", "Off"},
                                                                  {Settings::Animation::Normal, "normal", "Normal"},
                                                                  {Settings::Animation::Slow, "slow", "Slow"}}};

// Goes through the table for a row with the stored word. The match is exact, so "Green" is not
// "green" and gives the default.
template <class Choice, std::size_t N>
Choice Read(const char* key, const std::array<Option<Choice>, N>& options, Choice byDefault) {
    const std::string word = Preferences::GetString(key);
    for (const Option<Choice>& option : options) {
        if (word == option.word) return option.choice;
    }
    return byDefault;
}

// The reverse of Read: finds the row by enumerator and stores its word. A choice without a row
// leaves the stored word as it was.
template <class Choice, std::size_t N>
void Write(const char* key, const std::array<Option<Choice>, N>& options, Choice choice) {
    for (const Option<Choice>& option : options) {
        if (option.choice == choice) Preferences::SetString(key, option.word);
    }
    ++changes;
}

template <class Choice, std::size_t N>
std::string NameIn(const std::array<Option<Choice>, N>& options, Choice choice) {
    for (const Option<Choice>& option : options) {
        if (option.choice == choice) return option.name;
    }
    return "";
}

// Keeps the order of the table, so rearranging rows rearranges the panel.
template <class Choice, std::size_t N>
std::vector<Choice> ChoicesIn(const std::array<Option<Choice>, N>& options) {
    std::vector<Choice> choices;
    for (const Option<Choice>& option : options) choices.push_back(option.choice);
    return choices;
}

// Changing a key makes the setting stored under the old one unreachable, and the player gets the
// default again.
constexpr const char* kMusicKey = "settings.music";
constexpr const char* kSoundEffectsKey = "settings.soundEffects";
constexpr const char* kTakeBacksKey = "settings.takeBacks";
constexpr const char* kBoardKey = "settings.board";
constexpr const char* kPiecesKey = "settings.pieces";
constexpr const char* kCoordinatesKey = "settings.coordinates";
constexpr const char* kLegalMoveDotsKey = "settings.legalMoveDots";
constexpr const char* kAutoQueenKey = "settings.autoQueen";
constexpr const char* kAnimationKey = "settings.animation";

}  // namespace

bool Settings::music() { return Switch(kMusicKey, true); }
bool Settings::soundEffects() { return Switch(kSoundEffectsKey, true); }
bool Settings::takeBacks() { return Switch(kTakeBacksKey, true); }
Settings::Board Settings::board() { return Read(kBoardKey, kBoards, Board::Wood); }
Settings::Pieces Settings::pieces() { return Read(kPiecesKey, kPieces, Pieces::Classic); }
bool Settings::coordinates() { return Switch(kCoordinatesKey, true); }
bool Settings::legalMoveDots() { return Switch(kLegalMoveDotsKey, true); }
// The one switch that is off until the player turns it on.
bool Settings::autoQueen() { return Switch(kAutoQueenKey, false); }
Settings::Animation Settings::animation() { return Read(kAnimationKey, kAnimations, Animation::Normal); }

void Settings::SetMusic(bool on) { SetSwitch(kMusicKey, on); }
void Settings::SetSoundEffects(bool on) {
    SetSwitch(kSoundEffectsKey, on);
    // Effects follow this flag and not the stored value, so without this line the change would be
    // heard only after the next start, when ApplyAtStart copies it.
    Globals::MusicToggle = on;
}
void Settings::SetTakeBacks(bool on) { SetSwitch(kTakeBacksKey, on); }
void Settings::SetBoard(Board board) { Write(kBoardKey, kBoards, board); }
void Settings::SetPieces(Pieces pieces) { Write(kPiecesKey, kPieces, pieces); }
void Settings::SetCoordinates(bool on) { SetSwitch(kCoordinatesKey, on); }
void Settings::SetLegalMoveDots(bool on) { SetSwitch(kLegalMoveDotsKey, on); }
void Settings::SetAutoQueen(bool on) { SetSwitch(kAutoQueenKey, on); }
void Settings::SetAnimation(Animation animation) { Write(kAnimationKey, kAnimations, animation); }

int Settings::version() { return changes; }

// Reads the switch without storing anything, so the counter stays where it is. Until this has run,
// the flag does not reflect what the player stored.
void Settings::ApplyAtStart() { Globals::MusicToggle = soundEffects(); }

std::string Settings::Name(Board board) { return NameIn(kBoards, board); }
std::string Settings::Name(Pieces pieces) { return NameIn(kPieces, pieces); }
std::string Settings::Name(Animation animation) { return NameIn(kAnimations, animation); }

const std::vector<Settings::Board>& Settings::Boards() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls copy nothing. The two lists below work the same way.
    static const std::vector<Board> all = ChoicesIn(kBoards);
    return all;
}
const std::vector<Settings::Pieces>& Settings::PieceSets() {
    static const std::vector<Pieces> all = ChoicesIn(kPieces);
    return all;
}
const std::vector<Settings::Animation>& Settings::Animations() {
    static const std::vector<Animation> all = ChoicesIn(kAnimations);
    return all;
}

}  // namespace choices
