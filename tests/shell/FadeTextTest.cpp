// The pulsing text: white throughout, its opacity rising from 0 to 1 in about a second, then
// swinging between 0.4 and 1 at one unit a second.
#include "../platform/TestApp.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Label.h"
#include "shell/FadeText.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::GameObject;

TEST(FadeText, StartingAtZeroItRisesToFullThenSwingsBetweenFourTenthsAndFull) {
    platform::testing::TestApp t{{{"Empty", nullptr}}, 0.02f};
    t.app->LoadFirstScene(0);
    GameObject& object = GameObject::Create("Hint");
    auto& label = object.AddComponent<platform::Label>();
    label.color = platform::Color(0.2f, 0.3f, 0.4f, 1);
    object.AddComponent<FadeText>();

    // Opacity shown each frame over four seconds, and the turns it makes.
    std::vector<float> shown;
    for (int frame = 0; frame < 200; ++frame) {
        t.Frames(1);
        ASSERT_EQ(label.color.r, 1.0f);
        ASSERT_EQ(label.color.g, 1.0f);
        ASSERT_EQ(label.color.b, 1.0f);
        shown.push_back(label.color.a);
    }
    struct Turn {
        float seconds, opacity;
    };
    std::vector<Turn> turns;
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        const bool peak = shown[i] >= shown[i - 1] && shown[i] > shown[i + 1];
        const bool trough = shown[i] <= shown[i - 1] && shown[i] < shown[i + 1] && shown[i] > 0;
        if (peak || trough) turns.push_back({0.02f * static_cast<float>(i + 1), shown[i]});
    }
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(shown.front(), 0.0f);
    EXPECT_NEAR(turns[0].seconds, 1.05f, 0.05f);
    EXPECT_NEAR(turns[0].opacity, 1.0f, 0.021f);
    for (std::size_t i = 1; i < turns.size(); ++i) {
        EXPECT_NEAR(turns[i].seconds - turns[i - 1].seconds, 0.6f, 0.05f) << "turn " << i;
        EXPECT_NEAR(turns[i].opacity, i % 2 ? 0.4f : 1.0f, 0.021f) << "turn " << i;
    }
}

}  // namespace
