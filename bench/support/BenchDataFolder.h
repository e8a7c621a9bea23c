// A benchmark that runs game scenes or the menu keeps what they save (the game in progress,
// the archive, the preferences) in a fresh folder of its own, removed at its end, so that a
// player's own saved game and archive are never read, archived or moved aside by a benchmark.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace bench_support {

class BenchDataFolder {
public:
    BenchDataFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() /
               ("quillmate-bench-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path);
        setenv("QUILLMATE_DATA_DIR", path.c_str(), 1);
    }
    ~BenchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace bench_support
