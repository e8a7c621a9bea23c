// The screens the layout tests put a scene on: phones and tablets, held sideways and upright
// (16:9, 4:3 and 20:9), in pixels.
#pragma once

#include <utility>

namespace testing_support {

inline constexpr std::pair<int, int> kScreenShapes[] = {{1280, 720}, {1024, 768}, {2400, 1080},
                                                        {540, 960},  {768, 1024}, {1080, 2400}};

}  // namespace testing_support
