// Every test process keeps its files in a data folder of its own. ctest runs each test case as
// a process of its own, many at once, and every game scene now saves its game in the data
// folder: cases sharing a folder would write over each other's saved game and archive each
// other's games. The folder is a sub-folder, named after the case, of the one the test
// executable is given (or of the system's temporary folder when run by hand), removed when the
// process ends.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

class OwnDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        const char* given = std::getenv("QUILLMATE_DATA_DIR");
        const std::filesystem::path base =
            given ? std::filesystem::path(given) : std::filesystem::temp_directory_path() / "quillmate-tests";
        std::string name = GTEST_FLAG_GET(filter);
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') c = '_';
        }
        if (name.size() > 120) name.resize(120);
        path_ = base / (name + "-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_);
        setenv("QUILLMATE_DATA_DIR", path_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

[[maybe_unused]] ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new OwnDataFolder);

}  // namespace
