// Each player's block is laid out once, in its own units; only the blocks and the card move
// with the orientation.
#include "shell/scenes/PlayerPanel.h"

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OrientedCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiBuilder.h"
#include "shell/UiManager.h"
#include "shell/scenes/MenuArt.h"
#include "shell/scenes/MenuButtons.h"
#include "shell/widgets/ShellStyle.h"
#include "shell/widgets/ShellWidgets.h"

#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::GameObject;
using platform::Ref;
using platform::TextAnchor;
using platform::Transform;
using platform::Vector2;

// Builds the hidden panel where names, pictures, colours and the computer's level are set before a
// game. Each player's block is made by the same code and returns its parts as Refs, which Build
// copies into the menu's fields; the level and rating rows write theirs to the menu directly.
// Clicks go to the menu as names, such as "p1white" or "levelUp", and the menu shows the outcome
// by switching objects it was handed. What applies just to games against the computer is built
// here too, but starts hidden.
constexpr Vector2 kBlock{880, 460};
constexpr float kPicture = 220;
constexpr float kControls = 250;  // where the name field and the colour buttons begin
constexpr Vector2 kField{610, ShellStyle::buttonHeight};
// Two colour buttons and the gap of 20 between them are as wide as the name field: 295 + 20 + 295
// = 610. Change one width and the right edges no longer line up.
constexpr Vector2 kColour{295, ShellStyle::buttonHeight};
constexpr Vector2 kBack{300, ShellStyle::buttonHeight};
constexpr Vector2 kStart{460, 120};
constexpr Vector2 kStep{110, ShellStyle::buttonHeight};
constexpr float kNoteSize = 30;
constexpr float kFirstNote = -368;  // the two lines under the colour buttons
constexpr float kSecondNote = -414;
// At 44 high, the first note line runs from -368 to -412 and the second from -414 to -458, just
// inside the block's 460.
constexpr Vector2 kNote{kBlock.x, 44};
constexpr Vector2 kHistory{420, 44};
constexpr Vector2 kRandom{560, ShellStyle::buttonHeight};

// A choice's two marks over its whole rectangle: 0 the unchosen look, 1 the chosen look.
std::vector<Ref<GameObject>> ColourMarks(Transform& choice, const std::string& caption) {
    std::vector<Ref<GameObject>> marks;
    for (bool chosen : {false, true}) {
        platform::Image& look = platform::UiBuilder::CreatePanel(choice, chosen ? "chosen" : "unchosen",
                                                                 chosen ? ShellStyle::accent : ShellStyle::buttonDim);
        // The marks lie over the button that owns them, so they must let taps through to it.
        look.raycastTarget = false;
        ShellWidgets::Text(look.transform(), "Text", (chosen ? "\u2713 " : "") + caption, ShellStyle::buttonTextSize,
                           TextAnchor::MiddleCenter, chosen ? ShellStyle::accentText : ShellStyle::quietText);
        marks.push_back(&look.gameObject());
    }
    // A choice starts unchosen. Whoever switches it has to show one mark and hide the other, as
    // they cover the same place.
    marks[1]->SetActive(false);
    return marks;
}

// A colour button with its two marks.
std::vector<Ref<GameObject>> ColourButton(Transform& block, const std::string& name, const std::string& caption,
                                          float x, Button*& button) {
    GameObject& object = platform::UiBuilder::CreateRect(block, name);
    ShellWidgets::Place(*object.GetComponent<platform::RectTransform>(), {0, 1}, {0, 1}, {x, -220}, kColour, {0, 1});
    // The image is transparent but still there to be hit: it gives the button its tap area, since
    // the marks above take no taps.
    platform::Image& hit = object.AddComponent<platform::Image>();
    hit.color = platform::Color::Clear();
    // The button goes back through the reference, because the return value is taken by the marks.
    button = &object.AddComponent<Button>();
    return ColourMarks(object.transform(), caption);
}

// The computer's level where player 2's name field stands: a step down, the level's name and
// a step up (shown by the menu only against the computer).
void LevelRow(Transform& block, UiManager& menu, const Ref<UiManager>& self) {
    GameObject& row = platform::UiBuilder::CreateRect(block, "Level");
    // The same place and size as the name field in PlayerBlock, so one can stand in for the other.
    // If the field moves, this has to move with it.
    ShellWidgets::Place(*row.GetComponent<platform::RectTransform>(), {0, 1}, {0, 1}, {kControls, -80}, kField, {0, 1});
    Button& down = ShellWidgets::Button(row.transform(), "levelDown", "\u25C0", kStep);
    ShellWidgets::Place(down, {0, 0.5f}, {0, 0.5f}, {0, 0}, kStep, {0, 0.5f});
    MenuButtons::WireUi(down, self, "levelDown");
    Button& up = ShellWidgets::Button(row.transform(), "levelUp", "\u25B6", kStep);
    ShellWidgets::Place(up, {1, 0.5f}, {1, 0.5f}, {0, 0}, kStep, {1, 0.5f});
    MenuButtons::WireUi(up, self, "levelUp");
    platform::Label& caption = ShellWidgets::Text(row.transform(), "Level caption", "Computer's level", 28,
                                                  TextAnchor::UpperCenter, ShellStyle::faintText);
    menu.levelCaption = &caption;
    // What the two steps leave free: 610 - 2 * 110 = 390. The caption hangs from the row's top and
    // the level's name stands on its bottom.
    ShellWidgets::Place(caption, {0.5f, 1}, {0.5f, 1}, {0, -4}, {kField.x - 2 * kStep.x, 40}, {0.5f, 1});
    platform::Label& name = ShellWidgets::Text(row.transform(), "Level name", "", 40, TextAnchor::LowerCenter);
    ShellWidgets::Place(name, {0.5f, 0}, {0.5f, 0}, {0, 6}, {kField.x - 2 * kStep.x, 56}, {0.5f, 0});
    row.SetActive(false);
    menu.levelRow = &row;
    menu.levelText = &name;
    // The steps are wired by name above; the menu also gets the buttons themselves.
    menu.levelDown = &down;
    menu.levelUp = &up;
}

// Makes one empty line of text at height `y`, as wide as a block. The menu writes the text later,
// through the pointer the caller stores.
platform::Label& Note(Transform& parent, const std::string& name, float y, platform::Color colour) {
    platform::Label& note = ShellWidgets::Text(parent, name, "", kNoteSize, TextAnchor::MiddleLeft, colour);
    ShellWidgets::Place(note, {0, 1}, {0, 1}, {0, y}, kNote, {0, 1});
    return note;
}

// Under player 2's colours, against the computer: how the level plays, and which level suits
// the player's rating.
void LevelNotes(Transform& block, UiManager& menu) {
    GameObject& notes = platform::UiBuilder::CreateRect(block, "Level notes");
    // Stretched over the whole block, so that the notes' heights count from the block's top like
    // those of its other parts.
    platform::PlaceOf(notes).Stretch(0);
    menu.levelDescription = &Note(notes.transform(), "Level description", kFirstNote, ShellStyle::quietText);
    menu.levelSuggestion = &Note(notes.transform(), "Level suggestion", kSecondNote, ShellStyle::faintText);
    notes.SetActive(false);
    menu.levelNotes = &notes;
}

// Under player 1's colours, against the computer: the player's rating and, beside it, a bar
// for each of the last rated games' ratings.
void RatingNotes(Transform& block, UiManager& menu) {
    GameObject& notes = platform::UiBuilder::CreateRect(block, "Rating notes");
    platform::PlaceOf(notes).Stretch(0);
    menu.playerRatingText = &Note(notes.transform(), "Player rating", kFirstNote, ShellStyle::quietText);
    GameObject& history = platform::UiBuilder::CreateRect(notes.transform(), "Rating history");
    // The bars stand on the second note line, below the rating's text, in a strip 420 wide and 44
    // high.
    ShellWidgets::Place(*history.GetComponent<platform::RectTransform>(), {0, 1}, {0, 1}, {0, kSecondNote}, kHistory,
                        {0, 1});
    // A fixed stock of bars, hidden and of size 1 by 1, for the menu to size and show as needed.
    // They are appended, so the menu's list is expected to be empty before.
    for (int i = 0; i < UiManager::kHistoryBars; i++) {
        platform::Image& bar = platform::UiBuilder::CreateImage(history.transform(), "Bar", ShellStyle::accent, {1, 1});
        bar.raycastTarget = false;
        bar.gameObject().SetActive(false);
        menu.ratingBars.push_back(&bar);
    }
    menu.ratingHistory = &history;
    notes.SetActive(false);
    menu.ratingNotes = &notes;
}

// What Build needs from a finished block. `block` is a plain pointer, used just while the panel is
// being built; the Refs are what the menu keeps. In `white` and `black`, index 0 is the unchosen
// mark and 1 the chosen one, as ColourMarks returns them.
struct Block {
    Transform* block = nullptr;
    Ref<platform::TextField> field;
    Ref<platform::Label> name;
    Ref<platform::Image> picture;
    std::vector<Ref<GameObject>> white;
    std::vector<Ref<GameObject>> black;
};

// Builds one player's heading, picture, name field and colour buttons. The player's number goes
// into the names of objects and clicks: for player 2 they are "user2", "p2Profile", "p2white" and
// so on. The block gets one placement for each way of holding the screen, while its contents keep
// theirs.
Block PlayerBlock(Transform& card, const Ref<UiManager>& menu, int player,
                  const std::shared_ptr<platform::Sprite>& picture, const platform::RectPlacement& landscape,
                  const platform::RectPlacement& portrait) {
    const std::string number = std::to_string(player);
    GameObject& object = platform::UiBuilder::CreateRect(card, "Player " + number);
    platform::RectTransform& rect = platform::PlaceOf(object);
    platform::OrientedCanvas::Of(rect).Place(rect, {landscape, portrait});
    Transform& block = object.transform();
    Block made;
    made.block = &block;

    platform::Label& heading = ShellWidgets::Text(block, "Heading", "Player " + number, 44);
    ShellWidgets::Place(heading, {0, 1}, {1, 1}, {0, 0}, {0, 60}, {0, 1});

    platform::Image& face = platform::UiBuilder::CreateImage(block, "p" + number + "Profile", platform::Color::White(),
                                                             {kPicture, kPicture});
    face.sprite = picture;
    face.preserveAspect = true;
    ShellWidgets::Place(face, {0, 1}, {0, 1}, {0, -80}, {kPicture, kPicture}, {0, 1});
    Button& change = face.gameObject().AddComponent<Button>();
    change.targetGraphic = &face;
    // The click's name has a small "p", "p1profile", while the object is called "p1Profile"; the
    // menu is given the first.
    MenuButtons::WireUi(change, menu, "p" + number + "profile");
    made.picture = &face;
    platform::Label& hint =
        ShellWidgets::Text(block, "Picture hint", "Tap to change", 28, TextAnchor::UpperCenter, ShellStyle::faintText);
    // The picture ends at -300, so the hint runs from -308 to -352, clear of the notes that begin
    // at -368.
    ShellWidgets::Place(hint, {0, 1}, {0, 1}, {0, -308}, {kPicture, 44}, {0, 1});

    platform::TextField& field =
        platform::UiBuilder::CreateTextField(block, "user" + number, "Name, up to 16 letters", kField);
    ShellWidgets::Place(field, {0, 1}, {0, 1}, {kControls, -80}, kField, {0, 1});
    // The placeholder above spells the limit out in words, so a change of kNameLength needs a new
    // text there too.
    field.characterLimit = PlayerPanel::kNameLength;
    field.GetComponent<platform::Image>()->color = ShellStyle::button;
    field.textComponent->color = ShellStyle::text;
    // The longest name, of the widest letters, still fits the field, drawn smaller.
    field.textComponent->shrinkToFit = true;
    field.textComponent->minFontSize = field.textComponent->fontSize * 0.5f;
    field.placeholder->color = ShellStyle::faintText;
    field.placeholder->fontSize = ShellStyle::smallSize + 4;
    field.caret->color = ShellStyle::accent;
    made.field = &field;
    // This is the field's own text label, not a separate one, so the menu's name label and its
    // field show the same text.
    made.name = field.textComponent;

    const bool first = player == 1;
    Button* white = nullptr;
    Button* black = nullptr;
    made.white = ColourButton(block, "p" + number + "white", "\u2654  White", kControls, white);
    // Starts at 250 + 295 + 20 = 565 and ends at 860, where the name field ends too.
    made.black = ColourButton(block, "p" + number + "black", "\u265A  Black", kControls + kColour.x + 20, black);
    MenuButtons::WireUi(*white, menu, first ? "p1white" : "p2white");
    MenuButtons::WireUi(*black, menu, first ? "p1black" : "p2black");
    return made;
}

}  // namespace

// Builds the shade, the card and both blocks, hands their parts to the menu, then adds the
// warning, the random colours and the bottom buttons. The panel is hidden at the end, and the menu
// opens it through `selectPlayerPanel`. Player 1 starts with the female picture and player 2 with
// the male one.
void PlayerPanel::Build(Transform& canvas, UiManager& menu, const MenuArt& art) {
    const Ref<UiManager> self(menu);
    platform::Image& shade = ShellWidgets::Shade(canvas, "SelectPlayerPanel");
    const platform::Vector2 lifted{0, ShellStyle::panelLift};
    platform::Image& card = ShellWidgets::Card(shade.transform(), "Card", {1840, 800});
    // Upright, the players stand one above the other and the colours drawn by lot above the
    // bottom row: tall enough that the notes under player 2 end above that choice.
    platform::OrientedCanvas::Of(card).Place(
        card, {platform::RectPlacement::At({0.5f, 0.5f}, lifted, {1840, 800}, {0.5f, 0.5f}),
               platform::RectPlacement::At({0.5f, 0.5f}, lifted, {1000, 1500}, {0.5f, 0.5f})});
    Transform& inside = card.transform();
    ShellWidgets::Title(inside, "Who is playing?");

    const Block one =
        PlayerBlock(inside, self, 1, art.female, platform::RectPlacement::At({0, 1}, {40, -140}, kBlock, {0, 1}),
                    platform::RectPlacement::At({0, 1}, {60, -150}, kBlock, {0, 1}));
    // Sideways, the blocks meet at 920, as 40 + 880 = 920. Upright, the first ends at 150 + 460 =
    // 610 and the second runs from 620 to 1080, which leaves 420 of the card's 1500 for the
    // choice, the warning and the bottom row.
    const Block two =
        PlayerBlock(inside, self, 2, art.male, platform::RectPlacement::At({0, 1}, {920, -140}, kBlock, {0, 1}),
                    platform::RectPlacement::At({0, 1}, {60, -620}, kBlock, {0, 1}));
    LevelRow(*two.block, menu, self);
    LevelNotes(*two.block, menu);
    RatingNotes(*one.block, menu);
    menu.user1 = one.field;
    menu.user2 = two.field;
    menu.p1userName = one.name;
    menu.p2UserName = two.name;
    menu.p1Profile = one.picture;
    menu.p2Profile = two.picture;
    menu.p1whitePawn = one.white;
    menu.p1blackPawn = one.black;
    menu.p2whitePawn = two.white;
    menu.p2blackPawn = two.black;

    platform::Label& warning = ShellWidgets::Text(inside, "WarningText", "Please enter a name for both players.",
                                                  ShellStyle::bodySize, TextAnchor::MiddleCenter, ShellStyle::warning);
    // The warning reaches from 190 to 250 above the card's bottom, so it ends just under the
    // upright place of the random choice, at 260.
    ShellWidgets::Place(warning, {0, 0}, {1, 0}, {0, 190}, {-2 * ShellStyle::margin, 60}, {0.5f, 0});
    warning.gameObject().SetActive(false);
    menu.warningText = &warning.gameObject();

    // Between the way back and the start: the colours drawn by lot.
    // Upright, above the warning: the bottom row has no room for it there.
    GameObject& lot = platform::UiBuilder::CreateRect(inside, "random");
    platform::RectTransform& lotPlace = platform::PlaceOf(lot);
    // Sideways, the choice stands 60 left of the middle because the start button is 160 wider than
    // the way back. Upright, those two leave 1000 - 300 - 460 = 240 before margins, far less than
    // the 560 it needs.
    platform::OrientedCanvas::Of(lotPlace).Place(
        lotPlace, {platform::RectPlacement::At({0.5f, 0}, {-60, ShellStyle::margin}, kRandom, {0.5f, 0}),
                   platform::RectPlacement::At({0.5f, 0}, {0, 260}, kRandom, {0.5f, 0})});
    // As with the colour buttons, a transparent image takes the taps and the two marks over it
    // show the state.
    lot.AddComponent<platform::Image>().color = platform::Color::Clear();
    MenuButtons::WireUi(lot.AddComponent<Button>(), self, "random");
    menu.randomColour = ColourMarks(lot.transform(), "\u2684  Random colours");

    Button& back = ShellWidgets::Button(inside, "backBtn", "\u2190  Back", kBack);
    ShellWidgets::Place(back, {0, 0}, {0, 0}, {ShellStyle::margin, ShellStyle::margin}, kBack, {0, 0});
    MenuButtons::WireUi(back, self, "backBtn");
    Button& start = ShellWidgets::Button(inside, "StartGame", "Start the game", kStart, ButtonWeight::Accent);
    ShellWidgets::Place(start, {1, 0}, {1, 0}, {-ShellStyle::margin, ShellStyle::margin}, kStart, {1, 0});
    MenuButtons::WireUi(start, self, "StartGame");

    shade.gameObject().SetActive(false);
    menu.selectPlayerPanel = &shade.gameObject();
}
