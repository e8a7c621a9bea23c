// What the game executable was asked to do on its command line.
#pragma once

#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
    std::string scene = "0";  // a build index or a scene name
    bool headless = false;
    long frames = 0;          // 0: until the window closes or the app quits
    std::string screenshot;   // a PNG file to write the last frame to
    int width = 1280;
    int height = 720;
    bool help = false;
};

// Throws std::invalid_argument naming the option that is wrong.
LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace app
