// The data-folder rule for each mix of the three variables, read from a table instead of the
// process environment.
#include "base/DataFolderPath.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Variables = std::map<std::string, std::string>;

// Checks which folder DataFolderPath picks from a set of environment variables. Resolve takes the
// lookup as a function, so each test hands it a small map and the real environment stays out of
// the result. A name absent from the map comes back as a null pointer, as getenv does for an unset
// variable, while a present but empty one comes back as an empty string; the cases cover both.
std::filesystem::path ResolveWith(const Variables& variables) {
    return DataFolderPath::Resolve([&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

}  // namespace

TEST(DataFolderPath, TakesTheFirstVariableThatNamesAFolder) {
    struct Case {
        Variables variables;
        std::string expected;
    };
    const Case cases[] = {
        {{{"QUILLMATE_DATA_DIR", "/data/q"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/data/q"},
        {{{"QUILLMATE_DATA_DIR", "relative/q"}, {"HOME", "/home/a"}}, "relative/q"},
        {{{"QUILLMATE_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/xdg/quillmate"},
        {{{"XDG_DATA_HOME", "/xdg"}}, "/xdg/quillmate"},
        // A relative XDG_DATA_HOME is invalid by the XDG rules: ignored, as if unset.
        {{{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/a"}}, "/home/a/.local/share/quillmate"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}}, "/home/a/.local/share/quillmate"},
        {{{"HOME", "/home/a"}}, "/home/a/.local/share/quillmate"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveWith(c.variables), std::filesystem::path(c.expected)) << c.expected;
}

TEST(DataFolderPath, NoVariableIsAnErrorThatNamesThem) {
    // Two ways to end with no folder: nothing set at all, and a relative XDG_DATA_HOME together
    // with an empty HOME, where both fall away.
    for (const Variables& variables : {Variables{}, Variables{{"XDG_DATA_HOME", "relative"}, {"HOME", ""}}}) {
        try {
            ResolveWith(variables);
            // Reached only when Resolve returns without throwing.
            ADD_FAILURE() << "no folder should be named";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("QUILLMATE_DATA_DIR"), std::string::npos) << error.what();
        }
    }
}
