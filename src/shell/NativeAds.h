// The native ad of a panel: when it starts it hides the panel, gets the ads service ready and
// requests a native ad; once one has loaded (and ads are on) the panel shows its icon (a tap
// on it is a click on the ad) and its headline. The panel goes when ads are turned off.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>
#include <string>

namespace platform {
class GameObject;
class Image;
class Label;
class NativeAd;
}  // namespace platform

class NativeAds : public platform::Component {
public:
    std::string NativeAdUnitId;
    std::shared_ptr<platform::NativeAd> nativeAd;
    platform::Ref<platform::Image> AdIconTexture;     // shows the ad's icon
    platform::Ref<platform::Label> headline;          // shows the ad's headline, when the panel has one
    platform::Ref<platform::GameObject> nativeAdObj;  // the panel
    bool paused = false;

    NativeAds() = default;
    NativeAds(const NativeAds&) = delete;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pausedNow) override;
    void OnGUI() override;

private:
    void Loaded(std::shared_ptr<platform::NativeAd> ad);
};
