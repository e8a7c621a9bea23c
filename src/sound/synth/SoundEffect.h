// The game's sound effects by name.
#pragma once

#include <array>
#include <string>

namespace sound::synth {

enum class SoundEffect {
    PieceMove,    // a wooden "tock": a piece set down
    Capture,      // a heavier knock: a piece taken
    Checkmate,    // a small falling chime
    Win,          // a rising arpeggio of chimes
    WrongSquare,  // a soft, muted buzz: not a move
    ButtonClick,  // a light click
    LowTime,      // two soft, high chimes: a clock's last ten seconds have begun
};

inline constexpr std::array<SoundEffect, 7> kSoundEffects{
    SoundEffect::PieceMove,   SoundEffect::Capture,     SoundEffect::Checkmate, SoundEffect::Win,
    SoundEffect::WrongSquare, SoundEffect::ButtonClick, SoundEffect::LowTime};

// The clip's name: "piece-move", "capture", "checkmate", "win", "wrong-square", "button-click",
// "low-time".
inline std::string NameOf(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::PieceMove: return "piece-move";
        case SoundEffect::Capture: return "capture";
        case SoundEffect::Checkmate: return "checkmate";
        case SoundEffect::Win: return "win";
        case SoundEffect::WrongSquare: return "wrong-square";
        case SoundEffect::ButtonClick: return "button-click";
        case SoundEffect::LowTime: return "low-time";
    }
    return "unknown";
}

}  // namespace sound::synth
