// A count read defensively: the file is the player's to edit.
#include "shell/StoredReward.h"

#include "platform/Log.h"
#include "platform/storage/Preferences.h"
#include "shell/AppSettings.h"

#include <limits>

int StoredReward::Read() {
    using platform::Preferences;
    if (!Preferences::HasKey(key)) return 0;
    // A value that is not an integer gives back whichever default is asked for.
    const int count = Preferences::GetInt(key, -1);
    const bool integer = count != -1 || Preferences::GetInt(key, -2) != -2;
    if (integer && count >= 0) return count;
    platform::LogError(std::string("the stored \"") + key + "\" is not a count of watched ads (" +
                       (integer ? "below 0" : "not a whole number from 0 to 2147483647") + "); counting 0");
    return 0;
}

void StoredReward::Write(int count) { platform::Preferences::SetInt(key, count); }

int StoredReward::AddOne() {
    const int count = Read();
    const int more = count < std::numeric_limits<int>::max() ? count + 1 : count;
    Write(more);
    return more;
}

std::string StoredReward::Text(int count) {
    return std::to_string(count) + "/" + std::to_string(AppSettings::rewardedAdsToClaim);
}
