/*
 * Shows one shop pack and sells it. A purchase checks the balance, takes the tokens, reports the
 * tools to analytics and then passes the items to the tip, or credits them directly when no tip is
 * set. While a tip holds the pack, pending_ and the disabled button block another purchase until
 * the tip calls back into Settled.
 */
#include "screens/home/shop/UShopToolItem.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "framework/Localization.h"
#include "screens/home/shop/UShopPanel.h"
#include "services/TKAnalytics.h"

// Line breaks and tabs are removed rather than replaced, so a translation of "Hint\n" with 3 gives
// "Hint X3".
std::string ShopPackLabel(const std::string& name, int value) {
    std::string label = name + " X" + std::to_string(value);
    std::erase_if(label, [](char c) { return c == '\n' || c == '\t' || c == '\r'; });
    return label;
}

// Where the label has a Localize, its text is set afresh from the tool's name before the count is
// added, so a second call still gives "Hint X3" and not "Hint X3 X3". A missing translation falls
// back to the name itself.
void UShopToolItem::Reflash() {
    if (engine::Text* label = Text_Value.Get()) {
        if (Localize* term = label->gameObject()->GetComponent<Localize>()) {
            const std::string name = ToolTypeName(Tool);
            const auto translation = LocalizationManager::GetTranslation(name);
            if (!translation) engine::Log::Warning("UShopToolItem: no term " + name);
            // The label keeps its count: the term is read once, not re-applied over it.
            term->Term.clear();
            label->SetText(translation ? *translation : name);
        }
        label->SetText(ShopPackLabel(label->text(), Value));
    }
    if (engine::Text* price = Text_Price.Get()) price->SetText(std::to_string(Price));
}

void UShopToolItem::OnClickBuy() {
    // A second tap before the pack was handed over would charge twice for one tip.
    if (pending_) return;
    // A balance equal to the price is enough: 30 tokens buy a pack of 30 and leave 0.
    if (DataManager::GetToken() < Price) {
        engine::Log::Info("UShopToolItem: too few tokens for " + std::to_string(Price));
        if (ShowTip) ShowTip(TipType::NonEnoughDiamond, {});
        return;
    }
    const int before = DataManager::GetToken();
    DataManager::ChangeToken(-Price);
    engine::Log::Info("UShopToolItem: bought a pack for " + std::to_string(Price) + ", tokens " +
                      std::to_string(before) + " -> " + std::to_string(DataManager::GetToken()));
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance())
        for (const HolidayItems& entry : ListItems) {
            // A gift is reported once per tool in it; entries that map to no tool are left out.
            const ToolType tool = ToolOfItemsType(entry.ItemsType);
            if (tool != ToolType::None) analytics->EventToolBuy(tool, entry.Value);
        }
    // With no tip to wait for, pending_ stays false and the pack can be bought again at once.
    if (!ShowTip) {
        for (const HolidayItems& entry : ListItems) CreditHolidayItems(entry);
        return;
    }
    // Set before ShowTip is called, so a tip that settles during that call is not overruled
    // afterwards.
    pending_ = true;
    if (engine::Button* buy = BtnBuy.Get()) buy->SetInteractable(false);
    // The row may be destroyed while the tip is still open, so the callback tests the reference
    // first.
    engine::Ref<UShopToolItem> self(this);
    Hashtable table{{"ManyReward", ListItems}, {"OnSettled", std::function<void()>([self] {
                                                    if (self) self->Settled();
                                                })}};
    if (UShopPanel* shop = gameObject()->GetComponentInParent<UShopPanel>(); shop && shop->HUD)
        table["HUD"] = shop->HUD;
    ShowTip(TipType::ManyReward, table);
}

// Nothing else clears pending_, so the tip must call OnSettled however it ends; otherwise this
// pack stays unavailable.
void UShopToolItem::Settled() {
    pending_ = false;
    if (engine::Button* buy = BtnBuy.Get()) buy->SetInteractable(true);
}
