/*
 * Pins the colour rules as small cases: when two colours count as equal, which colours get no
 * number, and how a colour turns into its grey form.
 */
#include <gtest/gtest.h>

#include "painting/ColorRules.h"

using namespace Calderwyn;

TEST(ColorRulesTest, EqualityAndUnnumberedColours) {
    const float g191 = 191.0f / 255.0f;
    struct Case {
        Color a, b;
        bool equal;
    } equality[] = {
        {{0.5f, 0.5f, 0.5f, 1}, {0.500009f, 0.5f, 0.5f, 1}, true},     // 8.1e-11
        {{0.5f, 0.5f, 0.5f, 1}, {0.50002f, 0.5f, 0.5f, 1}, false},     // 4e-10
        {{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 0.999991f}, true},  // alpha counts too
        {{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 0.9999f}, false},
    };
    for (const Case& c : equality) EXPECT_EQ(ColorEqual(c.a, c.b), c.equal) << ColorText(c.b);

    // Alpha matters for white and black, which are numbered at 0.99 and 0.5, but not for the grey
    // 191, which stays unnumbered at half alpha.
    struct Numbered {
        Color c;
        bool numbered;
    } numbered[] = {
        {{1, 1, 1, 1}, false},
        {{1, 1, 1, 0.99f}, true},
        {{0, 0, 0, 1}, false},
        {{0, 0, 0, 0.5f}, true},
        {{0.000005f, 0, 0, 1}, false},  // black by the distance test
        {{g191, g191, g191, 1}, false},
        {{g191, g191, g191, 0.5f}, false},
        {{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1}, true},
        {{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}, true},
        {{g191, g191, 0.7490197f, 1}, true},  // the grey is exact
        {{0.3f, 0.6f, 0.1f, 1}, true},
    };
    for (const Numbered& n : numbered)
        EXPECT_EQ(IsNumberedColor(n.c), n.numbered) << ColorText(n.c);
}

TEST(ColorRulesTest, GreyFormLiftsLightnessAndKeepsAlpha) {
    Color g = GreyForm({0.2f, 0.6f, 0.4f, 0.7f});  // l = 0.4
    // The lightness is the mean of the largest and smallest channel, (0.6 + 0.2) / 2 = 0.4, and is
    // lifted by 0.3 of what is left to 1: 0.4 + 0.18 = 0.58. Black therefore gives 0.3 and white
    // stays at 1.
    EXPECT_FLOAT_EQ(g.r, 0.4f + 0.3f * 0.6f);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_EQ(g.a, 0.7f);
    EXPECT_FLOAT_EQ(GreyForm({0, 0, 0, 1}).r, 0.3f);
    EXPECT_EQ(GreyForm({1, 1, 1, 1}).r, 1.0f);
}
