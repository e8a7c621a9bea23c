// The mark templates a board view copies onto squares. A copy becomes a child of the square's
// tile and keeps the template's own placement relative to it.
#pragma once

#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

struct SquareHighlight {
    platform::Ref<platform::GameObject> legal;              // an empty legal target (a dot)
    platform::Ref<platform::GameObject> legalCapture;       // a legal target holding a piece (a ring); none: `legal`
    platform::Ref<platform::GameObject> selected;           // the selected piece's square
    platform::Ref<platform::GameObject> moveFromHighlight;  // both squares of the last move
    platform::Ref<platform::GameObject> check;              // the square of a king in check; none: not marked
};
