// Tells a tap from a drag on the 3D board, so that one finger (or the mouse) can both pick
// pieces and turn the camera: a press that moves no more than a small distance before it is
// lifted is a tap, which the board sees when it is lifted; one that moves further turns the
// camera and is never a tap. A second finger makes a pinch, which is neither. A board player
// that picks a piece up to drag it claims the press, and the camera leaves it alone.
//
// The distance is `turnThreshold` reference pixels of a screen whose shorter side is 1080
// (24: about Android's touch slop), scaled to the screen. Read once per frame: every caller
// in a frame sees the same answer, whichever asks first.
#pragma once

#include "platform/Math.h"

class TapTurnGesture {
public:
    static constexpr float turnThreshold = 24;

    // What this frame's input is, after looking at it (once per frame).
    struct Frame {
        bool tapped = false;  // a tap ended this frame, at `tapPosition`
        platform::Vector2 tapPosition{0, 0};
        bool turning = false;  // the press under way turns the camera
    };
    const Frame& Read();
    // The board took the press under way (a piece picked up): it turns nothing.
    void Claim() { claimed_ = true; }

    // The threshold in pixels on a screen of this size.
    static float ThresholdPixels(int screenWidth, int screenHeight);

private:
    enum class Phase { Idle, Pending, Turning, Ignored };

    void Observe();

    long observedFrame_ = -1;
    Phase phase_ = Phase::Idle;
    bool claimed_ = false;
    platform::Vector2 origin_{0, 0};
    Frame frame_;
};
