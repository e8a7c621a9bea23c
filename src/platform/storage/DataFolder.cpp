// Where the game keeps its files between runs.
#include "platform/storage/DataFolder.h"

#include "base/DataFolderPath.h"
#include "platform/Backend.h"

#include <stdexcept>
#include <system_error>

namespace platform {

std::filesystem::path DataFolder::Path() {
    const std::filesystem::path folder = DataFolderPath::Resolve();
    std::error_code error;
    // An already existing folder sets no error here, so the throw below is for real failures only.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

void DataFolder::KeepNow() {
    // Without a running window there is nothing to ask, and the call returns quietly.
    if (Window* window = RunningWindow()) window->KeepDataFolderNow();
}

}  // namespace platform
