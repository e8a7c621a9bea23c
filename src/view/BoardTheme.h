// How a board looks apart from its pieces: the square colours and the mark templates.
#pragma once

#include "view/SquareColours.h"
#include "view/SquareHighlight.h"

struct BoardTheme {
    SquareColours lightSquares;
    SquareColours darkSquares;
    SquareHighlight Squares;
};
