// A point of the views' geometry compared with the one worked out by hand, axis by axis.
#pragma once

#include "platform/Math.h"

#include <gtest/gtest.h>
#include <string>

namespace view_testing {

inline void ExpectPoint(platform::Vector3 actual, platform::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace view_testing
