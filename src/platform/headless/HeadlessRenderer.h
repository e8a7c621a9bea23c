// A renderer that keeps the frame it was given instead of drawing it.
#pragma once

#include "platform/Backend.h"
#include "platform/render/DrawList.h"

namespace platform {

class HeadlessRenderer : public Renderer {
public:
    void Render(const DrawList& frame) override {
        lastFrame = frame;
        ++framesRendered;
    }
    // A black picture of the screen's size: nothing is rasterised here.
    Picture ReadPixels() override;

    DrawList lastFrame;
    long framesRendered = 0;
};

}  // namespace platform
