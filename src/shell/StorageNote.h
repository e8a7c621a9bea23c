// The settings' line on where the player's games are kept, where the platform can say (in a
// browser: the space used and offered, and whether the browser agreed to keep it): hidden
// elsewhere. It reads the platform again once a second while it is shown.
#pragma once

#include "platform/Backend.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace platform {
class Label;
}

class StorageNote : public platform::Component {
public:
    platform::Ref<platform::Label> line;

    // "Saved in this browser: 0.2 MB of 2.0 GB. Kept for good."; empty when unknown.
    static std::string Describe(const platform::StorageState& state);

    void Update() override;

private:
    float sinceRefresh_ = 1;  // seconds; the first frame reads at once
};
