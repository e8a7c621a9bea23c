// The backing of a tray of captured pieces: a strip behind the pieces it holds, as long as
// their run (a tray fills from its first slot), in a colour that sets them off; hidden while
// the tray is empty, so an empty tray draws nothing.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace platform {
class RectTransform;
}

class TrayBacking : public platform::Component {
public:
    // The tray's slots in the order they fill, siblings of the backing, each placed from the
    // tray's top left.
    std::vector<platform::Ref<platform::RectTransform>> slots;

    // Covers the first `count` slots; 0 hides the backing.
    void Show(int count);
    int shown() const { return count_; }
    // Follows the slots when the layout moves them (the screen turned).
    void LateUpdate() override { Fit(); }

private:
    int count_ = 0;

    void Fit();
};
