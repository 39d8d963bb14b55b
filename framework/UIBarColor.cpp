/*
 * Start spreads the colours over evenly spaced fill thresholds; Update then finds the two
 * thresholds around the bar's current fill and tints the image between their colours. With fewer
 * than two colours Update leaves the image alone.
 */
#include "framework/UIBarColor.h"

#include "engine/log/Log.h"

using namespace engine;

void UIBarColor::Start() {
    if (ListColor.empty()) return;
    // Three colours make two steps, with thresholds 1, 0.5 and 0.
    Group = static_cast<int>(ListColor.size()) - 1;
    ListGroup.clear();
    for (int i = 0; i < Group; ++i)
        ListGroup.push_back(1.0f - static_cast<float>(i) / static_cast<float>(Group));
    ListGroup.push_back(0);
}

void UIBarColor::Update() {
    if (Group <= 0 || !TargetImage || ListGroup.size() < ListColor.size()) return;
    const float f = TargetImage->fillAmount();
    for (size_t i = 0; i + 1 < ListGroup.size(); ++i) {
        const float hi = ListGroup[i], lo = ListGroup[i + 1];
        if (hi >= f && f >= lo) {
            // With those three thresholds, a fill of 0.75 gives t = 0.5, halfway between
            // ListColor[1] and ListColor[0].
            const float t = (f - lo) / (hi - lo);
            const Color a = ListColor[i + 1], b = ListColor[i];
            TargetImage->SetColor({a.r + t * (b.r - a.r), a.g + t * (b.g - a.g),
                                   a.b + t * (b.b - a.b), a.a + t * (b.a - a.a)});
            return;
        }
    }
    Log::Info("Error");
}
