// The graph's columns are rectangles anchored to fractions of the graph, so they follow any
// size it is laid out at.
#include "game/review/EvaluationGraph.h"

#include "game/review/ReviewText.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

#include <algorithm>

namespace {

// Draws one column for each position of a game, its height being white's chance, and reports the
// position a player clicks or drags to. Create builds a fixed number of columns on a panel in
// black's colour, so what a column leaves uncovered reads as black's share. Show resizes and
// recolours those columns without adding any. Pointer events go the other way, from a screen point
// through ChooseAt to onPositionChosen; the graph does not change its own marked position.
constexpr platform::Color blackSide = platform::Color::FromBytes(38, 40, 46);
constexpr platform::Color whiteSide = platform::Color::FromBytes(226, 228, 232);
constexpr platform::Color notYet = platform::Color::FromBytes(70, 74, 82);

}  // namespace

EvaluationGraph& EvaluationGraph::Create(platform::Transform& parent, int positions, platform::Color accent,
                                         platform::Color quiet) {
    platform::Image& back = platform::UiBuilder::CreatePanel(parent, "Evaluation Graph", blackSide);
    EvaluationGraph& graph = back.gameObject().AddComponent<EvaluationGraph>();
    graph.accent = accent;
    // The lower bound of 1 avoids a division by zero for a game without positions. With 40
    // positions a column is 0.025 wide, and column 3 runs from 0.075 to 0.1.
    const float width = 1.0f / static_cast<float>(std::max(1, positions));
    for (int i = 0; i < positions; i++) {
        platform::Image& column = platform::UiBuilder::CreatePanel(back.transform(), "Column", notYet);
        // Columns take no pointer events, so a click reaches the panel that carries the graph.
        column.raycastTarget = false;
        column.GetComponent<platform::RectTransform>()->Place({width * i, 0}, {width * (i + 1), 0.5f}, {0, 0}, {0, 0});
        graph.columns.emplace_back(column);
    }
    // The even line across the middle.
    platform::Image& middle = platform::UiBuilder::CreatePanel(back.transform(), "Even", quiet.WithAlpha(0.5f));
    middle.raycastTarget = false;
    middle.GetComponent<platform::RectTransform>()->Place({0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 2});
    return graph;
}

// The number of columns rules, not the length of the lists: a position without an entry counts as
// not analysed or unmarked, and surplus entries are ignored.
void EvaluationGraph::Show(const std::vector<std::optional<double>>& whiteChances, const std::vector<MoveMark>& marks,
                           int shown) {
    const float width = 1.0f / static_cast<float>(std::max<std::size_t>(1, columns.size()));
    for (std::size_t i = 0; i < columns.size(); i++) {
        if (!columns[i]) continue;
        platform::Image& column = *columns[i];
        // White's chance, or below zero while the position is not analysed.
        const double chanceOrNone = i < whiteChances.size() ? whiteChances[i].value_or(-1.0) : -1.0;
        const bool analysed = chanceOrNone >= 0;
        const MoveMark mark = i < marks.size() ? marks[i] : MoveMark::None;
        // The position shown, and a mark, stand out even where white's chance is nil.
        const bool marked = mark == MoveMark::Mistake || mark == MoveMark::Blunder || mark == MoveMark::Inaccuracy;
        // A chance of 70 gives a height of 0.7 and an unanalysed position 0.5. A blunder that
        // leaves white with 0 is raised to 0.06, and so is the shown position at a chance of 3,
        // which would otherwise be 0.03.
        const float top = std::max(analysed ? static_cast<float>(chanceOrNone / 100.0) : 0.5f,
                                   static_cast<int>(i) == shown || (analysed && marked) ? 0.06f : 0.0f);
        column.GetComponent<platform::RectTransform>()->Place({width * static_cast<float>(i), 0},
                                                              {width * static_cast<float>(i + 1), top}, {0, 0}, {0, 0});
        // The order sets which colour wins: the shown position has the accent even if it is a
        // blunder or not analysed, and a mark's colour appears only on an analysed position.
        if (static_cast<int>(i) == shown) {
            column.color = accent;
        } else if (!analysed) {
            column.color = notYet;
        } else if (marked) {
            column.color = ReviewText::MarkColour(mark);
        } else {
            column.color = whiteSide;
        }
    }
}

void EvaluationGraph::OnUiPointerClick(const platform::PointerEvent& e) { ChooseAt(e.position); }

// Handled like a click, so a drag reports a position with each event, even when it is the same one
// as before.
void EvaluationGraph::OnUiDrag(const platform::PointerEvent& e) { ChooseAt(e.position); }

void EvaluationGraph::ChooseAt(platform::Vector2 screen) {
    const auto* rect = GetComponent<platform::RectTransform>();
    // Without columns the clamp below would have an upper bound of -1, under its lower bound,
    // which std::clamp does not allow.
    if (rect == nullptr || columns.empty()) return;
    const platform::Rect area = rect->rect();
    const platform::Vector2 local = rect->ScreenToLocalPoint(screen);
    // The rectangle's left edge is subtracted because local coordinates need not start there. A
    // graph without width gives 0, the first position.
    const float fraction = area.width > 0 ? (local.x - area.x) / area.width : 0;
    const int count = static_cast<int>(columns.size());
    // With 40 columns a fraction of 0.51 gives 20.4, so position 20. The right edge gives 40 and
    // is held to 39, and a drag past the left edge gives 0.
    onPositionChosen.Invoke(std::clamp(static_cast<int>(fraction * static_cast<float>(count)), 0, count - 1));
}
