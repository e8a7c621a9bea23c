// Where the app keeps its files between runs, named from the environment by one rule that the
// rules core (the random-number file) and the platform (preferences) both follow:
//   1. $QUILLMATE_DATA_DIR, as given (tests always set it; a relative one is taken from the
//      working folder);
//   2. else $XDG_DATA_HOME/quillmate, if XDG_DATA_HOME is an absolute path (the XDG Base
//      Directory rules call a relative one invalid: it is ignored, as if unset);
//   3. else $HOME/.local/share/quillmate.
// Empty variables count as unset. The standard library only: everything may include it.
#pragma once

#include <filesystem>
#include <functional>

class DataFolderPath {
public:
    // Reads one environment variable; nullptr when it is not set.
    using Lookup = std::function<const char*(const char* name)>;

    // The folder by the rule above (it is not created). Throws std::runtime_error when none
    // of the three variables names one.
    static std::filesystem::path Resolve(const Lookup& lookup = Environment);

    static const char* Environment(const char* name);
};
