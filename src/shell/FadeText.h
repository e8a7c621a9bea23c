// Makes a text pulse: its opacity rises and falls between 0.4 and 1 at one unit a second
// (about 0.6 s each way), its colour white.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Label;
}

class FadeText : public platform::Component {
public:
    platform::Ref<platform::Label> text;  // the label on the same object, found when it starts
    float alpha = 0;                      // the opacity now
    bool isIncrease = false;              // rising

    void Start() override;
    void Update() override;
};
