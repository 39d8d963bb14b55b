/*
 * Switches a tab button between two looks and keeps the matching state in select. Start applies
 * InitSelect, and later changes come through the click methods, with ShowLook doing the painting
 * for both states.
 */
#include "framework/ButtonSpine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void ButtonSpine::Start() {
    select = InitSelect;
    if (select)
        OnClickButton(true);
    else
        UnselectButton();
}

void ButtonSpine::ShowLook(const SpritePtr& sprite, Color color) {
    if (Btn) {
        if (auto* image = Btn->gameObject()->GetComponent<Image>()) {
            image->SetSprite(sprite);
            // An override sprite left from the previous look would hide the new one, so both are
            // replaced.
            image->SetOverrideSprite(sprite);
        }
    }
    if (Text_Name) Text_Name->SetColor(color);
}

void ButtonSpine::OnClickButton(bool force) {
    if (force) ShowLook(SelectSprite, SelectColor);
    if (select) {
        if (DoubleClickCallBack) DoubleClickCallBack();
        return;
    }
    ShowLook(SelectSprite, SelectColor);
    select = true;
}

void ButtonSpine::UnselectButton() {
    ShowLook(UnSelectSprite, UnSelectColor);
    select = false;
}

void ButtonSpine::SetClickButton(bool flag, bool force) {
    if (flag)
        OnClickButton(force);
    else
        UnselectButton();
}
