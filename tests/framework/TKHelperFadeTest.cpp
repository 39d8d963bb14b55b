/*
 * Checks a fade that runs over an object and, on request, its descendants. Chosen images can be
 * given a colour whose alpha caps how far they and everything beneath them fade in. Objects that
 * are inactive or named "-" are left out.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TKHelper.h"

using namespace engine;

namespace {

// Transparent by default, so any alpha above 0 later comes from the fade.
Image* ImageOn(const char* name, GameObject* parent, float alpha = 0) {
    auto* image = CreateUIObject(name, parent)->AddComponent<Image>();
    image->SetAlpha(alpha);
    return image;
}

}  // namespace

TEST(TKHelperFade, ProtectedImagesCapTheirSubtreeAndSkippedObjectsStay) {
    struct Case {
        // The cap is 0.6: a target of 1.0 is cut to 0.6, while 0.3 lies below it and passes
        // unchanged.
        float target, parentWant, childWant;
    } cases[] = {{1.0f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f}};
    for (const Case& c : cases) {
        test::Harness h;
        Image* root = ImageOn("root", nullptr);
        Image* parent = ImageOn("parent", root->gameObject());
        Image* child = ImageOn("child", parent->gameObject());
        auto* label = CreateUIObject("label", child->gameObject())->AddComponent<Text>();
        label->SetAlpha(0);
        Image* skipped = ImageOn("-", root->gameObject());
        // Has an ordinary name, so it shows that skipping "-" skips its whole subtree.
        Image* under = ImageOn("under", skipped->gameObject());
        Image* hidden = ImageOn("hidden", root->gameObject());
        hidden->gameObject()->SetActive(false);

        TKHelper::FadeColor(root->gameObject(), c.target, 0.5f, 0.25f, true,
                            {{Ref<Image>(parent), Color{1, 1, 1, 0.6f}}});
        h.StepSeconds(0.2);
        EXPECT_FLOAT_EQ(root->alpha(), 0) << "still in its delay";
        // 1.2 s in total, beyond the 0.75 s that delay and fade take together.
        h.StepSeconds(1.0);
        EXPECT_FLOAT_EQ(root->alpha(), c.target);
        EXPECT_FLOAT_EQ(parent->alpha(), c.parentWant);
        EXPECT_FLOAT_EQ(child->alpha(), c.childWant);
        // The cap reaches down two levels and applies to text as well as images.
        EXPECT_FLOAT_EQ(label->alpha(), c.childWant);
        EXPECT_FLOAT_EQ(skipped->alpha(), 0);
        EXPECT_FLOAT_EQ(under->alpha(), 0);
        EXPECT_FLOAT_EQ(hidden->alpha(), 0);
    }
}

TEST(TKHelperFade, WithoutChildrenOnlyTheObjectFades) {
    test::Harness h;
    Image* root = ImageOn("root", nullptr, 1);
    Image* child = ImageOn("child", root->gameObject(), 1);
    TKHelper::FadeColor(root->gameObject(), 0, 0.1f, 0, false);
    // A null object is accepted and has no effect on the fade already started.
    TKHelper::FadeColor(nullptr, 0, 0.1f, 0, true);
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(root->alpha(), 0);
    // Stays at 1 because the last argument keeps the fade from descending.
    EXPECT_FLOAT_EQ(child->alpha(), 1);
}
