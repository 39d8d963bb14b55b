/*
 * Runs the theme page that grows out of a tapped card and shrinks back into it. ShowTheme lays the
 * page exactly over the card and tweens it to full size, and Expanded then turns scrolling effects
 * on. While open, UpdateValueChange moves the cover with the grid, pins the flow row below the
 * title bar and fades a copy of the cover into that bar. OnClickClosed reverses the motion and
 * FinishClosing destroys the page. flag_Observation separates the phases: scroll handling is off
 * while either animation runs.
 */
#include "screens/home/theme/OneThemePanel.h"

#include <string>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "screens/home/theme/ThemePageHooks.h"
#include "screens/home/theme/ThemePageRules.h"

using engine::Ease;
using engine::RectOf;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
namespace tweens = engine::UITweens;
using Torvesk::CWNotificationDelegateCenter;

namespace {

// Tweens the world y alone; x and z are read again at each step, so other movement on those axes
// is kept. World space is needed where the target belongs to a different parent.
engine::TweenPtr WorldY(RectTransform* rt, float end, float duration) {
    engine::Ref<RectTransform> r(rt);
    return engine::Tween::To(
        rt, [r] { return r ? r->position().y : 0.0f; },
        [r](float y) {
            if (!r) return;
            const Vector3 p = r->position();
            r->SetPosition({p.x, y, p.z});
        },
        end, duration);
}

// The average of two opposite corners is the centre whatever the pivot is, whereas position()
// would give the pivot's place.
Vector3 WorldCentre(const RectTransform* rt) {
    const auto c = rt->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, c[0].z};
}

// Moves `rt` under `parent` where it stands on screen.
void MoveUnder(RectTransform* rt, RectTransform* parent) {
    if (!rt || !parent) return;
    // The position has to be read before the parent changes and written back after it, because the
    // anchored position is relative to the parent.
    const Vector3 world = rt->position();
    rt->gameObject()->SetParent(parent->gameObject());
    rt->SetPosition(world);
}

void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The listener is bound to this object, so OnDestroy must remove the same event and method pair
// before the object goes.
void OneThemePanel::Awake() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ThemeUnlock,
                                                   {this, &OneThemePanel::doEventUnlockTheme});
    listening_ = true;
}

void OneThemePanel::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ThemeUnlock, {this, &OneThemePanel::doEventUnlockTheme});
    listening_ = false;
}

// Runs each frame because the opening and closing tweens keep changing the cover's width.
void OneThemePanel::Update() {
    // The grown cover keeps its picture's proportions at every width.
    auto* big = ThemeScript.Get();
    auto* cover = big ? big->ThemeImage.Get() : nullptr;
    if (!cover || !cover->activeSprite()) return;
    const Vector2 size =
        ThemePageRules::CoverPictureSize(true, cover->activeSprite()->boundsSize());
    if (size.x <= 0 || size.y <= 0) return;
    auto* rt = RectOf(cover);
    // Only the ratio of the picture size matters: 800 by 600 on a cover 1000 wide gives a height
    // of 750.
    const float height = rt->rect().width * size.y / size.x;
    if (rt->sizeDelta().y != height) rt->SetSizeDelta({rt->sizeDelta().x, height});
}

// ShowTheme and OnClickClosed unpack this by position, so the order here must match their frame,
// mask, title, inner, top, grid.
OneThemePanel::Parts OneThemePanel::Moving() const {
    return {RTThemeFrame.Get(),      RTGraphMask.Get(), RTTitleRoot.Get(),
            RTTitleInnerFrame.Get(), TopFrame.Get(),    GraphScroll.Get()};
}

float OneThemePanel::PageWidth() const {
    return RectOf(this)->rect().width;
}

float OneThemePanel::PageHeight() const {
    return RectOf(this)->rect().height;
}

// Divides by the page's vertical scale: 300 world units at scale 0.5 are 600 canvas units. A scale
// of 0 or less returns the value unchanged, which avoids a division by zero.
float OneThemePanel::CanvasUnits(float world) const {
    const float scale = RectOf(this)->lossyScale().y;
    return scale > 0 ? world / scale : world;
}

// Guarded to run once: a second pass would add the safe area to the title bar again and register
// the scroll listener twice.
void OneThemePanel::Init() {
    if (flag_Init) return;
    flag_Init = true;
    if (auto* top = TopFrame.Get()) {
        const float safe =
            ThemePageHooks::SafeAreaTopHeight ? ThemePageHooks::SafeAreaTopHeight() : 0;
        // This has to come before the grid is placed, which uses the bar's final height.
        top->SetSizeDelta({top->sizeDelta().x, top->sizeDelta().y + safe});
    }
    if (auto* grid = GraphScroll.Get()) {
        auto* rt = RectOf(grid);
        rt->SetSizeDelta({PageWidth(), PageHeight()});
        // The grid hangs from the title bar's lower edge.
        if (auto* parent = rt->parent(); parent && TopFrame)
            parent->SetOffsetMax({parent->offsetMax().x, -TopFrame->rect().height});
        grid->InitPool();
        if (auto* scroll = grid->scrollRect.Get()) {
            engine::Ref<OneThemePanel> self(this);
            scroll->onValueChanged.AddListener([self](Vector2) {
                if (self) self->UpdateValueChange();
            });
        }
    }
    if (auto* inner = RTTitleInnerFrame.Get()) innerDefaultHeight = inner->rect().height;
}

// Takes over the list page's switch state and label colours so both pages look alike. With no hook
// or no list page, this page keeps its own.
void OneThemePanel::CopyListSwitch() {
    if (!ThemePageHooks::ListPage) return;
    const auto list = ThemePageHooks::ListPage();
    if (!list) return;
    if (auto* t = TextLock.Get()) t->SetColor(list->LockColor);
    if (auto* t = TextUnLock.Get()) t->SetColor(list->UnLockColor);
    if (auto* sw = SwitchButton.Get()) sw->SetStatus(list->On, true);
}

// The order matters: Init fixes the bar's height, the card's data fills the page, the start pose
// is copied from the card, and only then are the tweens built from those values. FillGrid comes
// last because it needs the cover height worked out here.
void OneThemePanel::ShowTheme(ThemeItem* themeItem, ThemeItemClickFrom themeItemClick) {
    const Parts parts = Moving();
    auto [frame, mask, title, inner, top, grid] = parts;
    // A page that cannot open destroys itself, so the caller is not left with a half-built page on
    // screen.
    if (!themeItem || !themeItem->Data || !parts.Complete()) {
        engine::Log::Error("OneThemePanel: nothing to open (no theme card or an incomplete page)");
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        return;
    }
    Init();
    themeItemClickFrom = ThemePageRules::KnownOrigin(themeItemClick);
    ThemeItem* big = ThemeScript.Get();
    if (big) big->InitData(themeItem->Data);
    gameObject()->SetActive(true);
    SrcThemeItem = themeItem;
    UpdateBuyRow();

    const float W = PageWidth(), H = PageHeight();
    auto* card = RectOf(themeItem);
    // The frame starts with the card's size and centre, so the page first appears exactly over the
    // card.
    frame->SetSizeDelta(card->rect().size());
    frame->SetPosition(WorldCentre(card));
    const float cardMask =
        themeItem->GraphMask ? themeItem->GraphMask->rect().height : mask->rect().height;
    mask->SetSizeDelta({mask->sizeDelta().x, cardMask});
    // The title hangs from the mask's lower edge, so it is offset by the mask's height here and in
    // the tweens of both directions.
    title->SetAnchoredPositionY(-cardMask);
    inner->SetSizeDelta(title->rect().size());

    // The page's own card fetches its cover anew; until it lands, the tapped card's is the same.
    engine::SpritePtr sprite;
    engine::Image* cover = big ? big->ThemeImage.Get() : nullptr;
    if (cover) sprite = cover->activeSprite();
    if (!sprite && themeItem->ThemeImage) {
        sprite = themeItem->ThemeImage->activeSprite();
        if (sprite && cover) {
            cover->SetSprite(sprite);
            cover->SetOverrideSprite(sprite);
            cover->gameObject()->SetActive(true);
        }
    }
    if (auto* copy = TopImage.Get()) {
        copy->SetSprite(sprite);
        copy->SetOverrideSprite(sprite);
        if (cover) RectOf(copy)->SetSizeDelta(RectOf(cover)->rect().size());
    }

    // Measures how far the frame has to travel, counting y from the page's centre. On a page 1920
    // high, a frame 400 high at y 100 would touch the top at 960 - 200 = 760, so the distance is
    // -660.
    openTime_ =
        ThemePageRules::MoveTime(frame->anchoredPosition().y - (H / 2 - frame->sizeDelta().y / 2),
                                 MoveSpeed, MinMoveTime, MaxMoveTime);
    const float M = ThemePageRules::CoverHeight(
        cardMask, OffsetMaskHeight,
        ThemePageRules::CoverPictureSize(sprite != nullptr,
                                         sprite ? sprite->boundsSize() : Vector2{}),
        W);
    // Kept for FillGrid, which leaves this much room above the first row.
    coverHeight_ = M;

    CopyListSwitch();

    // The flow row goes back to its waiting point; zero left and right offsets stretch it across
    // that parent while its vertical offsets are kept.
    if (auto* row = FlowTopRoot.Get(); row && UIFlowTopPoint) {
        row->gameObject()->SetParent(UIFlowTopPoint->gameObject());
        row->SetAnchoredPosition({0, 0});
        row->SetOffsetMin({0, row->offsetMin().y});
        row->SetOffsetMax({0, row->offsetMax().y});
    }
    const float topHeight = top->rect().height;
    auto* gridRt = RectOf(grid);
    gridRt->SetSizeDelta({W, H - topHeight});
    gridRt->SetAnchoredPosition({0, -H / 2});
    SetActive(TopImage ? TopImage->gameObject() : nullptr, false);
    // Blocks input while the page grows; Expanded lifts it again.
    SetActive(InputMaskPanel.Get(), true);
    flag_Observation = false;
    closing_ = false;
    SetActive(UIRoot.Get(), true);
    if (auto* back = BtnBack.Get()) {
        back->SetColor({1, 1, 1, 0});
        back->gameObject()->SetActive(true);
    }
    if (auto* text = TextTheme.Get()) {
        text->SetColor(engine::Color::white());
        auto* term = text->gameObject()->GetComponent<Localize>();
        if (!term) {
            term = AddTermText(text->gameObject());
        }
        term->SetTerm(themeItem->Data->NameID);
    }

    auto* slide = TopAnimation.Get();
    // From the list, the bar is already in place and its inner slide moves up by the bar's height.
    // From elsewhere, the slide starts at its end position and the whole bar comes in from above.
    if (themeItemClickFrom == ThemeItemClickFrom::ThemePanel) {
        if (slide) slide->SetAnchoredPosition({0, 0});
        top->SetAnchoredPosition({0, 0});
    } else {
        if (slide) slide->SetAnchoredPosition({0, -topHeight});
        top->SetAnchoredPosition({0, topHeight});
        // The grid rises from below the screen.
        if (auto* parent = gridRt->parent()) {
            const float scale = RectOf(this)->lossyScale().y;
            Vector2 local;
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                parent, {0, -H / 2 * scale}, nullptr, local);
            const engine::Rect r = parent->rect();
            // Turns a point in the parent's space into an anchored y by subtracting the height of
            // the anchor line. With a parent rect from -800 to 800 and an anchor at 1 the line is
            // at 800, so a local y of -900 becomes -1700.
            gridRt->SetAnchoredPositionY(local.y - (r.y + r.height * gridRt->anchorMin().y));
        }
        openTime_ += ThemePageRules::kOtherOriginExtra;
    }

    const float D = openTime_;
    const Ease io = Ease::InOutSine;
    auto sequence = engine::Sequence::Create();
    sequence->Append(tweens::AnchorPosY(frame, -topHeight, D)->SetEase(io));
    // The frame overshoots and then settles: on a 1080 by 1920 page it grows to 1170 by 2010, then
    // shrinks to 1120 by 1960 in the last quarter second.
    sequence->Join(tweens::SizeDelta(frame, {W + 90, H + 90}, D)->SetEase(io));
    sequence->Join(tweens::SizeDelta(mask, {mask->sizeDelta().x, M}, D)->SetEase(io));
    sequence->Join(tweens::AnchorPosY(title, -M, D)->SetEase(io));
    sequence->Join(tweens::AnchorPosY(gridRt, -20, D)->SetEase(io));
    sequence->Join(tweens::SizeDelta(inner, {W, 100}, D)->SetEase(io));
    if (auto* back = BtnBack.Get()) sequence->Join(tweens::Fade(back, 1, D)->SetEase(io));
    if (themeItemClickFrom == ThemeItemClickFrom::ThemePanel) {
        if (slide) sequence->Join(tweens::AnchorPosY(slide, -topHeight, D)->SetEase(io));
    } else {
        sequence->Join(tweens::AnchorPosY(top, 0, D)->SetEase(io));
    }
    sequence->Append(tweens::SizeDelta(frame, {W + 40, H + 40}, 0.25f)->SetEase(io));
    // The page can be destroyed during the tween, so the callback checks that it still exists.
    engine::Ref<OneThemePanel> self(this);
    sequence->AppendCallback([self] {
        if (self) self->Expanded();
    });

    FillGrid();
}

// Old entries are cleared first, so filling again does not add a second set of pictures. Without a
// card or its data the grid is left untouched.
void OneThemePanel::FillGrid() {
    auto* grid = GraphScroll.Get();
    ThemeItem* big = ThemeScript.Get();
    if (!grid || !big || !big->Data) return;
    grid->CleanData();
    // The first row starts below the cover: a cover height of 500 gives a padding of 610.
    grid->TopPadding = coverHeight_ + 110;
    grid->SetContextWidth(PageWidth());
    for (const ThemeGraph& graph : big->Data->ListGraph) grid->AddData(graph);
    grid->InitData();
    grid->SetScrollTop(0);
}

// Ends the opening. It measures the resting places that scrolling is judged against, so it has to
// run after the tweens have finished.
void OneThemePanel::Expanded() {
    auto* obs = ObservationPoint.Get();
    auto* wait = UIFlowTopPoint.Get();
    auto* row = FlowTopRoot.Get();
    if (obs && wait) {
        obs->SetSizeDelta(wait->rect().size());
        // The marker starts where the row waited, so the row does not jump.
        obs->SetPosition(WorldCentre(wait));
    }
    if (row && obs) {
        MoveUnder(row, obs);
        // This offset is reused under both markers; they get the same size, so the row sits alike
        // in each.
        flowTopPosiontInObservation = row->anchoredPosition();
    }
    if (auto* out = OutObservationPoint.Get(); out && obs && TopFrame) {
        out->SetSizeDelta(obs->sizeDelta());
        // Puts the pinned marker's centre half its height below the bar: a bar of 150 and a marker
        // of 80 give -190, so the marker's top edge meets the bar.
        out->SetAnchoredPosition({0, -(TopFrame->rect().height + obs->sizeDelta().y / 2)});
    }
    if (auto* frame = RTThemeFrame.Get()) {
        auto* grid = GraphScroll.Get();
        const float contentY = grid && grid->content ? grid->content->anchoredPosition().y : 0;
        // The content's offset is taken out, so adding it back later moves the frame with the
        // grid. A rest of -150 and a content y of 300 put the frame at 150.
        frameRestY_ = frame->anchoredPosition().y - contentY;
    }
    // Must be set before the call below, which returns at once while the flag is off.
    flag_Observation = true;
    SetActive(InputMaskPanel.Get(), false);
    UpdateValueChange();
}

// Called on each scroll change, and once by Expanded to match the starting position.
void OneThemePanel::UpdateValueChange() {
    if (!flag_Observation) return;
    auto* grid = GraphScroll.Get();
    if (auto* frame = RTThemeFrame.Get(); frame && grid && grid->content)
        frame->SetAnchoredPositionY(frameRestY_ + grid->content->anchoredPosition().y);
    auto* obs = ObservationPoint.Get();
    auto* out = OutObservationPoint.Get();
    auto* row = FlowTopRoot.Get();
    if (obs && out && row) {
        // The row is pinned once its scrolling marker reaches the fixed one and released when the
        // marker drops below it. Checking the current parent limits the move to the moment of
        // crossing.
        if (obs->position().y >= out->position().y) {
            if (row->parent() != out) {
                row->gameObject()->SetParent(out->gameObject());
                row->SetAnchoredPosition(flowTopPosiontInObservation);
            }
        } else if (row->parent() != obs) {
            row->gameObject()->SetParent(obs->gameObject());
            row->SetAnchoredPosition(flowTopPosiontInObservation);
        }
    }
    auto* copy = TopImage.Get();
    auto* bottom = TopFrameBottomPosint.Get();
    if (!copy || !obs || !bottom) return;
    if (obs->position().y >= bottom->position().y) {
        ThemeItem* big = ThemeScript.Get();
        engine::Image* cover = big ? big->ThemeImage.Get() : nullptr;
        const Vector2 size = cover ? RectOf(cover)->rect().size() : RectOf(copy)->sizeDelta();
        RectOf(copy)->SetSizeDelta(size);
        copy->gameObject()->SetActive(true);
        // The world distance is converted first, because the cover height it is compared with is
        // in canvas units.
        const float a = ThemePageRules::TitleCoverAlpha(
            CanvasUnits(obs->position().y - bottom->position().y), size.y);
        copy->SetAlpha(a);
        // The title fades out as the cover copy fades in: a copy at 0.3 leaves the title at 0.7.
        if (auto* text = TextTheme.Get()) text->SetColor({1, 1, 1, 1 - a});
    } else {
        copy->gameObject()->SetActive(false);
    }
}

// closing_ makes a second tap during the animation do nothing; ShowTheme clears it for the next
// opening.
void OneThemePanel::OnClickClosed() {
    if (closing_) return;
    closing_ = true;
    const Parts parts = Moving();
    auto [frame, mask, title, inner, top, grid] = parts;
    ThemeItem* card = SrcThemeItem.Get();
    // Switched off before anything moves, or a scroll event would pull the frame and the row away
    // from their tweens.
    flag_Observation = false;
    if (auto* row = FlowTopRoot.Get()) MoveUnder(row, UIFlowTopPoint.Get());
    SetActive(InputMaskPanel.Get(), true);
    // The Ref is empty once the card has been destroyed, so the page closes without an animation.
    if (!card || !parts.Complete()) {
        // The card went with its list: nothing to shrink back into.
        FinishClosing();
        return;
    }
    auto* cardRt = RectOf(card);
    const Vector3 cardAt = WorldCentre(cardRt);
    // Both time limits are 0.15 longer than on opening.
    const float D = ThemePageRules::MoveTime(CanvasUnits(cardAt.y - frame->position().y), MoveSpeed,
                                             MinMoveTime + 0.15f, MaxMoveTime + 0.15f);
    // Without a mask or title on the card, the page's present sizes serve as targets and those
    // parts do not change size.
    const float cardMask = card->GraphMask ? card->GraphMask->rect().height : mask->rect().height;
    const Vector2 cardTitle =
        card->RtTitleRoot ? card->RtTitleRoot->rect().size() : inner->rect().size();
    const float H = PageHeight();
    const float scale = RectOf(this)->lossyScale().y;
    const bool fromList = themeItemClickFrom == ThemeItemClickFrom::ThemePanel;
    // The grid leaves downwards, by a whole page height towards the list and by half of one
    // otherwise. With H 1920 and scale 0.5 that is 960 or 480 world units.
    const float gridY = RectOf(this)->position().y - (fromList ? H : H / 2) * scale;
    const float topHeight = top->rect().height;
    const Ease io = Ease::InOutSine;

    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(0.15f);
    // After a short pause the frame swells by 50 in each direction before it shrinks.
    sequence->Append(
        tweens::SizeDelta(frame, frame->sizeDelta() + Vector2{50, 50}, 0.15f)->SetEase(io));
    sequence->Append(tweens::SizeDelta(frame, cardRt->rect().size(), D)->SetEase(io));
    sequence->Join(WorldY(frame, cardAt.y, D)->SetEase(io));
    sequence->Join(tweens::SizeDelta(mask, {mask->sizeDelta().x, cardMask}, D)->SetEase(io));
    sequence->Join(tweens::AnchorPosY(title, -cardMask, D)->SetEase(io));
    sequence->Join(tweens::SizeDelta(inner, cardTitle, D)->SetEase(io));
    sequence->Join(WorldY(RectOf(grid), gridY, D)->SetEase(io));
    if (auto* row = FlowTopRoot.Get()) sequence->Join(tweens::AnchorPosY(row, 0, D));
    if (auto* back = BtnBack.Get()) sequence->Join(tweens::Fade(back, 0, D)->SetEase(io));
    if (fromList) {
        if (auto* slide = TopAnimation.Get())
            sequence->Join(tweens::AnchorPosY(slide, 0, D)->SetEase(io));
        // Scrolling may have faded the title, so it is brought back to full opacity on the way to
        // the list.
        if (auto* text = TextTheme.Get()) sequence->Join(tweens::Fade(text, 1, D));
    } else {
        sequence->Join(tweens::AnchorPosY(top, topHeight, D)->SetEase(io));
    }
    if (auto* copy = TopImage.Get(); copy && copy->gameObject()->activeSelf())
        sequence->Join(tweens::Fade(copy, 0, D));
    engine::Ref<OneThemePanel> self(this);
    sequence->AppendCallback([self] {
        if (self) self->FinishClosing();
    });
}

// Reached from the end of the closing tween, or directly when there is no card to return to.
void OneThemePanel::FinishClosing() {
    if (auto* back = BtnBack.Get()) back->gameObject()->SetActive(false);
    // A card that does not belong to the list served just as the start and end of the animation,
    // so it is hidden again.
    if (themeItemClickFrom != ThemeItemClickFrom::ThemePanel)
        if (auto* card = SrcThemeItem.Get()) card->gameObject()->SetActive(false);
    const bool rollOn = themeItemClickFrom != ThemeItemClickFrom::NoBack;
    engine::Ref<OneThemePanel> self(this);
    auto later = engine::Sequence::Create();
    later->AppendInterval(0.1f);
    // rollOn is captured by value because the page is destroyed before the event is sent. An
    // origin of NoBack sends no event, so the banner is not told to roll on.
    later->AppendCallback([self, rollOn] {
        if (!self) return;
        SetActive(self->UIRoot.Get(), false);
        self->gameObject()->SetActive(false);
        engine::Destroy(self->gameObject());
        if (rollOn)
            CWNotificationDelegateCenter::dispatchEvent(
                MsgEvent::Msg_ContinueBannerAutoRoll,
                Torvesk::Notification(nullptr, MsgEvent::Msg_ContinueBannerAutoRoll));
    });
}

// The tapped card's data comes first; if that card is gone, the page's own card supplies the
// theme. With no theme or no hook the tap does nothing.
void OneThemePanel::OnClickBuyTheme() {
    ThemeDataPtr theme = SrcThemeItem ? SrcThemeItem->Data : nullptr;
    if (!theme && ThemeScript) theme = ThemeScript->Data;
    if (theme && ThemePageHooks::ShowThemeBuy) ThemePageHooks::ShowThemeBuy(theme);
}

// A theme that is already unlocked, or no theme at all, hides the buy button. The price text
// changes only when there is a theme to read it from.
void OneThemePanel::UpdateBuyRow() {
    ThemeDataPtr theme = ThemeScript ? ThemeScript->Data : nullptr;
    const bool locked = theme && !DataManager::IsUnLockTheme(theme->ID);
    SetActive(BtnBuy.Get(), locked);
    if (auto* price = TextPrice.Get(); price && theme)
        price->SetText(std::to_string(theme->CostValue));
}
