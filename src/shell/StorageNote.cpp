// Sizes with one decimal below ten, whole above, in gigabytes from 1024 MB: what a player can
// compare at a glance.
#include "shell/StorageNote.h"

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

#include <cstdio>

namespace {

std::string Size(double bytes) {
    double amount = bytes / (1024.0 * 1024.0);
    const char* unit = "MB";
    if (amount >= 1024) {
        amount /= 1024;
        unit = "GB";
    }
    char text[32];
    std::snprintf(text, sizeof text, amount < 10 ? "%.1f %s" : "%.0f %s", amount, unit);
    return text;
}

}  // namespace

std::string StorageNote::Describe(const platform::StorageState& state) {
    if (!state.known) return "";
    std::string said = "Saved in this browser: " + Size(state.usedBytes);
    if (state.quotaBytes > 0) said += " of " + Size(state.quotaBytes);
    return said + (state.kept ? ". Kept for good." : ". The browser may clear it when space runs short.");
}

void StorageNote::Update() {
    sinceRefresh_ += platform::Time::deltaTime();
    if (sinceRefresh_ < 1 || !line) return;
    sinceRefresh_ = 0;
    line->text = Describe(platform::Application::Storage());
}
