// One key of the stored preferences per choice, each a plain word ("3+2", "2D", "computer",
// "random"), so the file reads plainly.
#include "choices/RememberedChoices.h"

#include "choices/Globals.h"
#include "core/DevLog.h"
#include "platform/storage/Preferences.h"

#include <exception>

namespace choices {
namespace {

using platform::Preferences;

// Carries the menu's choices to the stored preferences and back, one word under each key.
// FromGlobals collects the current choices, Keep writes them, and Read turns the words into
// choices again, replacing unusable ones with defaults. The words are a contract between Keep and
// Read: a word changed in one must be changed in the other, and choices already stored use the old
// one.
constexpr const char* kClock = "menu.clock";
constexpr const char* kBoard = "menu.board";
constexpr const char* kOpponent = "menu.opponent";
constexpr const char* kColour = "menu.colour";
constexpr const char* kP1Name = "menu.p1Name";
constexpr const char* kP2Name = "menu.p2Name";
constexpr const char* kP1Picture = "menu.p1Picture";
constexpr const char* kP2Picture = "menu.p2Picture";

// A write rewrites the whole file: a value kept already is left as it is.
void Store(const char* key, const std::string& value) {
    // The key's presence is tested first, because an absent key could otherwise read the same as
    // the value, such as an empty name, and would never be written.
    if (!Preferences::HasKey(key) || Preferences::GetString(key) != value) Preferences::SetString(key, value);
}

// Read compares against these same words. The return after the switch serves a value outside the
// three enumerators.
const char* Word(RememberedChoices::Colour colour) {
    switch (colour) {
        case RememberedChoices::Colour::White: return "white";
        case RememberedChoices::Colour::Black: return "black";
        case RememberedChoices::Colour::Random: return "random";
    }
    return "white";
}

// Lets through only the two known pictures, so neither Read nor FromGlobals passes on another
// word.
std::string Picture(const std::string& stored, const std::string& otherwise) {
    return stored == "female" || stored == "male" ? stored : otherwise;
}

}  // namespace

// The opponent's key tells whether anything was kept, since Keep writes it whatever the choices
// are. Past that test, each bad value falls back by itself and the others still count.
std::optional<RememberedChoices::Choices> RememberedChoices::Read() {
    if (!Preferences::HasKey(kOpponent)) return std::nullopt;
    Choices choices;
    const std::string clock = Preferences::GetString(kClock, "No clock");
    try {
        // "No clock" is the name of an untimed control, but Parse does not read it, so it is
        // matched before Parse is called.
        choices.clock = clock == "No clock" ? TimeControl::Untimed() : TimeControl::Parse(clock);
    } catch (const std::exception& error) {
        DevLog::LogError(std::string("The menu's last clock does not read, so it offers none: ") + error.what());
        choices.clock = TimeControl::Untimed();
    }
    // Comparing with the less usual word makes an unknown one give the default: "3d" gives the 2D
    // board, and below, anything but "two" means the computer.
    choices.twoD = Preferences::GetString(kBoard, "2D") != "3D";
    choices.againstComputer = Preferences::GetString(kOpponent) != "two";
    const std::string colour = Preferences::GetString(kColour, "white");
    choices.colour = colour == "black" ? Colour::Black : colour == "random" ? Colour::Random : Colour::White;
    choices.p1Name = Preferences::GetString(kP1Name);
    choices.p2Name = Preferences::GetString(kP2Name);
    choices.p1Picture = Picture(Preferences::GetString(kP1Picture), "female");
    choices.p2Picture = Picture(Preferences::GetString(kP2Picture), "male");
    return choices;
}

void RememberedChoices::Keep(const Choices& choices) {
    Store(kClock, choices.clock.Name());
    Store(kBoard, choices.twoD ? "2D" : "3D");
    Store(kOpponent, choices.againstComputer ? "computer" : "two");
    Store(kColour, Word(choices.colour));
    // Against the computer the names are fixed ones. Storing them would overwrite the names last
    // typed for two players, so those keys are left alone.
    if (!choices.againstComputer) {
        Store(kP1Name, choices.p1Name);
        Store(kP2Name, choices.p2Name);
    }
    Store(kP1Picture, choices.p1Picture);
    Store(kP2Picture, choices.p2Picture);
}

// The colour comes from the caller and not from Globals::p1Color, so that Random is kept as Random
// and not as the side it turned out to be.
RememberedChoices::Choices RememberedChoices::FromGlobals(Colour colour) {
    Choices choices;
    choices.clock = Globals::timeControl;
    choices.twoD = Globals::_2DMode;
    choices.againstComputer = Globals::AiMode;
    choices.colour = colour;
    choices.p1Name = Globals::p1Name;
    choices.p2Name = Globals::p2Name;
    choices.p1Picture = Picture(Globals::p1Profile, "female");
    choices.p2Picture = Picture(Globals::p2Profile, "male");
    return choices;
}

}  // namespace choices
