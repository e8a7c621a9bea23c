// What a screen reader says of the game on the page: each move in words as it is made ("White:
// knight to f3, check"), a move taken back, and the result. The page's live region speaks what
// it is given.
#pragma once

#include "core/Board.h"
#include "game/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class GameAnnouncer {
public:
    explicit GameAnnouncer(std::function<void(const std::string&)> say) : say_(std::move(say)) {}

    // After each frame: says what the game on the screen did since the last call.
    void Check();

    // The result in words, "Checkmate: Black wins"; empty while the game is played.
    static std::string ResultInWords(Result result);

private:
    std::function<void(const std::string&)> say_;
    std::uint64_t game_ = 0;  // the controller followed (0: none)
    Board before_;            // the position before the next move
    std::size_t moves_ = 0;
    Result result_ = Result::Playing;
};
