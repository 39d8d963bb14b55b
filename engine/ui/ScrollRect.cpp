/*
 * Moves a content rect inside a view rect in answer to drags, wheel input and set positions, and
 * keeps it moving afterwards. Pointer handlers turn input into a wanted anchored position,
 * CalculateOffset tells how far that overshoots the view, and SetContentAnchoredPosition applies
 * the result. LateUpdate then runs spring-back and inertia, measures drag velocity and reports
 * changes. They share bounds cached in the view's local space, so UpdateBounds has to run before
 * anything that reads them.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// The bounds' min() and max() return temporaries, which bind to this overload and not to the
// writable one above.
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectOf(this);
}

void ScrollRect::OnEnable() {
    // Storing the present state as the previous one keeps the first LateUpdate from reporting a
    // change when nothing has moved since.
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// Maps an overshoot to a shorter, same-signed distance that grows ever more slowly and stays below
// viewSize. With a view of 200, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

ScrollRect::Bounds ScrollRect::GetBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    Affine2D toView = view->WorldToLocal() * c->LocalToWorld();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    // Taking the extremes of all four transformed corners gives an axis-aligned box in view space,
    // even when the content is rotated or scaled relative to the view.
    for (auto& corner : c->GetLocalCorners()) {
        Vector2 p = toView.Apply({corner.x, corner.y});
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {(mn + mx) / 2, mx - mn};
}

// Without a view the old bounds stay; without content the content bounds become empty. Otherwise
// the content bounds end up at least as large as the view on both axes, which CalculateOffset and
// the normalized positions build on.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {vr.center(), vr.size()};
    contentBounds_ = GetBounds();
    RectTransform* c = content.Get();
    if (!c) return;
    // Content smaller than the view behaves as if it were view-sized, placed by its pivot.
    auto adjust = [&](Vector2& size, Vector2& pos) {
        Vector2 excess = viewBounds_.size - size;
        Vector2 pivot = c->pivot();
        if (excess.x > 0) {
            // Shifting the centre keeps the pivot's side in place. On y, content 60 high in a view
            // of 100 has an excess of 40; with pivot 1 the centre drops by 20 and the top edge
            // stays where it was.
            pos.x -= excess.x * (pivot.x - 0.5f);
            size.x = viewBounds_.size.x;
        }
        if (excess.y > 0) {
            pos.y -= excess.y * (pivot.y - 0.5f);
            size.y = viewBounds_.size.y;
        }
    };
    Vector2 size = contentBounds_.size, pos = contentBounds_.center;
    adjust(size, pos);
    contentBounds_ = {pos, size};
    if (movementType == MovementType::Clamped) {
        Vector2 delta;
        for (int a = 0; a < 2; ++a) {
            float vmin = At(viewBounds_.min(), a), vmax = At(viewBounds_.max(), a);
            float cmin = At(contentBounds_.min(), a), cmax = At(contentBounds_.max(), a);
            // The smaller of the two gaps closes this side without opening one on the other. Only
            // the cached bounds shift here; the content's transform is not touched.
            if (vmax > cmax)
                At(delta, a) = std::min(vmin - cmin, vmax - cmax);
            else if (vmin < cmin)
                At(delta, a) = std::max(vmin - cmin, vmax - cmax);
        }
        if (delta.SqrMagnitude() > 1e-10f) {
            pos = contentBounds_.center + delta;
            size = contentBounds_.size;
            adjust(size, pos);
            contentBounds_ = {pos, size};
        }
    }
}

// Returns the correction that brings the content back over the view's edges once it has moved by
// delta, or zero if it still covers them. With the view at -100..100 and content at -150..150, a
// delta of 80 puts the left edge at -70, so offset.x is -30. An axis that is switched off gets no
// correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max().x - mx.x, minOffset = viewBounds_.min().x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max().y - mx.y, minOffset = viewBounds_.min().y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Axes that may not scroll keep their current coordinate, so callers can pass a full position.
// Bounds are refreshed only if the content really moves.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !content)
        return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), e.position, e.pressEventCamera(), pointerStartLocalCursor_);
    // Pointer and content starts are taken together, so OnDrag can work from the total movement
    // since here and the rubber-band shortening does not build up from event to event.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // velocity_ is kept, which lets LateUpdate carry the content on after release.
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        !content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                  e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The cached bounds describe the content where it is now, so the offset is asked for the step
    // from there and not for the whole drag.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has just put the content back on the edge; subtracting the shortened
        // overshoot lets it hang past the edge by that much.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // wheel up moves the content down, as a drag upward would not
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel direction drives it, so a delta of (3, -1)
        // becomes (0, 3) in a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    // The setter can be overridden and skips its own refresh when the position is unchanged.
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Engine::Get().Time().unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // Wheel input since the last LateUpdate triples the smoothing time, making the
                // pull back to the edge softer while scrolling goes on.
                float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                float now = At(c->anchoredPosition(), axis);
                At(position, axis) =
                    SmoothDamp(now, now + At(offset, axis), speed, smoothTime, kNoSpeedLimit, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second however it is split into
                // frames. Speeds below 1 are cut to zero so the motion ends.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the last recorded position, so this has to come before
        // UpdatePrevData. Blending evens out jerky input: 10 units in 0.02 s is a speed of 500, of
        // which a fifth is mixed in.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        onValueChanged.Invoke(normalizedPosition());
        // Recorded after the listeners have run, so a move they make does not count as drag
        // velocity in the next frame.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.size.x <= viewBounds_.size.x ||
        Mathf::Approximately(contentBounds_.size.x, viewBounds_.size.x))
        return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    // The share of the hidden width lying left of the view: view -100..100 and content -150..250
    // give 50 / 200 = 0.25. Overstretched elastic content can give values below 0 or above 1.
    return (viewBounds_.min().x - contentBounds_.min().x) /
           (contentBounds_.size.x - viewBounds_.size.x);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    if (contentBounds_.size.y <= viewBounds_.size.y ||
        Mathf::Approximately(contentBounds_.size.y, viewBounds_.size.y))
        return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) /
           (contentBounds_.size.y - viewBounds_.size.y);
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = At(contentBounds_.size, axis) - At(viewBounds_.size, axis);
    float contentMin = At(viewBounds_.min(), axis) - value * hidden;
    Vector3 local = c->localPosition();
    float current = axis == 0 ? local.x : local.y;
    float target = current + contentMin - At(contentBounds_.min(), axis);
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->SetLocalPosition(local);
        // Leftover inertia would otherwise carry the content away from the position just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
