/*
 * Shows the mark only while a game is set, still playing and on its side's move, calling SetActive
 * only on a change.
 */
#include "game/TurnMark.h"

#include "game/GameManagerBase.h"
#include "platform/object/GameObject.h"

void TurnMark::Update() {
    if (!mark) return;
    const bool shown = game && game->gameResult == Result::Playing && game->board().WhiteToMove == white;
    if (mark->activeSelf() != shown) mark->SetActive(shown);
}
