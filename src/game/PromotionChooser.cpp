// Showing the choice and reading a tap on it.
#include "game/PromotionChooser.h"

#include "core/Move.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "view/PieceTheme.h"

// Index i ties this list to choiceKinds, choices and both picture arrays, so all must keep one
// order: at 1 stand PromoteToKnight and kind 2, the knight.
const std::array<int, PromotionChooser::choiceCount> PromotionChooser::choiceFlags = {
    Move::Flag::PromoteToQueen, Move::Flag::PromoteToKnight, Move::Flag::PromoteToRook, Move::Flag::PromoteToBishop};

void PromotionChooser::TakePieces(const PieceTheme& theme) {
    for (int i = 0; i < choiceCount; i++) {
        whitePieces[static_cast<std::size_t>(i)] = theme.whitePieces[choiceKinds[static_cast<std::size_t>(i)]];
        blackPieces[static_cast<std::size_t>(i)] = theme.blackPieces[choiceKinds[static_cast<std::size_t>(i)]];
    }
    // The images change only in Show, so an open panel is shown again, in the colour it last had.
    if (isOpen()) Show(showingWhite_);
}

void PromotionChooser::Show(bool white) {
    showingWhite_ = white;
    for (int i = 0; i < choiceCount; i++) {
        if (choices[i]) choices[i]->sprite = white ? whitePieces[i] : blackPieces[i];
    }
    // Hide does not bring this card back.
    if (putsAway) putsAway->SetActive(false);
    if (panel) panel->SetActive(true);
}

void PromotionChooser::Hide() {
    if (panel) panel->SetActive(false);
}

// A panel under an inactive parent counts as closed too.
bool PromotionChooser::isOpen() const { return panel && panel->activeInHierarchy(); }

int PromotionChooser::FlagAt(platform::Vector2 screenPoint) const {
    // The first picture containing the point wins; a choice without an image is skipped and can't
    // be picked.
    for (int i = 0; i < choiceCount; i++) {
        const platform::Image* choice = choices[i].get();
        const platform::RectTransform* place = choice ? choice->rectTransform() : nullptr;
        if (place && place->ContainsScreenPoint(screenPoint)) return choiceFlags[i];
    }
    return Move::Flag::PromoteToQueen;
}
