// A saved game handed to the scene that plays it, with the menu's choices it was made with.
#include "game/keeping/NextGame.h"

#include "choices/Globals.h"
#include "game/keeping/SavedGame.h"

void NextGame::Continue(const SavedGame& saved) {
    const Seats& seats = saved.record.seats;
    resume = saved.record;
    Globals::p1Name = seats.one.name;
    Globals::p2Name = seats.two.name;
    Globals::p1Color = Seats::ColourName(seats.one.white);
    Globals::p2Color = Seats::ColourName(seats.two.white);
    const auto picture = [](const Seat& seat) { return seat.picture == Seat::Picture::Male ? "male" : "female"; };
    Globals::p1Profile = picture(seats.one);
    Globals::p2Profile = picture(seats.two);
    Globals::AiMode = seats.one.computer || seats.two.computer;
    Globals::_2DMode = saved.scene.find("2D") != std::string::npos;
    Globals::timeControl = saved.record.timeControl;
}
