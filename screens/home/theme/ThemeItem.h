#pragma once
// Stand-in for the theme card of the theme list, which brings the real one: the parts of a card
// that the theme page grows from and shrinks back into, and its fill for the page's own card.
#include "data/ThemeData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"
#include "framework/Localization.h"
#include "screens/home/HomePanels.h"

class ThemeItem : public CWScrollItem<ThemeDataPtr> {
  public:
    engine::Ref<engine::Image> ThemeImage;
    engine::Ref<engine::RectTransform> GraphMask, RtTitleRoot;
    engine::Ref<engine::Text> TextTitle;
    ThemeItemClickFrom EnumClickFrom = ThemeItemClickFrom::ThemePanel;

    void InitData(ThemeDataPtr data) override {
        Data = std::move(data);
        InitTheme(Data);
    }
    void InitTheme(const ThemeDataPtr& data) {
        if (!data) return;
        if (auto* title = TextTitle.Get()) {
            auto* term = title->gameObject()->GetComponent<Localize>();
            if (!term) term = title->gameObject()->AddComponent<Localize>();
            term->SetTerm(data->NameID);
        }
    }
    ThemeDataPtr GetData() const { return Data; }
};
