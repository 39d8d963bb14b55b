#pragma once
// The smaller settings panel of the painting screen: the vibration and automatic-next-colour
// switches, and the choice of the pattern drawn over unpainted areas.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "framework/Notification.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/USettingItem.h"

class UMskSetting : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> MskRender;
    engine::Ref<engine::GameObject> Nike;
    MskSetting _setting;

    void Awake() override;
    void OnDestroy() override;
    void ShowMsk(const MskSetting& setting);
    void OnClickMsk();
    void doEventReflashMsk(const Torvesk::Notification&);

  private:
    void ShowNike();
};

class UGameSetting : public engine::Behaviour {
  public:
    engine::Ref<USettingItem> ItemVibrate, ItemAutoColor;
    engine::Ref<engine::GameObject> MskParent;
    std::vector<engine::Ref<UMskSetting>> ListMskSetting;

    // The panel under `parent`, hidden until shown.
    static UGameSetting* Build(engine::GameObject* parent);

    // One cell per pattern of the table, made once.
    void MakeCells();
    void OnEnable() override;
    void OnClickShow();
    void OnClickClosed();

  private:
    UMskSetting* MakeCell(const MskSetting& setting, int index);
};
