/*
 * Turns a difficulty number into fill amounts for a row of dots, counting in half dots.
 */
#include "framework/UDif.h"

void UDifDot::SetFill(float amount) {
    if (Dot) Dot->SetFillAmount(amount);
}

void UDif::SetDif(int dif) {
    const int d = dif + 1;
    for (size_t i = 0; i < ListDifDots.size(); ++i) {
        if (!ListDifDots[i]) continue;
        const int twice = 2 * static_cast<int>(i);
        // With dif = 2, d is 3: dots 0 and 1 are whole, dot 2 is half and the rest are empty.
        ListDifDots[i]->SetFill(twice <= d ? 1.0f : twice == d + 1 ? 0.5f : 0.0f);
    }
}
