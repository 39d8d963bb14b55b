#include "screens/home/ConverItem.h"

void ConverItem::InitItem(const std::string& data, engine::Vector2 rawSize) {
    if (data.empty()) return;
    gameObject()->SetName(data);
    if (!rectTransform) rectTransform = gameObject();
    GraphID = data;
    RawSize = rawSize;
    Shown.reset();
}

void ConverItem::SetShown(bool on) {
    gameObject()->SetActive(on);
    if (auto* image = GraphImage.Get()) image->SetActive(on);
    if (auto* loading = LoadingImage.Get()) loading->SetActive(on);
}

void ConverItem::SetMonthDaily(int index) {
    MonthDay = index;
    IsMonthDaily = true;
    ShowPremium = ShowAds = ShowNew = false;
}

void ConverItem::GetSpriteToShow(engine::SpritePtr sprite, const std::string& graphId) {
    if (graphId == GraphID && sprite) Shown = std::move(sprite);
}
