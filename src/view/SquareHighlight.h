// The mark templates a board view copies onto squares. A copy becomes a child of the square's
// tile and keeps the template's own placement relative to it.
#pragma once

namespace platform {
class GameObject;
}

struct SquareHighlight {
    platform::GameObject* legal = nullptr;         // an empty legal target (a dot)
    platform::GameObject* legalCapture = nullptr;  // a legal target holding a piece (a ring); none: `legal`
    platform::GameObject* selected = nullptr;      // the selected piece's square
    platform::GameObject* moveFromHighlight = nullptr;  // both squares of the last move
};
