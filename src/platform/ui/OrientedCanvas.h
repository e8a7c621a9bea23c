// A canvas laid out in 1920x1080 reference units on a screen held sideways and in 1080x1920
// units on one held upright, so text and buttons keep their size on a phone held either way;
// and the rectangles on it, each placed by orientation (an OrientedPlacement) when it is given
// and again whenever the screen's size changes (a turn of the device, a resized window). It
// sits on the canvas's object. Every screen lays itself out with one: src/platform/README.md.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Placement.h"

#include <vector>

namespace platform {

class RectTransform;

class OrientedCanvas : public Component {
public:
    static constexpr float portraitColumnWidth = 1080;

    // Whether a screen of this size, or the screen now, is held upright.
    static bool Upright(int width, int height) { return height > width; }
    static bool ScreenUpright();
    // The oriented canvas `component` stands on: its own object's, or the nearest above it.
    // Throws std::logic_error when there is none.
    static OrientedCanvas& Of(Component& component);

    // The reference units of each arrangement (SetReferences changes them).
    Vector2 landscapeReference() const { return landscapeReference_; }
    Vector2 portraitReference() const { return portraitReference_; }
    // Other reference units, for a screen whose UI is drawn at another size (the tile board's
    // is half as large again held upright); arranges the canvas again at once.
    void SetReferences(Vector2 landscape, Vector2 portrait);

    // On an upright screen wider than 9:16 (a tablet), the portrait placements anchored at a
    // point keep to a column portraitColumnWidth wide in the canvas's middle: an anchor at a
    // side counts from that side of the column.
    bool portraitColumn = false;
    // Raised after every arrangement with whether it was the upright one, for what changes
    // with the orientation besides places (a text's alignment, the rows a list shows).
    Event<bool> onArranged;

    OrientedCanvas() = default;
    OrientedCanvas(const OrientedCanvas&) = delete;

    // Places the rectangle of `component`'s object by `placement` now and at every arrangement;
    // a later call for the same rectangle replaces the earlier one.
    void Place(Component& component, const OrientedPlacement& placement);
    // Arranges the canvas for a screen held upright or not, now.
    void Arrange(bool upright);
    bool upright() const { return upright_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Entry {
        Ref<RectTransform> rect;
        OrientedPlacement placement;
    };
    void Apply(const Entry& entry) const;

    std::vector<Entry> entries_;
    Vector2 landscapeReference_{1920, 1080};
    Vector2 portraitReference_{1080, 1920};
    bool upright_ = false;
    int arrangedWidth_ = -1;
    int arrangedHeight_ = -1;
};

}  // namespace platform
