/*
 * Builds each tween from a getter and a setter handed to Tween::To, along with the end value and
 * the duration. Both lambdas capture a Ref instead of the raw pointer: once the component is gone
 * the getter gives zero and the setter does nothing. Shortcuts for a single axis leave the other
 * axes alone, so tweens of different axes can run side by side, while those for a whole vector
 * write every component at each step.
 */
#pragma once
// Tween shortcuts for UI properties; each tween has the animated component as its target, so
// it dies with it and Tween::KillTarget stops it.
#include <string>

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::UITweens {

// Writes x and y together; alongside AnchorPosX or AnchorPosY on the same rect, whichever setter
// runs last in a frame decides the shared axis.
inline TweenPtr AnchorPos(RectTransform* rt, Vector2 end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->anchoredPosition() : Vector2{}; },
        [r](Vector2 v) {
            if (r) r->SetAnchoredPosition(v);
        },
        end, duration);
}
// Goes through the setter for x alone, so an AnchorPosY tween can run at the same time.
inline TweenPtr AnchorPosX(RectTransform* rt, float end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->anchoredPosition().x : 0.0f; },
        [r](float v) {
            if (r) r->SetAnchoredPositionX(v);
        },
        end, duration);
}
inline TweenPtr AnchorPosY(RectTransform* rt, float end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->anchoredPosition().y : 0.0f; },
        [r](float v) {
            if (r) r->SetAnchoredPositionY(v);
        },
        end, duration);
}
inline TweenPtr SizeDelta(RectTransform* rt, Vector2 end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->sizeDelta() : Vector2{}; },
        [r](Vector2 v) {
            if (r) r->SetSizeDelta(v);
        },
        end, duration);
}
inline TweenPtr Scale(RectTransform* rt, Vector3 end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->localScale() : Vector3{}; },
        [r](Vector3 v) {
            if (r) r->SetLocalScale(v);
        },
        end, duration);
}
// Uniform scale: an end of 1.5 becomes {1.5, 1.5, 1.5}, z included.
inline TweenPtr Scale(RectTransform* rt, float end, float duration) {
    return Scale(rt, Vector3{end, end, end}, duration);
}
// The x scale alone (a card's flip).
inline TweenPtr ScaleX(RectTransform* rt, float end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->localScale().x : 0.0f; },
        [r](float x) {
            if (!r) return;
            // The scale is read again at each step, so y and z keep what other code or another
            // tween has given them meanwhile.
            Vector3 s = r->localScale();
            r->SetLocalScale({x, s.y, s.z});
        },
        end, duration);
}
inline TweenPtr LocalPosition(RectTransform* rt, Vector3 end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->localPosition() : Vector3{}; },
        [r](Vector3 v) {
            if (r) r->SetLocalPosition(v);
        },
        end, duration);
}
inline TweenPtr LocalPositionX(RectTransform* rt, float end, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->localPosition().x : 0.0f; },
        [r](float v) {
            if (!r) return;
            // Only x is replaced; y and z are read afresh at each step, so a change made to them
            // during the tween is not undone.
            Vector3 p = r->localPosition();
            r->SetLocalPosition({v, p.y, p.z});
        },
        end, duration);
}
// The angle is tweened as a plain number, not along the shorter way round: from a reading of 350
// to an end of 10 it runs down through 180. To turn on past 360, pass 370.
inline TweenPtr LocalRotation(RectTransform* rt, float endDegrees, float duration) {
    Ref<RectTransform> r(rt);
    return Tween::To(
        rt, [r] { return r ? r->localRotation() : 0.0f; },
        [r](float v) {
            if (r) r->SetLocalRotation(v);
        },
        endDegrees, duration);
}
// The type is written engine::Color because inside this namespace the plain name Color means this
// function.
inline TweenPtr Color(Graphic* g, engine::Color end, float duration) {
    Ref<Graphic> r(g);
    return Tween::To(
        g, [r] { return r ? r->color() : engine::Color{}; },
        [r](engine::Color c) {
            if (r) r->SetColor(c);
        },
        end, duration);
}
inline TweenPtr Fade(Graphic* g, float end, float duration) {
    Ref<Graphic> r(g);
    return Tween::To(
        g, [r] { return r ? r->alpha() : 0.0f; },
        [r](float a) {
            if (r) r->SetAlpha(a);
        },
        end, duration);
}
// Chosen over the Graphic overload by the pointer's type; it drives the group's own alpha and
// leaves the colours of single graphics untouched.
inline TweenPtr Fade(CanvasGroup* group, float end, float duration) {
    Ref<CanvasGroup> r(group);
    return Tween::To(
        group, [r] { return r ? r->alpha() : 0.0f; },
        [r](float a) {
            if (r) r->SetAlpha(a);
        },
        end, duration);
}
inline TweenPtr FillAmount(Image* image, float end, float duration) {
    Ref<Image> r(image);
    return Tween::To(
        image, [r] { return r ? r->fillAmount() : 0.0f; },
        [r](float v) {
            if (r) r->SetFillAmount(v);
        },
        end, duration);
}
// A float of the graphic's own material copy, so that graphics sharing a material keep theirs.
inline TweenPtr MaterialFloat(Graphic* g, const std::string& property, float end, float duration) {
    // The lambdas below capture `property` by value, since they run long after the caller's string
    // may have gone.
    Ref<Graphic> r(g);
    return Tween::To(
        g, [r, property] { return r ? r->OwnMaterial().GetFloat(property) : 0.0f; },
        [r, property](float v) {
            if (!r) return;
            r->OwnMaterial().SetFloat(property, v);
            // The value went straight into the material, past the graphic, so the graphic has to
            // be told that its material changed.
            r->SetMaterialDirty();
        },
        end, duration);
}
// Drives both scroll axes; use VerticalNormalizedPos where the horizontal position must stay free.
inline TweenPtr NormalizedPos(ScrollRect* scroll, Vector2 end, float duration) {
    Ref<ScrollRect> r(scroll);
    return Tween::To(
        scroll, [r] { return r ? r->normalizedPosition() : Vector2{}; },
        [r](Vector2 v) {
            if (r) r->SetNormalizedPosition(v);
        },
        end, duration);
}
inline TweenPtr VerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    Ref<ScrollRect> r(scroll);
    return Tween::To(
        scroll, [r] { return r ? r->verticalNormalizedPosition() : 0.0f; },
        [r](float v) {
            if (r) r->SetVerticalNormalizedPosition(v);
        },
        end, duration);
}

}  // namespace engine::UITweens
