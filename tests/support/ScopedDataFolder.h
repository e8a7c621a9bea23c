// A data folder of one test's own: QUILLMATE_DATA_DIR points into a fresh sub-folder of the
// test executable's folder while it lives, so test cases that ctest runs side by side never
// share the files of the data folder (preferences, pictures). Whoever caches what the folder
// held (the preferences) reads it again after making one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace testing_support {

class ScopedDataFolder {
public:
    ScopedDataFolder() {
        const char* current = std::getenv("QUILLMATE_DATA_DIR");
        if (current) previous_ = current;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
        for (char& c : name)
            if (c == '/') c = '_';
        const std::filesystem::path base = current ? current : std::filesystem::temp_directory_path().string();
        path = base / (name + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path);
        setenv("QUILLMATE_DATA_DIR", path.c_str(), 1);
    }
    ~ScopedDataFolder() {
        if (previous_) {
            setenv("QUILLMATE_DATA_DIR", previous_->c_str(), 1);
        } else {
            unsetenv("QUILLMATE_DATA_DIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    std::filesystem::path path;

private:
    std::optional<std::string> previous_;
};

}  // namespace testing_support
