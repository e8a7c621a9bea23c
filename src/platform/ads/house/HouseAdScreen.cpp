// Counting down in whole seconds, rounded up, so the last second reads "1".
#include "platform/ads/house/HouseAdScreen.h"

#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <cmath>

namespace platform {

// Runs a full-screen ad's wait: Start hooks up the close button, Update adds up frame time until
// waitSeconds is reached, then raises onWatched once and stops counting. ShowStatus redraws from
// that state. A wait of 0 is over at the first Update.
void HouseAdScreen::Start() {
    Ref<HouseAdScreen> self(this);
    if (closeButton)
        closeButton->onClick.Add([self] {
            if (self) self->Close();
        });
    ShowStatus();
}

void HouseAdScreen::Update() {
    if (waitOver_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= waitSeconds) {
        waitOver_ = true;
        if (onWatched) onWatched();
    }
    ShowStatus();
}

void HouseAdScreen::ShowStatus() {
    if (closeButton) closeButton->gameObject().SetActive(waitOver_);
    if (!status) return;
    const int left = static_cast<int>(std::ceil(std::max(0.0f, waitSeconds - elapsed_)));
    if (rewarded) {
        status->text = waitOver_ ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
    } else {
        status->text = waitOver_ ? "" : "Close in " + std::to_string(left) + " s";
    }
}

// Both the close button and the ad's call to action can lead here, so closed_ keeps onClosed from
// being raised twice.
void HouseAdScreen::Close() {
    if (closed_) return;
    closed_ = true;
    GameObject::Destroy(gameObject());
    if (onClosed) onClosed();
}

}  // namespace platform
