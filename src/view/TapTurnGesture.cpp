/*
 * Sorts each press, by finger or left mouse button, into a tap, a turn or neither. Read runs
 * Observe once per frame; Observe moves `phase_` on from Pending and fills `frame_`, while Claim
 * only sets a flag that the next Observe takes into account.
 */
#include "view/TapTurnGesture.h"

#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

#include <algorithm>

using platform::Input;
using platform::TouchPhase;

float TapTurnGesture::ThresholdPixels(int screenWidth, int screenHeight) {
    // On a 1440 by 720 screen this gives 24 * 720 / 1080 = 16 pixels. The lower bound of 1 keeps
    // the threshold above zero.
    return turnThreshold * static_cast<float>(std::max(1, std::min(screenWidth, screenHeight))) / 1080;
}

const TapTurnGesture::Frame& TapTurnGesture::Read() {
    if (platform::Time::frameCount() != observedFrame_) {
        observedFrame_ = platform::Time::frameCount();
        Observe();
    }
    return frame_;
}

void TapTurnGesture::Observe() {
    frame_ = Frame{};
    const float threshold = ThresholdPixels(platform::Screen::width(), platform::Screen::height());
    bool pressed = false, held = false, released = false;
    platform::Vector2 position;
    const int touches = Input::touchCount();
    if (touches > 0) {
        const platform::Touch first = Input::GetTouch(0);
        position = first.position;
        pressed = first.phase == TouchPhase::Began;
        released = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        held = !released;
        // A canceled touch (the system took it) is no tap.
        if (first.phase == TouchPhase::Canceled && phase_ == Phase::Pending) phase_ = Phase::Ignored;
    } else {
        position = Input::mousePosition();
        pressed = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0);
        released = Input::GetMouseButtonUp(0);
    }

    if (pressed) {
        phase_ = Phase::Pending;
        claimed_ = false;
        origin_ = position;
    }
    // A finger or button already down without a press seen here starts nothing.
    if (phase_ == Phase::Idle) return;
    // More than one finger is a pinch: neither a tap nor a turn, to its end.
    if (touches > 1) phase_ = Phase::Ignored;
    if (phase_ == Phase::Pending && held && glm::length(position - origin_) > threshold) phase_ = Phase::Turning;
    // Tested right after the threshold, so a claimed press never reports a turn, even in the frame
    // it crosses.
    if (claimed_ && phase_ == Phase::Turning) phase_ = Phase::Ignored;
    frame_.turning = phase_ == Phase::Turning;
    // `turning` is set before this, so the frame that ends a turn still reports it.
    if (released || !held) {
        if (phase_ == Phase::Pending && !claimed_) {
            frame_.tapped = true;
            // The tap counts where the press began, not where it drifted to.
            frame_.tapPosition = origin_;
        }
        phase_ = Phase::Idle;
    }
}
