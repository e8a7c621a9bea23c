// The rewarded ads watched toward the claim, kept in the stored preference "reward" across
// runs of the app.
#pragma once

#include <string>

class StoredReward {
public:
    static constexpr const char* key = "reward";

    // The count, 0 when nothing is stored. A stored value that is not a whole number of 0 or
    // more (a hand-edited or damaged preferences file) counts as 0, and one error line says so.
    static int Read();
    static void Write(int count);
    // One more watched ad: the new count, stored. It stops at the largest int rather than
    // wrap below 0.
    static int AddOne();
    // The shop's counter: "3/5".
    static std::string Text(int count);
};
