#pragma once
// The settings page, a page of the home screen above its bottom bar: its own top bar, the
// account row at the top of its list, the table's rows in groups, and an information block
// with the game's version and the player's id.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/account/SettingLayout.h"
#include "screens/account/USettingItem.h"
#include "screens/account/USignInItem.h"

class USettingPanel : public engine::Behaviour {
  public:
    static constexpr float kTopFrameHeight = 180;
    static constexpr float kInfoHeight = 220;

    engine::Ref<engine::RectTransform> TopFrameRt, ScrollRT, ItemParent, InfoRT;
    float SeperateOffset = 50;
    engine::Ref<USignInItem> SignInItem;
    engine::Ref<engine::Text> TextVersionTitle, TextVersionContext, TextUUDTile, TextUUDContext;
    std::vector<engine::Ref<USettingItem>> ListItem;
    SettingLayout Layout;  // as last built

    // The page under `parent` (stretched over it), built from SettingManager::ListData.
    static USettingPanel* Build(engine::GameObject* parent);

    void Start() override { Init(); }
    void Init();
    void AddItemData(USettingItem* item) { ListItem.emplace_back(item); }
    void ShowPanel();
    void OnClickClosed();
    void OnClickFollow();
    void OnClickFollowUS();
    void OnClickPrivacy();
    void OnClickTerms();

  private:
    bool built_ = false;
};
