#pragma once
// What both picture cells share: their parts, the thumbnail request and poll, the progress
// display and the tap that opens the picture (or plays its unlock video). The two cells differ
// in the few points their own classes override.
#include <string>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"

namespace graph_cell {

inline void SetActive(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
template <class C>
void SetActiveOf(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace graph_cell

template <class Base>
class GraphCell : public Base {
  public:
    engine::Ref<engine::GameObject> GraphImage;  // the picture holder, clipping its thumbnail
    engine::Ref<engine::RawImage> GraphImage512;
    engine::Ref<engine::GameObject> Wait;          // the spinner
    engine::Ref<engine::GameObject> LoadingImage;  // the spinner's image
    engine::Ref<engine::Image> NewImage;
    engine::Ref<engine::GameObject> NewText;
    engine::Ref<engine::Image> ADsImage, LockImage;
    engine::Ref<engine::GameObject> MonthRoot;
    engine::Ref<engine::Text> TextDaily;
    engine::Ref<engine::GameObject> ProgressRoot;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::Text> TextProgress;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 RawSpriteSize;
    bool flag_MonthDailyItem = false;
    std::string id;  // the picture whose thumbnail is awaited
    engine::RoutineHandle Cor;
    // The content layer gave up on the preview: the cell shows a plain placeholder and opens
    // the picture on a tap all the same.
    bool flag_PreviewFailed = false;

    virtual CGraphDataPtr Entry() const = 0;
    // Refreshes the cell (Msg_UpdateItem: progress, unlocks or the catalogue changed).
    virtual void Reflash() = 0;
    virtual void ShowData() = 0;
    virtual void OnClick() = 0;
    // Every 0.25 s in the grids, every frame in the other lists.
    virtual double PollInterval() const = 0;

    void StopPoll();
    // Names the cell, asks for the thumbnail and starts the poll (when none runs).
    void RequestThumbnail();
    // The square thumbnail of ShowData's last step.
    void ApplyThumbnailSide();
    // Opens the picture through the UI root with the thumbnail's geometry.
    void OpenPicture();
    // The rewarded video of an ad-locked picture; a paid one unlocks and opens it.
    void PlayUnlockVideo(const std::string& scene, const std::string& reward);
    // A tap while the thumbnail has neither arrived nor failed is not taken.
    bool Waiting() const;
    void StartSpinner();
    void StopSpinner();

  protected:
    // The cell's listener of Msg_UpdateItem, from its start to its end.
    void ListenForUpdates();
    void StopListening();
    engine::Routine UpdateGraphTexture();
    void ShowTexture(const engine::TexturePtr& texture);
    bool listening_ = false;
};
