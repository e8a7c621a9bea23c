// The running part of a full-screen house ad: the wait before it can be closed (and, for a
// rewarded ad, before the reward), shown as a countdown, then the close button.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <string>

namespace platform {

class Button;
class Label;

class HouseAdScreen : public Component {
public:
    Ref<Label> status;        // the countdown, then what the player may do
    Ref<Button> closeButton;  // hidden until the wait is over
    float waitSeconds = 0;
    bool rewarded = false;
    std::function<void()> onWatched;  // the wait is over (a rewarded ad's reward)
    std::function<void()> onClosed;

    void Start() override;
    void Update() override;
    // Takes the screen away (the close button's action).
    void Close();
    bool waitOver() const { return waitOver_; }

private:
    void ShowStatus();

    float elapsed_ = 0;
    bool waitOver_ = false;
    bool closed_ = false;
};

}  // namespace platform
