// Places a canvas's rectangles in one of two arrangements, by the screen's orientation: the
// landscape one on a 1920x1080 reference, the portrait one on 1080x1920 (so text keeps its
// size on a phone held upright), and again whenever the screen's size changes. On an upright
// screen wider than 9:16 (a tablet) the portrait arrangement keeps to a column 1080 units wide
// in the canvas's middle. The developer boards lay out their panels with it.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <vector>

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

class OrientedLayout : public platform::Component {
public:
    // A rectangle in its parent: anchored at `anchor` (both corners), `position` from it,
    // `size` big, turning about `pivot`. Portrait placements anchored at a side count from
    // that side of the middle column.
    struct Placement {
        platform::Vector2 anchor;
        platform::Vector2 position;
        platform::Vector2 size;
        platform::Vector2 pivot{0.5f, 0.5f};
    };
    struct Entry {
        platform::Ref<platform::RectTransform> rect;
        Placement landscape;
        Placement portrait;
    };

    platform::Ref<platform::Canvas> canvas;
    std::vector<Entry> entries;
    // Raised after every arrangement with whether it was the portrait one, for texts that
    // are written differently in each.
    platform::Event<bool> onArranged;

    OrientedLayout() = default;
    OrientedLayout(const OrientedLayout&) = delete;

    void Add(platform::RectTransform& rect, const Placement& landscape, const Placement& portrait);
    // The same rectangle placed elsewhere from now on (both arrangements).
    void Move(const platform::RectTransform& rect, const Placement& landscape, const Placement& portrait);

    void Start() override;
    void Update() override;
    // Places everything for portrait or landscape now.
    void Apply(bool portrait);
    bool portrait() const { return placedPortrait; }

    // The width of the portrait arrangement's column, in canvas units.
    static constexpr float portraitColumnWidth = 1080;

private:
    bool placed = false;
    bool placedPortrait = false;
    int placedWidth = 0;
    int placedHeight = 0;
};
