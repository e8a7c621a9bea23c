// The label a piece model carries: its piece name tag ("4_B" for a black queen, as
// BoardView::PieceNameTag writes it). The captured-piece trays read a captured piece from it.
#pragma once

#include "platform/object/Component.h"

#include <string>

class PieceLabel : public platform::Component {
public:
    std::string text;

    PieceLabel() = default;
    explicit PieceLabel(std::string tag) : text(std::move(tag)) {}
    PieceLabel(const PieceLabel&) = default;
};
