// The captured-piece trays of a pass-and-play game, as the piece lists see them. The game
// installs its trays here; with none installed the capture hooks only do the list work.
#pragma once

class CaptureTrays {
public:
    virtual ~CaptureTrays() = default;
    // A piece on `square` is being captured on the 3D or the flat board.
    virtual void PieceCut3D(int square) = 0;
    virtual void PieceCut2D(int square) = 0;
    // A captured piece is coming back to `square` (a take-back).
    virtual void PieceRestored(int square) = 0;

    // The trays in use, or nullptr. Main thread only.
    static inline CaptureTrays* installed = nullptr;
};
