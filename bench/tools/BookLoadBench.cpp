// book_load_bench: the opening book the 3D book viewer loads when it starts: the shipped
// book's text read from disk, the text read into the book (keys, moves, counts), and the
// "BookViewer3D" scene on the headless backend, built and run to its first frame, with the
// whole milliseconds the viewer itself logs ("Book loaded: 1 ms."). Each is repeated (25 times
// by default) and its fastest, median and slowest run printed, with the book's size.
//
//   book_load_bench [REPETITIONS] [BOOK_FILE]
#include "core/DevLog.h"
#include "engine/BookReader.h"
#include "engine/TextAsset.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/object/GameObject.h"
#include "tools/viewers/BookViewer3D.h"
#include "tools/viewers/ViewerScenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double fastest, median, slowest;
};

Figures Time(int repetitions, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; i++) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const Figures& f) {
    std::printf("%-34s %8.2f %8.2f %8.2f\n", what, f.fastest, f.median, f.slowest);
}

// The viewer's scene built and run to its first frame, as `quillmate --scene BookViewer3D`
// starts it; `logged` gets the milliseconds the viewer logged for its book.
void RunViewerScene(std::vector<double>& logged) {
    platform::ApplicationSettings settings;
    settings.scenes = {{"BookViewer3D", Chess::BuildBookViewer3DScene}};
    settings.simulatedFrameTime = 1.0f / 60;
    platform::Application app(platform::CreateHeadlessBackend(1280, 720).backend, std::move(settings));
    app.LoadFirstScene(0);
    app.Frame();
    const auto* viewer = platform::GameObject::FindObjectOfType<Chess::BookViewer3D>();
    logged.push_back(viewer ? static_cast<double>(viewer->bookLoadMilliseconds) : -1);
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    const std::string path = argc > 2 ? argv[2] : std::string(QUILLMATE_ASSET_DIR) + "/book/book.txt";
    try {
        const TextAsset asset = TextAsset::Load(path);
        const Book book = BookReader::LoadBookFromFile(asset);
        std::size_t moves = 0;
        for (const auto& [key, position] : book.bookPositions) moves += position.numTimesMovePlayed.size();
        std::printf("%s: %zu bytes, %zu positions, %zu moves; %d runs each\n", path.c_str(), asset.text.size(),
                    book.bookPositions.size(), moves, repetitions);
        std::printf("%-34s %8s %8s %8s\n", "ms", "fastest", "median", "slowest");
        Print("read the file", Time(repetitions, [&] { TextAsset::Load(path); }));
        Print("read the text into the book", Time(repetitions, [&] { BookReader::LoadBookFromFile(asset); }));
        Print("both", Time(repetitions, [&] { BookReader::LoadBookFromFile(TextAsset::Load(path)); }));
        // The scene's own lines (the views' and the players') are not printed.
        platform::SetLogSink([](platform::LogKind, const std::string&) {});
        DevLog::Silence();
        std::vector<double> logged;
        Print("the scene to its first frame", Time(repetitions, [&] { RunViewerScene(logged); }));
        std::sort(logged.begin(), logged.end());
        Print("  the viewer's own figure, logged", {logged.front(), logged[logged.size() / 2], logged.back()});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 2;
    }
    return 0;
}
