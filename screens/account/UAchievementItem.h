#pragma once
// One row of the achievements page: title, level, the ladder of steps as dots, progress toward
// the next step, its token reward and the claim button, or the finished mark.
#include <string>
#include <vector>

#include "data/AchievementConfigure.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"
#include "framework/Localization.h"

class UAchievementItem : public CWScrollItem<AchievementConfigureDataPtr> {
  public:
    static constexpr float kHeight = 300;
    static constexpr int kDots = 10;
    // The row's template for the page's list.
    static inline const std::string kTemplate = "Prefabs/UI/Item/AchievementItem";

    engine::Ref<engine::Text> Text_Title, Text_Level, Text_Des, Text_Progress, TextReward,
        TextReward2;
    engine::Ref<Localize> Title_Localize, Des_Localize;
    engine::Ref<engine::Image> Icon, Bar;
    engine::Ref<engine::GameObject> BtnUnComplete, BtnReward, SucceedObject, DotParent;
    std::vector<engine::Ref<engine::Image>> ListDot;
    std::vector<engine::Ref<engine::GameObject>> ListLine;
    engine::Color CompleteColor{0.96f, 0.72f, 0.18f, 1}, UnCompleteColor{0.85f, 0.85f, 0.88f, 1};

    static UAchievementItem* Build(engine::GameObject* parent, float width);

    void OnEnable() override { Reflash(); }
    void InitData(AchievementConfigureDataPtr data) override;
    void Reflash();
    void OnClickGetReward();

  private:
    void MakeDots();
};
