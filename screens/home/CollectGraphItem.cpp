/*
 * Passes the list's bind, show and deactivating hide on to the cover on the same object; without a
 * cover, the list item's own show and hide apply.
 */
#include "screens/home/CollectGraphItem.h"

void CollectGraphItem::InitData(CGraphDataPtr data) {
    CWScrollItem<CGraphDataPtr>::InitData(data);
    // Kept once found, so later binds of a recycled cell skip the search.
    if (!Cover) Cover = gameObject()->GetComponent<ConverItem>();
    if (auto* cover = Cover.Get()) cover->InitItem(Data);
}

void CollectGraphItem::Hide(bool flag_Deactive) {
    if (!gameObject() || gameObject()->IsDestroying()) return;
    if (auto* cover = Cover.Get(); cover && flag_Deactive) {
        cover->Hide();
        return;
    }
    CWScrollItem<CGraphDataPtr>::Hide(flag_Deactive);
}

void CollectGraphItem::Show() {
    if (auto* cover = Cover.Get())
        cover->Show();
    else
        CWScrollItem<CGraphDataPtr>::Show();
}
