// The captured-piece trays of a game, as a board reports to them. Only a board that its game
// controller has marked as the game board (Board::ReportCapturesTo) reports; every other
// board (the search's, the tools', uci's, a copy of the game board) never does.
#pragma once

class CaptureTrays {
public:
    virtual ~CaptureTrays() = default;
    // A capture is taking `piece` (a piece code) off `square`; the board has not changed yet.
    // For an en passant capture, `square` is the captured pawn's square (not the move's
    // target) and enPassant is true.
    virtual void PieceCaptured(int square, int piece, bool enPassant) = 0;
    // A take-back is putting the captured `piece` back on `square`; the board is not restored
    // yet. enPassant as above.
    virtual void PieceRestored(int square, int piece, bool enPassant) = 0;
};
