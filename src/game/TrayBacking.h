// The backing of a tray of captured pieces: a strip behind the pieces it holds, as long as
// their run (a tray fills from its first slot), in a colour that sets them off; hidden while
// the tray is empty, so an empty tray draws nothing. After the run, in the next slot, the lead
// in material of the side that took these pieces ("+3"), when it is ahead.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

namespace platform {
class Label;
class RectTransform;
}  // namespace platform

class TrayBacking : public platform::Component {
public:
    // The tray's slots in the order they fill, siblings of the backing, each placed from the
    // tray's top left.
    std::vector<platform::Ref<platform::RectTransform>> slots;
    // The line with the lead, a sibling of the slots.
    platform::Ref<platform::Label> lead;

    // Covers the first `count` slots; 0 hides the backing.
    void Show(int count);
    int shown() const { return count_; }
    // "+3" after the run for a lead of 3; nothing for 0.
    void ShowLead(int points);
    // Follows the slots when the layout moves them (the screen turned).
    void LateUpdate() override { Fit(); }

private:
    int count_ = 0;
    int lead_ = 0;

    void Fit();
    void PlaceLead();
};
