// Plays the people's moves for them: when a person is to move, a legal move picked at random
// from a seed is tapped on the board a moment into the turn (the piece, then its target, each
// pressed in one frame and released in the next), through the same input a player's finger or
// mouse gives. For soak tests of the whole game (the kill test plays a real process this way)
// and for demonstrations. Kept across scene loads, it plays in whichever game scene is loaded.
#pragma once

#include "core/Move.h"
#include "platform/Math.h"
#include "platform/object/Component.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace platform {
class InputSimulator;
}  // namespace platform

class AutoPlayer : public platform::Component {
public:
    // How long a turn waits before its first tap, in game seconds.
    static constexpr float thinkSeconds = 0.25f;

    // Adds one, kept across scene loads, to the running application.
    static AutoPlayer& Start(std::uint32_t seed);

    AutoPlayer();
    ~AutoPlayer() override;
    void Update() override;

private:
    std::mt19937 random_;
    std::unique_ptr<platform::InputSimulator> input_;
    float waited_ = 0;
    // The presses still to make (a point pressed in one frame, released in the next).
    std::vector<platform::Vector2> taps_;
    bool pressed_ = false;

    void PlanMove(Move move);
};
