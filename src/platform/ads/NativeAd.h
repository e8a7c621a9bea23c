// A loaded native ad: parts the app lays out itself (an icon picture and a headline), with the
// app's icon object registered so a tap on it counts as a click on the ad.
#pragma once

#include "platform/ads/AdEvents.h"

#include <memory>
#include <string>

namespace platform {

class GameObject;
class Texture;

class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const std::string& unitId() const = 0;
    virtual std::string responseInfo() const = 0;
    virtual std::shared_ptr<Texture> GetIconTexture() const = 0;
    virtual std::string GetHeadlineText() const = 0;
    // Makes a tap on `icon` (a UI object) a click on the ad; false when it cannot be (not a UI
    // object, or the ad is destroyed).
    virtual bool RegisterIconImageGameObject(GameObject& icon) = 0;
    virtual void Destroy() = 0;

    AdEvents events;
};

}  // namespace platform
