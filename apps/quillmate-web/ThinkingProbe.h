// The browser test's stand-in for a game against the computer: the game's own computer
// player, with the game's settings, thinking from a position while the page keeps drawing, so
// the test can time frames while it thinks. Made by the test query, on an object of its own.
#pragma once

#include "core/Board.h"
#include "engine/AIPlayer.h"
#include "engine/AISettings.h"
#include "platform/object/Component.h"

#include <memory>
#include <string>

namespace quillmate::web {

class ThinkingProbe : public platform::Component {
public:
    // Starts a search of `millis` from `fen` (the book is left out, so it always searches).
    void Think(const std::string& fen, int millis);
    void Update() override;

    // The move found, in long algebraic notation, then the deepest completed depth and the
    // positions evaluated ("e2e4 5 123456"), or "" while thinking.
    const std::string& answer() const { return answer_; }

private:
    Board board_;
    AISettings settings_;
    std::unique_ptr<AIPlayer> player_;
    std::string answer_;
};

}  // namespace quillmate::web
