// What the browser test asks the running game (page.evaluate through Module.ccall): the scene
// shown, frames drawn, whether the game is paused, the colour of a pixel of the last frame,
// where an object is on screen, the text it shows and at what size, and the game's position,
// selection and turn.
// Nothing in the game calls these.
#include "SceneList.h"
#include "core/BoardRepresentation.h"
#include "core/FenUtility.h"
#include "game/GameManagerBase.h"
#include "game/HumanPlayerBase.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextField.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <sstream>
#include <string>

namespace {

// The text a query returns lives until the next query.
const char* Answer(std::string text) {
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quillmate_scene() {
    return Answer(platform::Application::HasCurrent() ? platform::SceneManager::GetActiveScene().name() : "");
}

EMSCRIPTEN_KEEPALIVE int quillmate_paused() { return platform::Application::isPaused() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int quillmate_frames() { return static_cast<int>(platform::Time::frameCount()); }

EMSCRIPTEN_KEEPALIVE void quillmate_load_scene(const char* name) {
    platform::SceneManager::LoadScene(std::string(name));
}

// The last frame's colours at points given as "x y" pairs, one a line (framebuffer pixels from
// the top left), as hexadecimal RRGGBB words, one a line ("-" outside the frame). One read of
// the frame answers them all.
EMSCRIPTEN_KEEPALIVE const char* quillmate_pixels(const char* points) {
    const platform::Picture picture = platform::Application::Current().backend().renderer->ReadPixels();
    std::istringstream in(points);
    std::string colours;
    for (long x = 0, y = 0; in >> x >> y;) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
            colours += "-\n";
            continue;
        }
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
        char word[8];
        std::snprintf(word, sizeof word, "%02x%02x%02x", picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]);
        colours += std::string(word) + "\n";
    }
    return Answer(colours);
}

// "x y" in framebuffer pixels from the top left: the centre of the active UI object of that
// name, or where the main camera shows the object; "" when there is none (or no camera).
EMSCRIPTEN_KEEPALIVE const char* quillmate_screen_point(const char* objectName) {
    platform::GameObject* object = platform::GameObject::Find(objectName);
    if (!object) return Answer("");
    platform::Vector2 at{0, 0};
    if (const auto* rect = object->GetComponent<platform::RectTransform>()) {
        for (platform::Vector2 corner : rect->GetScreenCorners()) at += corner * 0.25f;
    } else if (platform::Camera* camera = platform::Camera::main()) {
        const platform::Vector3 world = camera->WorldToScreenPoint(object->transform().position());
        at = {world.x, world.y};
    } else {
        return Answer("");
    }
    const int height = platform::Application::Current().backend().window->Height();
    return Answer(std::to_string(at.x) + " " + std::to_string(static_cast<float>(height) - at.y));
}

// The text typed into the named text field, or that of the label on the named object (or the
// first among its children); "" for none.
EMSCRIPTEN_KEEPALIVE const char* quillmate_text(const char* objectName) {
    platform::GameObject* object = platform::GameObject::Find(objectName);
    if (!object) return Answer("");
    if (const auto* field = object->GetComponent<platform::TextField>()) return Answer(field->text());
    const auto* label = object->GetComponentInChildren<platform::Label>();
    return Answer(label ? label->text : "");
}

// The size the named object's label (or the first among its children's) is drawn at, in
// framebuffer pixels: its font size times its canvas's scale; 0 for none.
EMSCRIPTEN_KEEPALIVE float quillmate_text_pixels(const char* objectName) {
    platform::GameObject* object = platform::GameObject::Find(objectName);
    const auto* label = object ? object->GetComponentInChildren<platform::Label>() : nullptr;
    const auto* canvas = label ? label->gameObject().GetComponentInParent<platform::Canvas>() : nullptr;
    return canvas ? label->fontSize * canvas->scaleFactor() : 0;
}

// The game on the screen, one line each: its position (FEN), the square of the piece the
// player to move has selected ("-" for none), and "computer" while the computer is to move
// (it is thinking or handing its move over), else "player", and the seconds left on white's
// and black's clocks ("600.00 600.00"); "" outside a game.
EMSCRIPTEN_KEEPALIVE const char* quillmate_game() {
    const auto* game = platform::GameObject::FindObjectOfType<GameManagerBase>();
    if (!game) return Answer("");
    std::string selected = "-";
    const auto* human = dynamic_cast<const HumanPlayerBase*>(game->playerToMove());
    if (human && human->currentState != HumanPlayerBase::InputState::None)
        selected = BoardRepresentation::SquareNameFromCoordinate(human->selectedPieceSquare);
    char clocks[64];
    std::snprintf(clocks, sizeof clocks, "%.2f %.2f", game->clocks().side(true).remaining,
                  game->clocks().side(false).remaining);
    return Answer(FenUtility::CurrentFen(game->board()) + "\n" + selected + "\n" +
                  (game->computerToMove() ? "computer" : "player") + "\n" + clocks);
}

}  // extern "C"
