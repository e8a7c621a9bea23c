// The clock's count and its look, once a frame.
#include "game/Clock.h"

#include "game/ClockText.h"
#include "game/SizeNumber.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

void Clock::Start() { secondsRemaining = static_cast<float>(startSeconds); }

std::string Clock::Text(float seconds, float fontSize) const {
    std::string text = ClockText::MinutesSeconds(seconds);
    if (seconds <= static_cast<float>(lowTimeThreshold)) {
        const int tenths = static_cast<int>((seconds - std::floor(seconds)) * 10);
        text += "<size=" + SizeNumber(fontSize * decimalFontSizeMultiplier) + ">." + std::to_string(tenths) + "</size>";
    }
    return text;
}

void Clock::Update() {
    if (isTurnToMove) secondsRemaining = std::max(0.0f, secondsRemaining - platform::Time::deltaTime());
    if (!timerUI) return;
    timerUI->text = Text(secondsRemaining, timerUI->fontSize);
    platform::Color colour = platform::Color::White();
    if (std::floor(secondsRemaining) <= static_cast<float>(lowTimeThreshold)) colour = lowTimeCol;
    if (!isTurnToMove) colour = colour.WithAlpha(inactiveAlpha);
    timerUI->color = colour;
}
