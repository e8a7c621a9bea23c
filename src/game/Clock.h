// A chess clock display for a board without the HUD: counts down while it is this side's
// turn, shows tenths in smaller type below the low-time threshold and turns to the low-time
// colour there; dimmed while the other side thinks. It stops at 00:00 and reports nothing.
#pragma once

#include "choices/TimeControl.h"
#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

namespace platform {
class Label;
}

class Clock : public platform::Component {
public:
    platform::Ref<platform::Label> timerUI;
    bool isTurnToMove = false;
    int startSeconds = TimeControl::TenMinutes().baseSeconds;
    float secondsRemaining = 0;
    int lowTimeThreshold = 10;
    float inactiveAlpha = 0.75f;
    float decimalFontSizeMultiplier = 0.75f;
    platform::Color lowTimeCol = platform::Color::Red();

    void Start() override;
    void Update() override;

    // The text shown for `seconds` left, with a widget of `fontSize`.
    std::string Text(float seconds, float fontSize) const;
};
