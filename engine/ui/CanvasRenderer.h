#pragma once
// Draws canvases (a per-engine service and one of the renderer's drawers): each root canvas's
// subtree in hierarchy (sibling) order, nested canvases that override sorting after their
// root's own content by sorting order. It records draw commands for the render layer: every
// graphic's mesh stays in its local space with its world matrix per draw, small meshes are
// merged by the device, large ones live on the GPU and take colour-only updates. Graphics
// wholly outside the view or their RectMask2D are skipped. RectMask2D clips in the shader;
// Mask writes its graphic's shape into the stencil buffer, nested masks counting up in the low
// five bits, and an inverse mask setting one of the top three bits so that what it covers is
// cut where the shape is. Canvas-group alpha multiplies every graphic below it. A subtree
// marked with CachedSubtree is drawn from a picture of itself. A LabelBatch draws its child
// labels itself, culled one by one against the view, so they are not walked; inside a cached
// subtree it is drawn over the picture, live.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Object.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/PictureDamage.h"
#include "engine/ui/TextMeshBuilder.h"

namespace engine {

class Backdrop;
class Behaviour;
class CachedSubtree;
class Canvas;
class Mask;
class RectMask2D;
class RectTransform;
class Engine;
class GameObject;
class Graphic;
class LabelBatch;
class RenderDevice;
class Texture2D;

class CanvasRenderer final : public FrameDrawer {
  public:
    explicit CanvasRenderer(Engine& engine);
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Draw(RenderDevice& device, const DrawRequest& request) override;
    void EndFrame() override;
    void ReleaseGpu() override;

    // Draws one root canvas into the bound framebuffer of `targetWidth` x `targetHeight`
    // pixels. The stencil buffer must be clear.
    void DrawCanvas(RenderDevice& device, Canvas& root, int targetWidth, int targetHeight);

    // Of the last frame: graphics drawn, and graphics skipped as wholly clipped or off view.
    long graphicsDrawn() const { return drawn_; }
    long graphicsCulled() const { return culled_; }

  private:
    struct State {
        ClipState clip;
        int level = 0;        // nested stencil masks
        int inverseBits = 0;  // the bits inverse masks above have set
        int inverseDepth = 0;
        float alpha = 1;  // canvas groups above
    };
    // One texture's share of a graphic's mesh, as drawn.
    struct Part {
        Texture* texture = nullptr;
        const MeshData* data = nullptr;  // the graphic's mesh, or `own`
        MeshData own;
        GpuMesh gpu;  // for meshes too large to merge
        std::uint64_t gpuStamp = 0;
        std::uint64_t id = 0;
        // In a picture, of a mesh on the GPU: the local bounds of each run of kChunkTriangles
        // of its triangles, as of its shape `chunksStamp`, so a part redrawn draws only those
        // runs that reach into it.
        std::vector<Rect> chunks;
        std::uint64_t chunksStamp = 0;
    };
    struct Cached {
        // Whose mesh this is: a graphic made later at a freed one's address is someone else.
        std::shared_ptr<const Lifetime> owner;
        std::vector<std::unique_ptr<Part>> parts;  // stable: `data` may point into one
        std::uint64_t stamp = 0;                   // bumps on every change of what the parts hold
        long rebuild = -1, epoch = -1, colorVersion = -1;
        int glyphPixels = -1;
        Rect bounds;  // local
        // In a picture: since `changeBase` the mesh changed only on triangles in `changed`
        // (local), until the picture takes them.
        std::uint64_t changeBase = 0;
        std::optional<Rect> changed;
        std::uint64_t shapeStamp = 0;       // the stamp of the last change of more than colours
        std::optional<MeshData> drawnMesh;  // in a picture: the graphic's mesh as last drawn
        std::uint64_t materialChanges = 0;  // in a picture: material changes told
        bool seen = false;
    };
    struct Kinds {
        std::shared_ptr<const Lifetime> owner;
        long version = -1;
        RectTransform* rect = nullptr;
        std::vector<std::pair<Behaviour*, unsigned>> drawing;  // component, kinds it is
        bool seen = false;
    };
    using CacheMap = std::unordered_map<const Graphic*, std::unique_ptr<Cached>>;
    using KindsMap = std::unordered_map<const GameObject*, std::unique_ptr<Kinds>>;
    struct Picture {  // a cached subtree's target and what it shows
        std::shared_ptr<const Lifetime> owner;
        RenderTexturePtr target;
        long version = -1, textEpoch = -1, textures = -1;
        std::vector<std::pair<Texture2D*, long>> shown;  // textures drawn, at their versions
        // Label batches inside, with the alpha of the groups between: drawn over the picture
        // every frame (any clip or mask inside the subtree does not reach them).
        std::vector<std::pair<Ref<LabelBatch>, float>> labels;
        // What the subtree's objects hold, kept while the picture shows them and swept when it
        // is drawn again, so that frames showing the picture never walk the subtree.
        CacheMap cache;
        KindsMap kinds;
        Affine2D drawnWorld;  // the root's world map when drawn
        Affine2D lastWorld;   // the root's world map last frame
        Rect region;          // world rect drawn, at drawnWorld
        Rect bounds;          // the subtree's world bounds, at drawnWorld
        MeshData quad;        // region's corners in the root's local space
        std::uint64_t id = 0, quadStamp = 0;
        std::uint64_t serial = 0;  // bumps with every drawing, whole or in part
        long wholeVersion = -1;
        Rect grown;  // the view grown by the margin, and its scale, when drawn
        float worldToPixel = 0;
        float targetScale = 1;  // target pixels per world unit
        // The draws of the last drawing, and those of the one being made.
        std::vector<PictureDraw> drawn, drawing;
        bool valid = false, seen = false;
    };
    // The drawing components of one object (the enabled ones, first of each kind).
    struct Parts {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        CachedSubtree* cached = nullptr;
        RectMask2D* rectMask = nullptr;
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        Backdrop* backdrop = nullptr;
        LabelBatch* labels = nullptr;
        float groupAlpha = 1;
        bool ignoreParentGroups = false;
    };
    struct View {
        Rect rect;  // world rect the target shows
        float worldToPixel = 1;
    };
    // A backdrop's copy of the target, taken before command `at` runs: the target pixels
    // [x, x + width) x [y, y + height).
    struct Capture {
        size_t at = 0;
        RenderTexture* target = nullptr;
        int x = 0, y = 0, width = 0, height = 0;
    };

    const Kinds& KindsOf(const GameObject* object);
    Parts Scan(const GameObject* object);
    void Walk(GameObject* object, State state, DrawList& out, std::vector<Canvas*>* deferred,
              bool cacheRoot);
    void DrawGraphic(Graphic& graphic, const State& state, const StencilState& stencil,
                     bool colorWrite, bool maskWrite, DrawList& out);
    // The graphic's entry in the current map, made fresh for a new graphic.
    Cached& CacheOf(const Graphic& graphic);
    Cached& Refresh(Graphic& graphic);
    // A command for one part of a mesh as it stands at `stamp`; the caller sets its state.
    // Inside a picture its texture is watched for changes unless `trackTexture` is off (glyph
    // pages, which only gain glyphs beside those drawn).
    DrawCommand& AddPart(Part& part, std::uint64_t stamp, const Affine2D& world, float alpha,
                         DrawList& out, bool trackTexture = true);
    void DrawLabels(LabelBatch& batch, const State& state, const StencilState& stencil,
                    DrawList& out);
    void DrawCachedSubtree(CachedSubtree& cache, GameObject* object, const State& state,
                           const StencilState& stencil, DrawList& out);
    // Draws the picture again: where it differs from the last drawing when `whole` is false
    // and it can tell, else whole.
    void RedrawPicture(CachedSubtree& cache, GameObject* object, Picture& picture,
                       const Affine2D& world, long epoch, bool whole);
    void WalkPicture(GameObject* object, Picture& picture, Rect region, float worldToPixel,
                     DrawList& list);
    // Of the list made for `picture` (all of it recorded), only what reaches `damage` (world),
    // drawn over those pixels of the target.
    void DrawDamage(Picture& picture, const DrawList& list, Rect damage);
    // Notes a draw of a part in the picture being drawn (`command` -1: culled).
    void Record(Part& part, const Cached& cached, const Affine2D& world, Rect bounds, float alpha,
                const RenderState& state, int command);
    // Runs `f` with lookups going to the picture's maps.
    template <class F>
    void InPicture(Picture& picture, F&& f);
    Rect SubtreeBounds(GameObject* object);
    void QueueCapture(Backdrop& backdrop, const DrawList& out);
    // Whether the backdrop draws its blurred copy this frame, made first when it is due;
    // never while its copy is being taken (`copying`), which fills only as the frame draws.
    bool SettleBackdrop(Backdrop& backdrop, bool copying);
    void CopyBeneath(const Capture& capture, unsigned framebuffer, Rect viewport);
    float PixelsPerUnit(const Affine2D& toWorld) const;

    Engine& engine_;
    RenderDevice* device_ = nullptr;
    CacheMap cache_;
    std::unordered_map<const CachedSubtree*, std::unique_ptr<Picture>> pictures_;
    KindsMap kinds_;
    // Where lookups go: the frame's own maps, or those of the picture being drawn.
    CacheMap* cacheMap_ = &cache_;
    KindsMap* kindsMap_ = &kinds_;
    Picture* picture_ = nullptr;
    std::uint64_t nextId_ = 1;
    View view_;
    Rect viewport_;  // the target pixels the root canvas being drawn covers
    std::vector<Capture> captures_;
    MeshData blurQuad_;  // the unit square a backdrop's copy is blurred over
    std::uint64_t blurQuadId_ = 0;
    long drawn_ = 0, culled_ = 0, drawnNow_ = 0, culledNow_ = 0;
};

}  // namespace engine
