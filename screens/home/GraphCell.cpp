/*
 * Carries a picture cell from request to tap. RequestThumbnail stores the picture's id and starts
 * a poll, the poll ends in ShowTexture with either the texture or a placeholder, and ShowTexture
 * stops the spinner and lets the concrete cell draw its data. The id field is shared state: the
 * poll reads it afresh on each turn. OpenPicture and PlayUnlockVideo hand over to the hooks, which
 * may be unset.
 */
#include "screens/home/GraphCell.h"

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/ThemeData.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/GraphCellRules.h"

namespace {

const engine::Color kPlaceholder{0.86f, 0.86f, 0.88f, 1};

}  // namespace

template <class Base>
void GraphCell<Base>::ListenForUpdates() {
    // The handler holds a Ref and tests it, so a message that arrives after the cell is gone does
    // nothing.
    engine::Ref<GraphCell> self(this);
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_UpdateItem, {this, "GraphCell", [self](const Torvesk::Notification&) {
                                       if (auto* cell = self.Get()) cell->Reflash();
                                   }});
    listening_ = true;
    if (!rectTransform) rectTransform = engine::RectOf(this);
}

template <class Base>
void GraphCell<Base>::StopListening() {
    if (!listening_) return;
    Torvesk::CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_UpdateItem,
        {this, "GraphCell", Torvesk::CWOnNotificationDelegate::Handler{}});
    listening_ = false;
}

// Clearing the handle matters as much as stopping the routine: RequestThumbnail takes an invalid
// handle to mean that no poll runs and starts a new one.
template <class Base>
void GraphCell<Base>::StopPoll() {
    if (Cor.Valid()) this->StopRoutine(Cor);
    Cor = {};
}

template <class Base>
void GraphCell<Base>::StartSpinner() {
    GraphCellHooks::Play(Wait.Get(), LoadingImage.Get());
}

template <class Base>
void GraphCell<Base>::StopSpinner() {
    GraphCellHooks::Stop(Wait.Get(), LoadingImage.Get());
}

template <class Base>
bool GraphCell<Base>::Waiting() const {
    auto* wait = Wait.Get();
    return wait && wait->activeSelf();
}

// Without an entry the cell keeps its former name and id. The id is set before the poll starts,
// and a poll still running is kept, since it looks up the new id on its next turn; this holds a
// cell to one poll. An inactive cell asks for the texture but starts no poll, so it needs another
// call once it is active.
template <class Base>
void GraphCell<Base>::RequestThumbnail() {
    CGraphDataPtr entry = Entry();
    if (!entry) return;
    this->gameObject()->SetName(entry->GraphID);
    id = entry->GraphID;
    flag_PreviewFailed = false;
    if (auto* content = TKGameManager::ShareInstance.Get())
        content->GetGraphTexture2d(id, "@512", true);
    if ((!Cor.Valid() || Cor.IsDone()) && this->gameObject()->activeInHierarchy())
        Cor = this->StartRoutine(UpdateGraphTexture());
}

// Both checks come before the wait, so a texture already in the list shows without losing an
// interval. The loop has no time limit: it ends on a texture, on a failed preview or through
// StopPoll.
template <class Base>
engine::Routine GraphCell<Base>::UpdateGraphTexture() {
    for (;;) {
        if (engine::TexturePtr texture = TKGameManager::GetTexture2DFromList(id)) {
            ShowTexture(texture);
            break;
        }
        if (TKGameManager::IsPreviewFailed(id)) {
            engine::Log::Warning("GraphCell: no preview for " + id + "; showing a placeholder");
            flag_PreviewFailed = true;
            ShowTexture(nullptr);
            break;
        }
        const double interval = PollInterval();
        if (interval > 0)
            co_await engine::WaitSeconds(interval);
        else
            co_await engine::NextFrame();
    }
}

// A null texture means the preview failed and tints the empty image grey. The spinner stops in
// both cases, and ShowData comes last so that the cell's own state is drawn over the finished
// picture.
template <class Base>
void GraphCell<Base>::ShowTexture(const engine::TexturePtr& texture) {
    if (!Entry()) return;
    if (auto* image = GraphImage.Get()) {
        image->SetActive(true);
        image->SetName(id);
    }
    if (auto* raw = GraphImage512.Get()) {
        raw->SetTexture(texture);
        raw->SetColor(texture ? engine::Color::white() : kPlaceholder);
    }
    StopSpinner();
    ShowData();
}

// Does nothing until ListenForUpdates or the owner has set rectTransform. The width is read from
// the laid-out rect, so a cell not yet laid out, with width 0, gets a side of 0.
template <class Base>
void GraphCell<Base>::ApplyThumbnailSide() {
    auto* raw = GraphImage512.Get();
    auto* cell = rectTransform.Get();
    if (!raw || !cell) return;
    const float side = GraphCellRules::ThumbnailSide(cell->rect().width, RawSpriteSize);
    engine::RectOf(raw)->SetSizeDelta({side, side});
}

template <class Base>
void GraphCell<Base>::OpenPicture() {
    CGraphDataPtr entry = Entry();
    if (!entry) return;
    if (!GraphCellHooks::OpenGraph) {
        engine::Log::Warning("GraphCell: nothing opens pictures yet");
        return;
    }
    auto* raw = GraphImage512.Get();
    auto* image = GraphImage.Get();
    const engine::Vector3 p = engine::RectOf(this)->position();
    const engine::Vector2 rawSize = raw ? engine::RectOf(raw)->sizeDelta() : engine::Vector2{};
    // The holder clips the thumbnail, so its rect is the visible size; without a holder the
    // thumbnail's own size stands in.
    const engine::Vector2 maskSize = image ? engine::RectOf(image)->rect().size() : rawSize;
    GraphCellHooks::OpenGraph(entry, {p.x, p.y}, rawSize, raw ? raw->texture() : nullptr, maskSize);
}

template <class Base>
void GraphCell<Base>::PlayUnlockVideo(const std::string& scene, const std::string& reward) {
    engine::Ref<GraphCell> self(this);
    GraphCellHooks::ShowRewardVideo(
        [self](bool success) {
            if (!success || !self) return;
            CGraphDataPtr entry = self->Entry();
            if (!entry) return;
            // A picture never painted may have no record yet, so one is created to hold the
            // unlock. It is saved before the picture opens, and so stays unlocked even when
            // OpenGraph is unset.
            GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false);
            if (!record) record = DataManager::CreateGraphData(entry->GraphID);
            record->AdsGet = true;
            DataManager::SaveGraphData();
            self->OpenPicture();
        },
        scene, reward);
}

// The member bodies live in this source file, so each base in use needs its line here; a cell on a
// new base would otherwise fail to link.
template class GraphCell<CWScrollItem<CGraphDataPtr>>;
template class GraphCell<engine::Behaviour>;
template class GraphCell<CWScrollItem<ThemeGraph>>;
