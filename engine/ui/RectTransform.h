#pragma once
// Position, size and anchoring of a UI object inside its parent's rectangle. Every UI object
// carries one. The authoritative values are anchors, pivot, anchoredPosition and sizeDelta;
// localPosition is derived from them, so a parent that resizes moves anchored children.
// The rect, local and world matrices and world z are cached: a change of the object's values,
// of an ancestor's, or of its parent marks it and its subtree stale, and the next read brings
// them up to date, so reads cost nothing while nothing above moves.
#include <array>
#include <string>

#include "engine/core/Affine2D.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // The rectangle moves around the new pivot (anchoredPosition kept).
    void SetPivot(Vector2 v);
    // The rectangle stays where it is on screen (anchoredPosition compensates).
    void SetPivotKeepPosition(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
    void SetAnchoredPosition3D(Vector3 v);

    // Edges relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // Rotation about z, degrees.
    float localRotation() const { return rotationZ_; }
    void SetLocalRotation(float degrees);
    Vector3 localEulerAngles() const { return {0, 0, rotationZ_}; }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(e.z); }

    // In local space, around the pivot.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* parent() const;
    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    // Changes whenever the world matrix, world z or rect may have changed (never goes back),
    // so renderer caches can tell whether they are still current.
    long worldVersion() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    float worldZ() const;
    Vector3 position() const;  // the pivot in world space
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;
    float worldRotation() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    void OnEnable() override;
    void OnDisable() override;
    ~RectTransform() override;

  private:
    void OnAttached() override;
    void OnTransformParentChanged() override;
    void OnSiblingIndexChanged() override;
    void Changed(bool sizeChanged);
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    // Marks this transform and the rect transforms below it stale. A stale transform's
    // subtree is stale already (a transform is brought up to date only after its parent),
    // so the walk stops there. Rects and local matrices follow parents' rects only, so a
    // move marks its own local matrix and, below, world matrices alone: a subtree nobody
    // asks for world matrices (a cached picture) stays stale and costs no walk.
    void MarkStale() const;
    void MarkChildrenStale() const;
    void MarkMoved() const;
    void MarkWorldStale() const;
    void RefreshLocal() const;  // rect and local matrix
    void Refresh() const;       // and the world matrix

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_, sizeDelta_{100, 100};
    float z_ = 0;
    Vector3 localScale_{1, 1, 1};
    float rotationZ_ = 0;

    mutable bool stale_ = true, localStale_ = false, worldStale_ = true;
    mutable Rect rect_;
    mutable Affine2D local_, world_;
    mutable float worldZ_ = 0;
    mutable long worldVersion_ = 0;
    Ref<GameObject> lastParent_;
};

// A new active object with a rect transform.
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
// The same, stretched over its parent's whole rectangle.
GameObject* CreateStretchedUIObject(std::string name, GameObject* parent);
RectTransform* RectOf(const GameObject* object);
RectTransform* RectOf(const Component* component);
// Anchors and pivots `object` at the same point of its parent (e.g. {1, 1}, the top right),
// with `size`, `at` from that point.
RectTransform* PlaceAt(GameObject* object, Vector2 anchor, Vector2 size, Vector2 at = {});

namespace RectTransformUtility {
// `camera` null: the screen point is the world point (overlay canvases).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const Camera* camera, Vector2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const Camera* camera, Vector3& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                  const Camera* camera = nullptr);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
}  // namespace RectTransformUtility

}  // namespace engine
