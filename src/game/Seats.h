// The two players of a game, read once when its scene starts: player 1 (the first in the menu,
// at the bottom of the screen) and player 2 (at the top), the colour each plays, the name and
// picture the HUD shows, and whether the computer sits there and at which level. Everything
// that asks who plays white asks here.
#pragma once

#include <string>

struct Seat {
    enum class Picture { Female = 0, Male = 1 };

    std::string name;
    bool white = true;
    Picture picture = Picture::Female;
    bool computer = false;
    std::string level;  // the computer's level, by its name; empty for a person

    friend bool operator==(const Seat&, const Seat&) = default;
};

class Seats {
public:
    Seat one;  // player 1
    Seat two;  // player 2, who plays the other colour

    // Player 1 white, player 2 black, two people: the seats of a board no menu set up.
    Seats();
    Seats(Seat one, Seat two);

    // The number of the player who plays white (`white` true) or black: 1 or 2.
    int PlayerOf(bool white) const { return one.white == white ? 1 : 2; }
    const Seat& Player(int number) const { return number == 1 ? one : two; }
    Seat& Player(int number) { return number == 1 ? one : two; }
    const Seat& SeatOf(bool white) const { return Player(PlayerOf(white)); }
    Seat& SeatOf(bool white) { return Player(PlayerOf(white)); }
    // Exactly one seat plays white.
    bool valid() const { return one.white != two.white; }

    // "white" or "black", as the developer log writes a colour.
    static const char* ColourName(bool white) { return white ? "white" : "black"; }

    friend bool operator==(const Seats&, const Seats&) = default;
};
