// Whether the game is running something that follows the wall clock: a computer player
// thinking (its search and its book delay take real time) or a chess clock running. Frames
// counted on the command line advance game time by a fixed step; while this holds they are
// also paced at 60 a second of real time, so the picture after N frames is what a player
// sees N/60 seconds after the start. Main thread only.
#pragma once

class FramePacing {
public:
    static inline bool computerThinking = false;
    static inline bool clockRunning = false;

    static bool RealTimeNeeded() { return computerThinking || clockRunning; }
};
