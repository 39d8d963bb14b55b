#include <gtest/gtest.h>

#include "screens/home/shop/UShopPanel.h"

TEST(ShopLayout, TheBottomMarginLetsTheLastSectionReachTheTopAndIsNeverNegative) {
    struct Case {
        float view, lowestBottom, lastTitleTop, spacing;
        int margin;
    } cases[] = {
        {1470, -2000, -1500, 24, 946},     // last section 500 tall: 1470 - 524
        {1470, -2000, -1500.5f, 24, 946},  // cut toward zero
        {1470, -4000, -1500, 24, 0},       // taller than the view: no margin, not a negative one
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopBottomMargin(c.view, c.lowestBottom, c.lastTitleTop, c.spacing), c.margin)
            << c.lowestBottom << " " << c.lastTitleTop;
    // A title 110 tall whose top is 500 below the list's top lands `spacing` under the view top.
    EXPECT_FLOAT_EQ(ShopScrollTarget(-555, 110, 24), 476);
}
