/*
 * Checks rect transforms and the layout components on top of them against positions worked out by
 * hand or by a second, uncached computation. The transform tests read corners and rects straight
 * after each setter, with no frame between. The layout tests build a small tree, step the harness
 * so that groups and fitters run, and then compare child edges in the parent's local space. Most
 * parents there are centred on their pivot, so edges lie at plus and minus half the size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

using namespace engine;

namespace {
// Compares with a tolerance for float rounding. World corners passed in are reduced to x and y, so
// z goes unchecked here.
void ExpectVec(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

TEST(RectTransformTest, AnchorsPivotsAndOffsets) {
    test::UIScene s(1000, 2000);
    auto* parent = s.Box("Parent", nullptr, {400, 200});
    auto* child = s.Box("Child", parent->gameObject(), {0, 0});
    // Stretched horizontally, pinned to the top, 50 high, 10 in from each side.
    child->SetAnchors({0, 1}, {1, 1});
    child->SetPivot({0.5f, 1});
    // Offsets are measured from the anchors, so the anchors have to be in place before them.
    child->SetOffsetMin({10, -50});
    child->SetOffsetMax({-10, 0});
    // The width is 400 - 10 - 10 = 380. A pivot at the middle of the top edge puts local x from
    // -190 to 190 and y from -50 to 0.
    EXPECT_EQ(child->rect(), Rect(-190, -50, 380, 50));
    // sizeDelta is the size beyond the anchor span: 380 - 400 = -20 across, 50 - 0 = 50 down.
    ExpectVec(child->sizeDelta(), {-20, 50});
    ExpectVec(child->anchoredPosition(), {0, 0});
    // Corner 0 is the lower left and corner 2 the upper right. The parent spans x from 300 to 700,
    // so 10 in from each side gives 310 and 690.
    auto corners = child->GetWorldCorners();
    // Parent centred on the 1000x2000 screen: its top edge is at y = 1100.
    ExpectVec(corners[0], {310, 1050});
    ExpectVec(corners[2], {690, 1100});

    // Parent resize moves and stretches the anchored child.
    parent->SetSizeDelta({600, 200});
    // The offsets stay as they are, so the new width is 600 - 20.
    EXPECT_NEAR(child->rect().width, 580, 1e-3);

    // A plain pivot change moves the rect; the keeping one does not.
    auto* box = s.Box("Box", nullptr, {100, 60}, {50, 50});
    auto before = box->GetWorldCorners();
    box->SetPivotKeepPosition({0, 0});
    auto after = box->GetWorldCorners();
    ExpectVec(after[0], before[0]);
    ExpectVec(after[2], before[2]);
    // The pivot point stays put while the rect shifts around it. It was on the lower left corner
    // and becomes the upper right one, so the box moves by its whole size, left and down.
    box->SetPivot({1, 1});
    ExpectVec(box->GetWorldCorners()[2], Vector2{before[2]} - Vector2{100, 60});

    // Scale, rotation and the inverse: a screen point maps back to the same local point.
    box->SetLocalScale({2, 2, 1});
    box->SetLocalRotation(90);
    EXPECT_NEAR(box->lossyScale().x, 2, 1e-5);
    Vector2 local;
    // With the pivot at the upper right, the box covers local x from -100 to 0 and y from -60 to
    // 0. So (-30, -20) lies inside and (5, 5), used below, outside, whatever the scale and
    // rotation.
    Vector3 world = box->TransformPoint({-30, -20, 0});
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box, world, nullptr, local));
    ExpectVec(local, {-30, -20});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, world));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(box, box->TransformPoint({5, 5, 0})));

    // Zero scale: no local point.
    box->SetLocalScale({0, 0, 1});
    // A zero scale flattens the box to a point and has no inverse, so the call must report failure
    // and not hand back a made-up point.
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {1, 1}, nullptr, local));
}

namespace {
// The world corners and z of a transform computed afresh from the values of its chain, as a
// reference for the cached ones.
struct Placement {
    // The rect is in the transform's own space with the pivot at the origin; world maps that space
    // to the screen. Affine2D works on x and y, so z is carried beside it.
    Rect rect;
    Affine2D world;
    float z = 0;
};
// Recurses to the top of the chain first, then applies one level on the way back. It reads only
// the set values and the parent link, not the rect or world getters under test, so a stale cache
// cannot leak into the reference.
Placement Fresh(const RectTransform* t) {
    Placement up;
    if (const RectTransform* p = t->parent()) up = Fresh(p);
    Vector2 span = t->anchorMax() - t->anchorMin();
    // Anchors that span 0 to 1 under a parent 800 wide, with a sizeDelta of -40, give a width of
    // 760.
    Vector2 size = Vector2::Scale(up.rect.size(), span) + t->sizeDelta();
    // With a pivot of 0.25 that width of 760 runs from -190 to 570.
    Rect rect{-t->pivot().x * size.x, -t->pivot().y * size.y, size.x, size.y};
    // The point anchoredPosition counts from: the pivot's share of the way between the anchors.
    // Anchors 0.2 and 0.8 with a pivot of 0.75 give 0.2 + 0.6 * 0.75 = 0.65 of the parent's
    // height.
    Vector2 along = t->anchorMin() + Vector2::Scale(span, t->pivot());
    Vector2 at = up.rect.min() + Vector2::Scale(up.rect.size(), along) + t->anchoredPosition();
    Affine2D local = Affine2D::TRS(at, t->localRotation(), {t->localScale().x, t->localScale().y});
    // Parent matrix on the left, so a local point goes through this level first and the parents
    // after. The z offsets are simply added up, untouched by scale or rotation.
    return {rect, up.world * local, up.z + t->anchoredPosition3D().z};
}
// Lists the local corners in the order of GetWorldCorners: lower left, upper left, upper right,
// lower right. The after text names the change that came before, since one test calls this many
// times.
void ExpectFreshCorners(const RectTransform* t, const char* after) {
    Placement fresh = Fresh(t);
    auto corners = t->GetWorldCorners();
    Vector2 local[4] = {fresh.rect.min(),
                        {fresh.rect.xMin(), fresh.rect.yMax()},
                        fresh.rect.max(),
                        {fresh.rect.xMax(), fresh.rect.yMin()}};
    for (int i = 0; i < 4; ++i) {
        Vector2 expected = fresh.world.Apply(local[i]);
        EXPECT_NEAR(corners[i].x, expected.x, 1e-3)
            << t->name() << " corner " << i << ", " << after;
        EXPECT_NEAR(corners[i].y, expected.y, 1e-3)
            << t->name() << " corner " << i << ", " << after;
        EXPECT_NEAR(corners[i].z, fresh.z, 1e-5) << t->name() << ", " << after;
    }
}
}  // namespace

// World matrices are cached: whatever changes above a transform, its corners stay those of a
// fresh computation, and its version moves only when something above or in it changed.
TEST(RectTransformTest, CachedWorldCornersFollowEveryChangeAbove) {
    test::UIScene s(1000, 2000);
    std::vector<RectTransform*> chain{s.Box("Level0", nullptr, {800, 1200}, {20, -40})};
    for (int i = 1; i < 6; ++i) {
        auto* t = s.Box("Level" + std::to_string(i), chain.back()->gameObject(), {-40, 100});
        if (i % 2) t->SetAnchors({0, 0.2f}, {1, 0.8f});  // stretched: follows its parent's size
        t->SetPivot({0.25f, 0.75f});
        // The offset differs per level, (15, -9) at level 3 for example, so that using the wrong
        // level's values shows.
        t->SetAnchoredPosition({5.0f * i, -3.0f * i});
        chain.push_back(t);
    }
    auto* leaf = chain.back();
    // Sits beside chain[3] under chain[2]. Changes up to chain[2] must move it, while those to
    // chain[3] and chain[4] must leave it alone.
    auto* sibling = s.Box("Sibling", chain[2]->gameObject(), {10, 10});
    auto* otherBranch = s.Box("Other", nullptr, {300, 300}, {-200, 300});
    // Reading the corners of every transform also brings their caches up to date, so each later
    // change starts from filled caches and a missed invalidation becomes visible.
    auto expectAll = [&](const char* after) {
        for (auto* t : chain) ExpectFreshCorners(t, after);
        ExpectFreshCorners(sibling, after);
    };
    expectAll("building");

    // Two reads with no change between must agree: asking for the version must not itself advance
    // it.
    long version = leaf->worldVersion();
    EXPECT_EQ(leaf->worldVersion(), version) << "nothing changed";
    sibling->SetAnchoredPosition({30, 30});
    sibling->SetLocalScale({2, 2, 1});
    EXPECT_EQ(leaf->worldVersion(), version) << "a sibling's change is not the leaf's";

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and must stay in this order. Each one touches an ancestor of
    // the leaf, chain[5], and not the leaf itself, so the change has to travel down at least one
    // level.
    const std::vector<Step> steps{
        {"a parent move",
         [&] {
             chain[2]->SetAnchoredPosition({-60, 25});
         }},
        {"a parent resize",
         [&] {
             chain[1]->SetSizeDelta({-100, 40});
         }},
        {"a root resize",
         [&] {
             chain[0]->SetSizeDelta({500, 900});
         }},
        {"a scale change",
         [&] {
             chain[3]->SetLocalScale({1.5f, 0.5f, 1});
         }},
        {"a rotation", [&] { chain[1]->SetLocalRotation(30); }},
        {"an anchor change",
         [&] {
             chain[4]->SetAnchors({0.1f, 0}, {0.9f, 1});
         }},
        {"a pivot change",
         [&] {
             chain[2]->SetPivot({1, 0});
         }},
        {"a z change",
         [&] {
             // Writes x and y back as read, so z is the only value that changes.
             Vector2 at = chain[1]->anchoredPosition();
             chain[1]->SetAnchoredPosition3D({at.x, at.y, 7});
         }},
        {"a local z change",
         [&] {
             Vector3 at = chain[2]->localPosition();
             chain[2]->SetLocalPosition({at.x, at.y, -3});
         }},
        {"an edge inset",
         [&] { chain[3]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 12, 80); }},
        {"re-parenting", [&] { chain[3]->gameObject()->SetParent(otherBranch->gameObject()); }},
        {"a move of the new parent",
         [&] {
             otherBranch->SetAnchoredPosition({100, -100});
         }},
        {"re-parenting to the root", [&] { chain[3]->gameObject()->SetParent(nullptr); }},
        {"re-parenting back", [&] { chain[3]->gameObject()->SetParent(chain[2]->gameObject()); }},
    };
    for (auto& step : steps) {
        step.change();
        expectAll(step.what);
        long now = leaf->worldVersion();
        // Compares with the version after the previous step, so every step needs a new one of its
        // own. The test asks for a different number, not for a larger one.
        EXPECT_NE(now, version) << step.what;
        version = now;
    }
}

// A transform added to an object, or taken off it, changes what the rect transforms under it
// measure against.
TEST(RectTransformTest, CachedCornersFollowATransformAddedOrRemovedAbove) {
    test::UIScene s(1000, 2000);
    auto* top = s.Box("Top", nullptr, {400, 400}, {100, 100});
    GameObject* plain = GameObject::Create("Plain", top->gameObject());
    auto* below = s.Box("Below", plain, {50, 50}, {10, 10});
    // Stretched anchors make both size and position depend on the parent's rect, so a wrong parent
    // cannot go unnoticed.
    below->SetAnchors({0, 0}, {1, 1});
    // The plain object cuts the chain: the rect transform above it, Top, is not taken as the
    // parent. The null parent checked at the end confirms this.
    ExpectFreshCorners(below, "under an object without a transform");
    auto* middle = plain->AddComponent<RectTransform>();
    middle->SetSizeDelta({200, 100});
    ExpectFreshCorners(below, "a transform added above");
    EXPECT_EQ(below->parent(), middle);
    // The parent link is checked after a frame, by which time the destroyed component has to be
    // gone.
    Destroy(middle);
    s.harness.Step();
    EXPECT_EQ(below->parent(), nullptr);
    ExpectFreshCorners(below, "the transform above removed");
}

TEST(RectTransformTest, SizeWithCurrentAnchorsAndParentEdge) {
    test::UIScene s(1000, 1000);
    auto* parent = s.Box("P", nullptr, {300, 300});
    auto* c = s.Box("C", parent->gameObject(), {0, 0});
    c->SetAnchors({0, 0}, {0.5f, 1});
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200);
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(c->rect().size(), Vector2(200, 100));
    // The anchors span 150 by 300 of the parent, so sizes of 200 and 100 need deltas of 50 and
    // -200.
    ExpectVec(c->sizeDelta(), {50, -200});
    c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 40);
    // The parent's top edge is at local y 150, and the child's top must be 20 below it. Adding
    // rect().yMax() to the position makes the check independent of the pivot.
    EXPECT_NEAR(c->localPosition().y + c->rect().yMax(), 150 - 20, 1e-3);
}

TEST(CanvasScalerTest, MatchWidthOrHeightOnPhoneAndTablet) {
    struct Case {
        int w, h;
        float match, scale;
    };
    // Reference 1080x1920: the phone matches exactly; the tablet is 1.4222 wider and 1.0667
    // higher, blended in log space.
    const Case cases[] = {{1080, 1920, 0, 1},
                          {1080, 1920, 1, 1},
                          {1536, 2048, 0, 1.42222f},
                          {1536, 2048, 1, 1.06667f},
                          {1536, 2048, 0.5f, 1.23168f}};
    // A fresh scene per case keeps the scaler of one case from acting on the next.
    for (const auto& c : cases) {
        test::UIScene s(c.w, c.h);
        auto* scaler = s.root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = c.match;
        s.harness.Step();
        // At match 0.5 the scale is the geometric mean, sqrt(1.42222 * 1.06667) = 1.23168; a plain
        // average would give 1.24444 and fail.
        EXPECT_NEAR(s.canvas->scaleFactor(), c.scale, 1e-4)
            << c.w << "x" << c.h << " m=" << c.match;
        auto* rt = RectOf(s.root);
        // The rect is in canvas units, so it shrinks as the scale grows: 1536 / 1.23168 is about
        // 1247 units across.
        EXPECT_NEAR(rt->rect().width * c.scale, c.w, 0.05);
        EXPECT_NEAR(rt->rect().height * c.scale, c.h, 0.05);
        // The canvas still covers the screen in pixels.
        auto corners = rt->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, c.w, 0.05);
        EXPECT_NEAR(corners[2].y, c.h, 0.05);
    }
    test::UIScene s(1536, 2048);
    auto* scaler = s.root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    s.harness.Step();
    // At a constant scale the reference resolution plays no part: 1536 / 2 by 2048 / 2.
    EXPECT_EQ(RectOf(s.root)->rect().size(), Vector2(768, 1024));
}

TEST(LayoutGroupTest, VerticalGroupWithPaddingAndSpacing) {
    test::UIScene s(1000, 1000);
    auto* panel = s.Box("Panel", nullptr, {300, 500});
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected edges below show.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = true;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(s.Box("Item" + std::to_string(i), panel->gameObject(), {50, 100}));
    // Neither this inactive child nor the ignored one may take a slot or leave a gap. Both come
    // after the three items, so the hidden one becomes the fourth row once it is active.
    auto* hidden = s.Box("Hidden", panel->gameObject(), {50, 100});
    hidden->gameObject()->SetActive(false);
    auto* ignored = s.Box("Ignored", panel->gameObject(), {50, 100});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    s.harness.Step();
    // Top edge of item i, from the panel's top: padding 30 + i * (100 + 5).
    for (int i = 0; i < 3; ++i) {
        float top = items[i]->localPosition().y + items[i]->rect().yMax();
        EXPECT_NEAR(top, 250 - 30 - i * 105.0f, 1e-3) << i;
        // Width controlled: 300 - 10 - 20, starting at the left padding.
        EXPECT_NEAR(items[i]->rect().width, 270, 1e-3);
        EXPECT_NEAR(items[i]->localPosition().x + items[i]->rect().xMin(), -150 + 10, 1e-3);
    }
    // This is 380; the two children left out add neither height nor spacing.
    EXPECT_NEAR(group->preferredHeight(), 30 + 3 * 100 + 2 * 5 + 40, 1e-3);

    // Activating a child relays out on the next frame.
    hidden->gameObject()->SetActive(true);
    s.harness.Step();
    EXPECT_NEAR(hidden->localPosition().y + hidden->rect().yMax(), 250 - 30 - 3 * 105.0f, 1e-3);

    // Lower-center alignment without expansion pushes the stack to the bottom.
    group->SetChildAlignment(TextAnchor::LowerCenter);
    group->childForceExpandWidth = false;
    group->childControlWidth = false;
    // The flags above are plain fields and cannot announce a change, so the group has to be marked
    // by hand.
    group->SetDirty();
    s.harness.Step();
    // Takes the top edge of the first item, which is the top of the whole stack: -250 + 40 + 415 =
    // 205.
    float bottom = items[0]->localPosition().y + items[0]->rect().yMax();
    // Four items of 100 with 3 gaps: 415 high, bottom padding 40.
    EXPECT_NEAR(bottom, -250 + 40 + 415, 1e-3);
    // The unequal side padding moves the centre: the free width runs from -140 to 130, and its
    // middle is -5.
    EXPECT_NEAR(items[0]->localPosition().x, (10 - 20) / 2.0f + 0, 1e-3);
}

TEST(LayoutGroupTest, HorizontalGroupShareFlexibleSpace) {
    test::UIScene s(1000, 1000);
    auto* row = s.Box("Row", nullptr, {400, 50});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->childForceExpandWidth = false;
    auto* a = s.Box("A", row->gameObject(), {0, 0});
    auto* le = a->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(100);
    auto* b = s.Box("B", row->gameObject(), {0, 0});
    auto* lb = b->gameObject()->AddComponent<LayoutElement>();
    lb->SetPreferredWidth(50);
    lb->SetFlexibleWidth(1);
    s.harness.Step();
    EXPECT_NEAR(a->rect().width, 100, 1e-3);
    // Preferred widths and spacing use 100 + 50 + 10 = 160. The remaining 240 goes to B, the one
    // with a flexible width, making it 290.
    EXPECT_NEAR(b->rect().width, 400 - 100 - 10, 1e-3);
    EXPECT_NEAR(b->localPosition().x + b->rect().xMin(), -200 + 110, 1e-3);
    // Both children were made with no height, so the 50 comes from the row.
    EXPECT_NEAR(a->rect().height, 50, 1e-3);
}

TEST(LayoutGroupTest, GridCornersAxesAndConstraints) {
    test::UIScene s(1000, 1000);
    auto* panel = s.Box("Grid", nullptr, {330, 400});
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->SetPadding({5, 5, 15, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(s.Box("C" + std::to_string(i), panel->gameObject(), {1, 1}));
    // Turns a cell's position into the distance of its upper left corner from the panel's, with y
    // counted downward. 165 and 200 are half the panel's width and height.
    auto topLeft = [&](int i) {
        auto* c = cells[i];
        return Vector2{c->localPosition().x + c->rect().xMin() + 165,
                       200 - (c->localPosition().y + c->rect().yMax())};
    };
    // Flexible: (330 - 10 + 10) / 110 = 3 columns.
    s.harness.Step();
    // The column pitch is 100 + 10 and the row pitch 50 + 20, so cell 2 starts at 5 + 2 * 110 =
    // 225 and cell 3 opens the second row at 15 + 70 = 85.
    ExpectVec(topLeft(0), {5, 15});
    ExpectVec(topLeft(2), {225, 15});
    ExpectVec(topLeft(3), {5, 85});
    EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 50));
    // The spacing after the last row is taken off again: 15 + 140 - 20 = 135.
    EXPECT_NEAR(grid->preferredHeight(), 15 + 2 * 70 - 20, 1e-3);

    // Two fixed columns from the upper right, filled down first.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(2);
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->SetDirty();
    s.harness.Step();
    // Vertical start axis: rows per column = 3 (5 cells over 2 columns); cell 0 in the right
    // column's top, cell 3 in the left column.
    ExpectVec(topLeft(0), {115, 15});
    // Cells 0 to 2 fill the right column and 3 and 4 the left. The two columns together stay at
    // the left padding, so the right one starts at 5 + 110 = 115.
    ExpectVec(topLeft(1), {115, 85});
    ExpectVec(topLeft(3), {5, 15});

    LogCapture log;
    // A count of zero is refused with a log line and the earlier value of 2 is kept.
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 2);
    EXPECT_TRUE(log.Contains("constraint count 0"));
}

TEST(ContentSizeFitterTest, FitsPreferredHeightOfItsGroupAndFollowsNewChildren) {
    test::UIScene s(1000, 1000);
    auto* list = s.Box("List", nullptr, {200, 10});
    // With the pivot on the top edge the list grows downward, and a row's local y reads directly
    // as its depth below the top.
    list->SetPivot({0.5f, 1});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 5, 5});
    group->SetSpacing(10);
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) s.Box("Row", list->gameObject(), {200, 100});
    s.harness.Step();
    EXPECT_NEAR(list->rect().height, 5 + 3 * 100 + 2 * 10 + 5, 1e-3);
    EXPECT_NEAR(list->rect().width, 200, 1e-3) << "unconstrained axis kept";
    auto* extra = s.Box("Row", list->gameObject(), {200, 100});
    s.harness.Step();
    // Four rows, three gaps and the padding: 400 + 30 + 10.
    EXPECT_NEAR(list->rect().height, 440, 1e-3);
    // The last row sits at the bottom padding.
    EXPECT_NEAR(extra->localPosition().y + extra->rect().yMin(), -440 + 5, 1e-3);

    // Immediate rebuild without a frame.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_NEAR(list->rect().height, 440, 1e-3) << "fixed-size rows: min equals preferred";
    // Two frames run before the check, leaving time for the removal and for the layout that
    // follows it. The list then returns to its height with three rows, 330.
    Destroy(extra->gameObject());
    s.harness.Step();
    s.harness.Step();
    EXPECT_NEAR(list->rect().height, 330, 1e-3);
}

namespace {
// Fails in its first layout pass and behaves from then on. The flag is set before the throw; set
// after it, the line would not be reached and every pass would fail.
struct ThrowsOnce : Behaviour, ILayoutElement {
    bool thrown = false;
    void CalculateLayoutInputHorizontal() override {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("layout element failed");
        }
    }
};
}  // namespace

TEST(LayoutRebuilderTest, AThrowingElementDoesNotStopLaterLayout) {
    test::UIScene s(1000, 1000);
    auto* list = s.Box("List", nullptr, {200, 10});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto* bad = s.Box("Bad", list->gameObject(), {200, 100});
    auto* element = bad->gameObject()->AddComponent<ThrowsOnce>();
    LogCapture log;
    // Keeps the expected error out of the test output. Echo is turned on again before the ASSERT,
    // which would leave the test early on failure.
    Log::SetEcho(false);
    s.harness.Step();
    Log::SetEcho(true);
    ASSERT_TRUE(element->thrown);
    EXPECT_TRUE(log.Contains("layout element failed"));
    // The rebuilding state has to be cleared on the way out of the exception too, or it would
    // still be set when the next row is added.
    EXPECT_FALSE(LayoutRebuilder::Rebuilding());
    s.Box("Row", list->gameObject(), {200, 50});
    s.harness.Step();
    // The element that failed counts with its full height again: 100 + 50.
    EXPECT_NEAR(list->rect().height, 150, 1e-3);
}
