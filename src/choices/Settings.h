// The player's settings, kept in the stored preferences so they hold across starts: the music
// and the sound effects, take-backs against the computer, the board's colours and the piece
// set, the coordinates, the legal-move dots, promotion always to a queen, and how moves slide.
// Everything that shows one of them follows a change at once: it compares version() with the
// one it last applied. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace choices {

class Settings {
public:
    enum class Board { Wood, Green, Blue, HighContrast };
    enum class Pieces { Classic, Drawn };
    enum class Animation { Off, Normal, Slow };

    static bool music();
    static bool soundEffects();
    static bool takeBacks();
    static Board board();
    static Pieces pieces();
    static bool coordinates();
    static bool legalMoveDots();
    static bool autoQueen();
    static Animation animation();

    // Each stores the setting; the sound effects also switch Globals::MusicToggle, which every
    // effect is gated by.
    static void SetMusic(bool on);
    static void SetSoundEffects(bool on);
    static void SetTakeBacks(bool on);
    static void SetBoard(Board board);
    static void SetPieces(Pieces pieces);
    static void SetCoordinates(bool on);
    static void SetLegalMoveDots(bool on);
    static void SetAutoQueen(bool on);
    static void SetAnimation(Animation animation);

    // Changes with every setting changed (and when the stored preferences are read again).
    static int version();
    // The stored sound effects switch into Globals::MusicToggle, as the app starts.
    static void ApplyAtStart();

    // The names the settings panel shows: "Wood", "Green and cream", "Blue and grey",
    // "High contrast"; "Classic", "Drawn"; "Off", "Normal", "Slow".
    static std::string Name(Board board);
    static std::string Name(Pieces pieces);
    static std::string Name(Animation animation);
    static const std::vector<Board>& Boards();
    static const std::vector<Pieces>& PieceSets();
    static const std::vector<Animation>& Animations();
};

}  // namespace choices
