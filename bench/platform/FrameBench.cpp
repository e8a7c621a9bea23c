// frame_bench: microseconds per headless frame (no drawing, no sound) of a board-sized scene of
// 200 objects (camera, light, 64 tiles, 32 pieces, 64 hidden move marks, a HUD with a hidden
// pause panel and tray slots) and of the Perft tool scene, each frame advancing game time by
// a 60th of a second. Prints the median, minimum and maximum of several runs.
//   frame_bench [--frames N] [--repetitions R]
#include "platform/Application.h"
#include "platform/Primitives.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "tools/scenes/PerftScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// The size of the whole board scene, counting hidden objects too. The camera, light, tiles, pieces
// and marks make 162, the HUD comes on top, and tray slots supply the rest. If the fixed part ever
// grew past this number no slots would be made, and the scene would be larger than the label in
// main says.
constexpr std::size_t kObjects = 200;

// What a piece does every frame while nobody touches it: looks whether it is being dragged.
class Piece : public Component {
public:
    bool dragged = false;
    // With dragged left false, an idle piece costs one call and one test per frame, which is the
    // cost meant to be measured.
    void Update() override {
        if (dragged) transform().Translate({0, 0.01f, 0});
    }
};

// Objects are made in a fixed order with the tray slots last, since their number depends on how
// many objects the scene already holds. The scene passed in must be the one that newly created
// objects join, or the last loop would not end.
void BuildBoardScene(Scene& scene) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 9, -9});
    cameraObject.transform().SetEulerAngles({45, 0, 0});
    cameraObject.AddComponent<Camera>();
    GameObject::Create("Light").AddComponent<Light>();

    for (int square = 0; square < 64; ++square) {
        GameObject& tile = CreatePrimitive(PrimitiveType::Quad, "Tile");
        // Integer division and remainder turn the square into rank and file, and 3.5 centres the
        // board on the origin: square 0 lies at (-3.5, -3.5) and square 63 at (3.5, 3.5).
        tile.transform().SetPosition({square % 8 - 3.5f, 0, square / 8 - 3.5f});
        tile.transform().SetEulerAngles({90, 0, 0});
    }
    for (int i = 0; i < 32; ++i) {
        GameObject& piece = CreatePrimitive(PrimitiveType::Cube, "Piece");
        // The first sixteen pieces fill ranks 0 and 1, the others ranks 6 and 7. Piece 20 gives 6
        // + 4 / 8 = 6, on file 4.
        const int rank = i < 16 ? i / 8 : 6 + (i - 16) / 8;
        piece.transform().SetPosition({i % 8 - 3.5f, 0.5f, rank - 3.5f});
        piece.AddComponent<Piece>();
    }
    for (int square = 0; square < 64; ++square) {
        GameObject& mark = CreatePrimitive(PrimitiveType::Quad, "Move Mark");
        mark.transform().SetPosition({square % 8 - 3.5f, 0.01f, square / 8 - 3.5f});
        // A hidden mark still counts among the scene's objects but not among the active ones, so
        // the two printed counts differ.
        mark.SetActive(false);
    }

    Canvas& canvas = UiBuilder::CreateCanvas("HUD");
    Transform& root = canvas.transform();
    for (int side = 0; side < 2; ++side) {
        Image& bar = UiBuilder::CreateImage(root, "Name Bar", Color(0.1f, 0.1f, 0.12f, 0.85f), {1920, 110});
        // The side serves as the vertical anchor and pivot alike, 0 for one bar and 1 for the
        // other, which puts them at opposite edges of the canvas.
        bar.GetComponent<RectTransform>()->Place({0, float(side)}, {1, float(side)}, {0, 0}, {0, 110},
                                                 {0.5f, float(side)});
        UiBuilder::CreateLabel(bar.transform(), "Name", side ? "Black" : "White", 56, TextAnchor::MiddleLeft);
        UiBuilder::CreateLabel(bar.transform(), "Clock", "10:00", 56, TextAnchor::MiddleRight);
    }
    UiBuilder::CreateButton(root, "Pause", "Pause", {200, 96});
    Image& pause = UiBuilder::CreatePanel(root, "Pause Panel", Color(0, 0, 0, 0.6f));
    for (const char* caption : {"Resume", "Restart", "Menu"})
        UiBuilder::CreateButton(pause.transform(), caption, caption);
    // Switching off the panel is enough to hide its three buttons as well: the count of active
    // objects looks at the whole hierarchy, not at each object's own flag.
    pause.gameObject().SetActive(false);
    // Tray slots fill the scene up to its size; those of pieces not taken yet are hidden.
    for (int slot = 0; scene.objects().size() < kObjects; ++slot) {
        Image& image = UiBuilder::CreateImage(root, "Tray Slot", Color::White(), {64, 64});
        // One slot in four is shown, slots 0, 4, 8 and so on.
        image.gameObject().SetActive(slot % 4 == 0);
    }
}

// The times summarise all runs, while the object counts are those of the last run, each run
// overwriting them.
struct Figures {
    double median = 0, min = 0, max = 0;
    std::size_t objects = 0, active = 0;
};

// Each repetition builds a fresh application and scene, so no run inherits state from the one
// before. It needs at least one repetition, because the median is read from the list of runs
// without a check.
Figures MicrosecondsPerFrame(const std::function<void(Scene&)>& build, long frames, int repetitions) {
    std::vector<double> runs;
    Figures figures;
    for (int r = 0; r < repetitions; ++r) {
        ApplicationSettings settings;
        settings.scenes = {{"Bench", build}};
        // Game time moves by the same step however fast the frames really run, so every run
        // simulates the same span: 20000 frames are about 333 seconds of game time.
        settings.simulatedFrameTime = 1.0f / 60;
        Application app(std::move(CreateHeadlessBackend(1280, 720).backend), std::move(settings));
        app.LoadFirstScene(0);
        app.Run(10);  // starts, first layouts
        // Counted before the clock starts, so that walking the objects adds nothing to the
        // measured time.
        const auto& objects = SceneManager::GetActiveScene().objects();
        figures.objects = objects.size();
        figures.active = static_cast<std::size_t>(
            std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o->activeInHierarchy(); }));
        const auto begin = Clock::now();
        app.Run(frames);
        // A run yields one figure, its total time divided by its frames. A single slow frame is
        // therefore averaged away, and min and max compare whole runs.
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count() / double(frames));
    }
    std::sort(runs.begin(), runs.end());
    // With five runs this is the third of the sorted figures; with an even number it is the upper
    // of the middle two.
    figures.median = runs[runs.size() / 2];
    figures.min = runs.front();
    figures.max = runs.back();
    return figures;
}

// Accepts text only if stol consumed all of it and the result is above zero. For "12x" stol
// returns 12 but used is 2 against a length of 3, so it is refused. When stol itself throws, value
// is still 0 and the same test refuses it.
long Number(const std::string& text, const char* what) {
    std::size_t used = 0;
    long value = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value <= 0)
        throw std::invalid_argument(std::string(what) + " needs a positive whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        long frames = 20000;
        long repetitions = 5;
        for (int i = 1; i < argc; ++i) {
            std::string option = argv[i];
            // An option given last, without a value, fails this test and is reported as unknown.
            if ((option == "--frames" || option == "--repetitions") && i + 1 < argc) {
                (option == "--frames" ? frames : repetitions) = Number(argv[i + 1], argv[i]);
                // Steps over the value just read, which would otherwise be taken for an option.
                ++i;
            } else {
                throw std::invalid_argument("unknown option \"" + option +
                                            "\" (frame_bench [--frames N] [--repetitions R])");
            }
        }
        std::printf("headless frames, %ld per run, %ld runs; microseconds per frame (median, min, max)\n", frames,
                    repetitions);
        const std::pair<const char*, std::function<void(Scene&)>> scenes[] = {
            {"board scene of 200 objects", BuildBoardScene},
            {"Perft scene", Chess::Testing::Scenes::BuildPerftScene},
        };
        for (const auto& [name, build] : scenes) {
            Figures f = MicrosecondsPerFrame(build, frames, static_cast<int>(repetitions));
            std::printf("%-28s %8.2f %8.2f %8.2f   (%zu objects, %zu active)\n", name, f.median, f.min, f.max,
                        f.objects, f.active);
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 2;
    }
}
