// The clock's count and its look, once a frame.
#include "game/Clock.h"

#include "game/ClockText.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

void Clock::Start() { secondsRemaining = static_cast<float>(startSeconds); }

// At exactly 10 seconds the test fails, so tenths begin with 00:10.0.
std::string Clock::Text(float seconds, float fontSize) const {
    if (seconds > static_cast<float>(lowTimeThreshold)) return ClockText::MinutesSeconds(seconds);
    return ClockText::WithTenths(seconds, fontSize * decimalFontSizeMultiplier);
}

void Clock::Update() {
    if (isTurnToMove) secondsRemaining = std::max(0.0f, secondsRemaining - platform::Time::deltaTime());
    if (!timerUI) return;
    timerUI->text = Text(secondsRemaining, timerUI->fontSize);
    platform::Color colour = platform::Color::White();
    // The floor matches the digits shown: at 10.9 the text reads 00:10 and is already coloured,
    // though tenths wait for 10.0.
    if (std::floor(secondsRemaining) <= static_cast<float>(lowTimeThreshold)) colour = lowTimeCol;
    // Dimming comes last, so a waiting clock low on time keeps its warning colour.
    if (!isTurnToMove) colour = colour.WithAlpha(inactiveAlpha);
    timerUI->color = colour;
}
