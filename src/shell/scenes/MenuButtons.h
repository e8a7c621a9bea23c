// How the menu scene wires its buttons: every click first plays the menu's click sound
// (UiManager::PlayButtonSound), then does what the button is for.
#pragma once

#include "platform/object/Ref.h"

#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
}  // namespace platform
class UiManager;

class MenuButtons {
public:
    static void Wire(platform::Button& button, const platform::Ref<UiManager>& menu,
                     std::function<void(UiManager&)> action);
    // The click, then OnClickUi(name) or OnClickSettingUi(name).
    static void WireUi(platform::Button& button, const platform::Ref<UiManager>& menu, const std::string& name);
    static void WireSetting(platform::Button& button, const platform::Ref<UiManager>& menu, const std::string& name);
    // The click, then `object` shown or hidden.
    static void WireShow(platform::Button& button, const platform::Ref<UiManager>& menu,
                         const platform::Ref<platform::GameObject>& object, bool shown);
};
