/*
 * Lays the palette's slots out along a scroll view and lends pooled buttons to those in view.
 * AddBtn only records a slot and registers it with the manager; OnValueChange, run on scrolling,
 * by ReflashBtnPos and by RemoveBtn, does the placing, so it must run after slots are added. A
 * slot record is free while its Group is null and a button is free while its object is inactive,
 * and both pools are kept across ResetBtn. Without the scroll view's content, no layout is done
 * and no button is made.
 */
#include "screens/painting/UBtnScroll.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/ColorRules.h"
#include "screens/painting/ColorButton.h"

using Calderwyn::CWSVGManager;

UBtnScroll* UBtnScroll::Build(engine::GameObject* parent, float height) {
    auto* rt = engine::RectOf(engine::CreateUIObject("Palette", parent));
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, 0});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    rt->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = rt->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 60;
    auto* content = engine::RectOf(engine::CreateUIObject("Content", rt->gameObject()));
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    auto* bar = rt->gameObject()->AddComponent<UBtnScroll>();
    ShareInstance = bar;
    bar->Scroll = scroll;
    // The button width leaves 80 units of the bar's height over: a bar 200 high asks for buttons
    // 120 wide.
    const float width = height - 80;
    bar->BtnTemplate = [width](engine::GameObject* p) { return ColorButton::Build(p, width); };
    engine::Ref<UBtnScroll> ref(bar);
    // The listener holds a Ref, not a bare pointer, so a scroll event that comes after the bar is
    // gone does nothing.
    scroll->onValueChanged.AddListener([ref](engine::Vector2) {
        if (ref) ref->OnValueChange();
    });
    return bar;
}

void UBtnScroll::Awake() {
    ShareInstance = this;
}

void UBtnScroll::OnDestroy() {
    if (ShareInstance.Get() == this) ShareInstance.Reset();
}

void UBtnScroll::Init(int Count) {
    // Only the first call counts. AddBtn passes 25, so a caller that wants another number of
    // buttons made up front must call Init before the first AddBtn.
    if (flag_init) return;
    flag_init = true;
    for (int i = 0; i < Count; ++i) SpawnBtn();
    // Every slot takes its width from the first button in the pool. If none could be made,
    // btnWidth stays 0.
    if (!ListBtn.empty())
        if (ColorButton* first = ListBtn.front().Get()) btnWidth = first->DefaultSize.x;
    btnHalfWidth = btnWidth / 2;
    viewLeft = 0;
    SetViewRight();
}

void UBtnScroll::SetViewRight() {
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    viewRight = (view ? view->rect().width : 0) + btnHalfWidth;
}

SlotPtr UBtnScroll::FindEmptyBtnData() {
    // Finding a record does not reserve it: it counts as free until the caller sets its Group, so
    // a second search before that returns the same one.
    for (const SlotPtr& slot : ListDataPool)
        if (!slot->Group) return slot;
    ListDataPool.push_back(std::make_shared<UBtnData>());
    return ListDataPool.back();
}

SlotPtr UBtnScroll::AddBtn(int number, SVGColorGroup* group) {
    Init(25);
    SlotPtr slot = FindEmptyBtnData();
    slot->Group = group;
    slot->DataWidth = btnWidth;
    slot->Number = number;
    ListBtnData.push_back(slot);
    // The manager gets the same shared record, not a copy, so what either side writes to the slot
    // is seen by both.
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get()) manager->AddBtn(slot);
    SetViewRight();
    return slot;
}

void UBtnScroll::SetScrollToLeft() {
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    // Movement is stopped first, or leftover scrolling speed could carry the content away from the
    // left end again.
    scroll->StopMovement();
    content->SetAnchoredPositionX(0);
}

void UBtnScroll::ReflashBtnPos() {
    // The bar shows its buttons at once, not only from the next scroll movement.
    OnValueChange();
}

void UBtnScroll::ResetBtn() {
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get()) manager->ListColorButton.clear();
    for (const auto& ref : ListBtn)
        if (ColorButton* button = ref.Get()) {
            // Buttons are cleared and hidden but stay in ListBtn, where FindEmptyBtn picks them up
            // for the next picture.
            button->ResetBtn();
            button->HideBtn();
        }
    for (const SlotPtr& slot : ListDataPool) slot->Reset();
    ListBtnData.clear();
    engine::ScrollRect* scroll = Scroll.Get();
    if (engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr)
        content->SetSizeDelta({0, content->sizeDelta().y});
    SetViewRight();
}

void UBtnScroll::RemoveBtn(SVGColorGroup* colorGroup) {
    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
    // With layer colours on, the same colour in two layers makes two slots, so the layer must
    // match as well; otherwise the colour alone names the slot.
    const bool perLayer = manager && manager->flag_LayerColor;
    auto same = [&](const SlotPtr& slot) {
        return slot->Group && Calderwyn::ColorEqual(slot->Group->c, colorGroup->c) &&
               (!perLayer || slot->Group->LayerID == colorGroup->LayerID);
    };
    auto it =
        colorGroup ? std::find_if(ListBtnData.begin(), ListBtnData.end(), same) : ListBtnData.end();
    if (it != ListBtnData.end()) {
        // The pointer is copied before the erase, which invalidates the iterator; it is still
        // needed to drop the slot from the manager's list and to reset it.
        SlotPtr slot = *it;
        ListBtnData.erase(it);
        if (manager) std::erase(manager->ListBtn, slot);
        // The record is free again for the next picture's slots.
        slot->Reset();
    }
    // The layout runs even when no slot matched, so a null colorGroup simply places the buttons
    // anew.
    OnValueChange();
}

void UBtnScroll::OnValueChange() {
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    CWSVGManager* manager = CWSVGManager::ShareInstance.Get();
    SVGColorGroup* current = manager ? manager->GetCurrentSVGColorGroup() : nullptr;
    float x = LeftPad;
    std::vector<SVGColorGroup*> finished;
    const float contentX = content->anchoredPosition().x;
    for (const SlotPtr& slot : ListBtnData) {
        if (!slot || !slot->Group) continue;
        // The position is the slot's centre. With a width of 120 and the default pad and spacing,
        // the first slot starts at 34 and centres on 94; the second starts at 198 and centres on
        // 258.
        slot->pos.x = x + slot->DataWidth / 2;
        // Slot edges are moved by the content's offset before the test. In the same example, at an
        // offset of -200 the first slot's right edge lies at -46, left of viewLeft, so it is out,
        // while the second ends at 118 and stays. The current colour's slot is never out.
        const bool out = slot->Group != current &&
                         (x + contentX > viewRight || x + slot->DataWidth + contentX < viewLeft);
        auto* button = static_cast<ColorButton*>(slot->btn.Get());
        if (out) {
            // A button in the middle of an animation keeps its slot even out of view; a later pass
            // takes it back once flag_Animation is off.
            if (button && !button->flag_Animation) {
                slot->SetBtn(nullptr);
                button->HideBtn();
            }
        } else {
            if (!button) {
                // A finished slot gets no new button and no width, so the slots after it close up.
                // One that still holds a button keeps its place until that button is taken away or
                // RemoveBtn is called for its group.
                if (slot->Complete()) {
                    finished.push_back(slot->Group);
                    continue;
                }
                button = FindEmptyBtn();
                if (!button) continue;
                slot->SetBtn(button);
                button->InitButton(slot->Number, slot->Group);
                button->SetChooseButton(current, true);
            }
            button->gameObject()->SetActive(true);
            button->SetAnchoredPosition(slot->pos);
        }
        x += slot->DataWidth + Spacing;
    }
    content->SetSizeDelta({x + RightPad, content->sizeDelta().y});
    // Removal waits until the loop is over, because RemoveBtn erases from ListBtnData, which the
    // loop walks. Each removal also runs this method again, with that slot gone.
    for (SVGColorGroup* group : finished) RemoveBtn(group);
}

// The button returned is still inactive and so still counts as free; the caller must activate it
// before asking for another, as OnValueChange does.
ColorButton* UBtnScroll::FindEmptyBtn() {
    for (const auto& ref : ListBtn)
        if (ColorButton* button = ref.Get(); button && !button->gameObject()->activeSelf())
            return button;
    return SpawnBtn();
}

ColorButton* UBtnScroll::SpawnBtn() {
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content || !BtnTemplate) return nullptr;
    ColorButton* button = BtnTemplate(content->gameObject());
    engine::GameObject* go = button->gameObject();
    go->SetAsFirstSibling();
    button->rt->SetLocalScale({1, 1, 1});
    button->rt->SetLocalPosition({0, 0, 0});
    ListBtn.emplace_back(button);
    if (engine::Text* number = button->TextNumber.Get()) {
        // The number becomes a sibling of its button, at the end of the content, while buttons go
        // to the front, so numbers are drawn over all buttons. It no longer follows the button
        // object when that is moved or hidden.
        number->gameObject()->SetParent(content->gameObject());
        number->gameObject()->SetAsLastSibling();
        number->rectTransform()->SetLocalPosition({0, 0, 0});
    }
    // A new button starts hidden, which puts it among the free ones until a slot takes it.
    button->HideBtn();
    return button;
}

ColorButton* UBtnScroll::ButtonOf(const SVGColorGroup* group) const {
    for (const SlotPtr& slot : ListBtnData)
        if (slot->Group == group) return static_cast<ColorButton*>(slot->btn.Get());
    return nullptr;
}

float UBtnScroll::ContentWidth() const {
    engine::ScrollRect* scroll = Scroll.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->sizeDelta().x : 0;
}
