#pragma once
// A cell of the my-works collection: the recycling list's item over a ConverItem, which draws
// the picture and opens its sheet.
#include "data/CGraphData.h"
#include "framework/CWScrollView.h"
#include "screens/home/ConverItem.h"

class CollectGraphItem : public CWScrollItem<CGraphDataPtr> {
  public:
    engine::Ref<ConverItem> Cover;
    void InitData(CGraphDataPtr data) override;
    void Hide(bool flag_Deactive) override;
    void Show() override;
};
