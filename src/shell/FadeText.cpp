// One frame of the pulse: show the opacity, move it by the frame time, turn at the bounds
// (overshooting them by at most one frame's step).
#include "shell/FadeText.h"

#include "platform/Time.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"

#include <algorithm>

void FadeText::Start() { text = GetComponent<platform::Label>(); }

void FadeText::Update() {
    if (text) text->color = platform::Color(1, 1, 1, std::clamp(alpha, 0.0f, 1.0f));
    alpha += isIncrease ? platform::Time::deltaTime() : -platform::Time::deltaTime();
    if (alpha <= 0.4f) {
        isIncrease = true;
    } else if (alpha >= 1) {
        isIncrease = false;
    }
}
