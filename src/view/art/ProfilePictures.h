// The two profile pictures the players choose from, drawn as round badges with a face and
// shoulders: "male" (short dark hair, blue shirt) and "female", whose sprite is named "girl"
// (long auburn hair, rose top).
#pragma once

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

class ProfilePictures {
public:
    // The picture for a profile choice ("male" or "female"; anything else gives "male"),
    // `pixels` wide and high, one unit wide.
    static std::shared_ptr<platform::Sprite> ForProfile(const std::string& profile, int pixels);
    static std::shared_ptr<platform::Sprite> Male(int pixels);
    static std::shared_ptr<platform::Sprite> Female(int pixels);
};
