// The area-fill overlay's one pick per opening: outside its rectangle, over an "Ignore" object,
// off the picture, on the picture, and a second tap.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "painting/ToolPanel.h"
#include "screens/painting/DropperPanel.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

struct Overlay {
    engine::test::UIScene scene;
    DropperPanel* panel = nullptr;
    engine::Button* back = nullptr;
    engine::GameObject* ignore = nullptr;
    std::optional<engine::Vector2> picked;
    int picks = 0;
    Overlay() {
        scene.root->AddComponent<engine::GraphicRaycaster>();
        // The picture ("Puzzle") fills the screen's top half; the overlay the whole screen.
        engine::RectTransform* puzzle = scene.Box("Puzzle", nullptr, {1080, 960}, {0, 480});
        puzzle->gameObject()->AddComponent<engine::Image>();
        engine::RectTransform* zoom = scene.Box("PaintZoom", nullptr, {1000, 1800});
        zoom->gameObject()->AddComponent<engine::Image>()->SetRendererAlpha(0);
        ignore = scene.Box("Bar", zoom->gameObject(), {1000, 200}, {0, 300})->gameObject();
        ignore->AddComponent<engine::Image>();
        ignore->layer = "Ignore";
        back = scene.Box("Back", nullptr, {100, 100}, {0, -900})
                   ->gameObject()
                   ->AddComponent<engine::Button>();
        panel = zoom->gameObject()->AddComponent<DropperPanel>();
        panel->BtnBack = back;
        auto* icon = scene.Box("Dropper", nullptr, {100, 100})->gameObject();
        panel->Dropper = icon->AddComponent<engine::Image>();
        ToolPanel::Tool_Dropper_TouchPosition = [this](engine::Vector2 p) {
            picked = p;
            ++picks;
        };
        scene.harness.Step();
    }
    ~Overlay() { ToolPanel::Tool_Dropper_TouchPosition = nullptr; }
    // A release at canvas point (x, y) from the screen's centre, then a second for the pick.
    void Tap(float x, float y) {
        engine::PointerEventData e;
        e.position = {540 + x, 960 + y};
        panel->OnPointerDown(e);
        panel->OnPointerUp(e);
        scene.harness.StepSeconds(1.1);
    }
};

}  // namespace

TEST(DropperPanel, OnePickPerOpeningAndAPickOnNothingSpendsNothing) {
    Overlay o;
    o.Tap(0, 950);  // outside the overlay's rectangle
    EXPECT_EQ(o.picks, 0);
    EXPECT_FALSE(o.panel->flag_Switch) << "still waiting";
    EXPECT_TRUE(o.back->interactable());

    o.Tap(0, 300);  // over the "Ignore" bar
    EXPECT_EQ(o.picks, 0);
    EXPECT_FALSE(o.panel->flag_Switch) << "re-armed";
    EXPECT_TRUE(o.back->interactable()) << "back works again";

    o.Tap(0, -400);  // inside the overlay but off the picture
    EXPECT_EQ(o.picks, 0);
    EXPECT_FALSE(o.panel->flag_Switch);

    engine::PointerEventData e;
    e.position = {540 + 100, 960 + 600};
    o.panel->OnPointerUp(e);
    EXPECT_FALSE(o.back->interactable()) << "back is off from the tap on";
    EXPECT_EQ(o.picks, 0) << "the pick follows the icon's pop";
    o.scene.harness.StepSeconds(1.1);
    ASSERT_EQ(o.picks, 1);
    EXPECT_NEAR(o.picked->x, 640, 1);
    EXPECT_NEAR(o.picked->y, 1560, 1);
    o.Tap(-100, 600);
    EXPECT_EQ(o.picks, 1) << "a second tap does nothing";
}
