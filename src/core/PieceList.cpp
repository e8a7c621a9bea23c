// The capture hooks: the trays of the game see the capture first, then the list changes.
// Boards outside a game (tools, notation, the search) find no trays and only change the list.
#include "core/PieceList.h"

#include "core/CaptureTrays.h"

void PieceList::CutPieceAtSquare(int square) {
    if (CaptureTrays::installed != nullptr) CaptureTrays::installed->PieceCut3D(square);
    RemovePieceAtSquare(square);
}

void PieceList::CutPieceAtSquare2D(int square) {
    if (CaptureTrays::installed != nullptr) CaptureTrays::installed->PieceCut2D(square);
    RemovePieceAtSquare(square);
}

void PieceList::UndoPieceAtSquare(int square) {
    if (CaptureTrays::installed != nullptr) CaptureTrays::installed->PieceRestored(square);
    AddPieceAtSquare(square);
}

// The computer games keep no trays, so their variants are the plain list operation.
void PieceList::CutPieceAtSquareAi(int square) { RemovePieceAtSquare(square); }

void PieceList::CutPieceAtSquare2DAi(int square) { RemovePieceAtSquare(square); }
