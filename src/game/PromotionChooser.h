// The four pieces a pawn can become, offered when a pawn reaches the last rank by touch:
// queen first, then knight, rook and bishop. The human player asks which one a tap landed
// on; a tap anywhere else keeps the queen. Its pictures take no presses, so the player sees
// every tap, on it or beside it.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <array>
#include <memory>

struct PieceTheme;

namespace platform {
class GameObject;
class Image;
class Sprite;
}  // namespace platform

class PromotionChooser : public platform::Component {
public:
    static constexpr int choiceCount = 4;
    // The promotion flags in the order shown.
    static const std::array<int, choiceCount> choiceFlags;
    // Their kinds' indices in a piece theme (0 pawn, 1 rook, 2 knight, 3 bishop, 4 queen).
    static constexpr std::array<int, choiceCount> choiceKinds = {4, 2, 1, 3};

    platform::Ref<platform::GameObject> panel;
    // A card it would be drawn over (the HUD's "… will move first"), put away when it opens.
    platform::Ref<platform::GameObject> putsAway;
    std::array<platform::Ref<platform::Image>, choiceCount> choices;
    std::array<std::shared_ptr<platform::Sprite>, choiceCount> whitePieces;
    std::array<std::shared_ptr<platform::Sprite>, choiceCount> blackPieces;

    // The pictures of a piece set (the board's, drawn anew), also while open.
    void TakePieces(const PieceTheme& theme);
    void Show(bool white);
    void Hide();
    bool isOpen() const;
    // The promotion flag of the piece under a screen point; the queen's when none is there.
    int FlagAt(platform::Vector2 screenPoint) const;

private:
    bool showingWhite_ = true;
};
