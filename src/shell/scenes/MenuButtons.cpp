// Handlers hold Refs, so a click after the menu has gone does nothing.
#include "shell/scenes/MenuButtons.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/UiManager.h"

// Gives menu buttons one kind of handler: the click sound, then an optional action that receives
// the live menu. The other wirers build that action, from a name or from an object and a flag, and
// pass it through here. An empty action is allowed and leaves just the sound.
void MenuButtons::Wire(platform::Button& button, const platform::Ref<UiManager>& menu,
                       std::function<void(UiManager&)> action) {
    button.onClick.Add([menu, action = std::move(action)] {
        if (!menu) return;
        menu->PlayButtonSound();
        if (action) action(*menu);
    });
}

void MenuButtons::WireUi(platform::Button& button, const platform::Ref<UiManager>& menu, const std::string& name) {
    Wire(button, menu, [name](UiManager& ui) { ui.OnClickUi(name); });
}

void MenuButtons::WireSetting(platform::Button& button, const platform::Ref<UiManager>& menu, const std::string& name) {
    Wire(button, menu, [name](UiManager& ui) { ui.OnClickSettingUi(name); });
}

void MenuButtons::WireShow(platform::Button& button, const platform::Ref<UiManager>& menu,
                           const platform::Ref<platform::GameObject>& object, bool shown) {
    // The object is checked apart from the menu: once it has gone, the click still sounds.
    Wire(button, menu, [object, shown](UiManager&) {
        if (object) object->SetActive(shown);
    });
}
