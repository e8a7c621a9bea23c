// Showing the choice and reading a tap on it.
#include "game/PromotionChooser.h"

#include "core/Move.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

const std::array<int, PromotionChooser::choiceCount> PromotionChooser::choiceFlags = {
    Move::Flag::PromoteToQueen, Move::Flag::PromoteToKnight, Move::Flag::PromoteToRook, Move::Flag::PromoteToBishop};

void PromotionChooser::Show(bool white) {
    for (int i = 0; i < choiceCount; i++) {
        if (choices[i]) choices[i]->sprite = white ? whitePieces[i] : blackPieces[i];
    }
    if (putsAway) putsAway->SetActive(false);
    if (panel) panel->SetActive(true);
}

void PromotionChooser::Hide() {
    if (panel) panel->SetActive(false);
}

bool PromotionChooser::isOpen() const { return panel && panel->activeInHierarchy(); }

int PromotionChooser::FlagAt(platform::Vector2 screenPoint) const {
    for (int i = 0; i < choiceCount; i++) {
        const platform::Image* choice = choices[i].get();
        const platform::RectTransform* place = choice ? choice->rectTransform() : nullptr;
        if (place && place->ContainsScreenPoint(screenPoint)) return choiceFlags[i];
    }
    return Move::Flag::PromoteToQueen;
}
