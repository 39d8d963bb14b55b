#pragma once
// One tool pack of the shop: its label ("Hint X3"), its price in tokens, and the buy button,
// which charges the tokens and hands the pack to the reward tip; collecting or closing that
// tip credits the tools.
#include <functional>
#include <vector>

#include "data/ToolType.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/TipType.h"

class UShopToolItem : public engine::Behaviour {
  public:
    // UIManager.ShowTipPanel; unset, a bought pack is credited at once.
    static inline std::function<void(TipType, const Hashtable&)> ShowTip;

    int Value = 0;  // the pack size the label shows
    int Price = 0;  // tokens
    engine::Ref<engine::Text> Text_Value, Text_Price;
    engine::Ref<engine::Button> BtnBuy;
    ToolType Tool = ToolType::None;
    std::vector<HolidayItems> ListItems;

    void Start() override { Reflash(); }
    void Reflash();
    void OnClickBuy();
    // A bought pack that its tip has not handed over yet; buying again waits for it.
    bool Pending() const { return pending_; }

  private:
    void Settled();
    bool pending_ = false;
};

// "Hint X3": the label text followed by " X" and the count, without line breaks or tabs.
std::string ShopPackLabel(const std::string& name, int value);
