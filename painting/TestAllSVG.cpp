/*
 * Steps through the catalogue by Index and opens the picture named in _id. GetTestSVGID hands out
 * an id and moves on; StartUpdateGraphTexture runs the waiting routine, whose handle in routine_
 * keeps a second one from starting.
 */
#include "painting/TestAllSVG.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

namespace {
const std::vector<CGraphDataPtr>& Catalogue() {
    // Returned by reference when there is no game data, so it has to outlive the call.
    static const std::vector<CGraphDataPtr> none;
    return DataManager::CData ? DataManager::CData->ListAllData : none;
}
}  // namespace

void TestAllSVG::Awake() {
    ShareInstance = this;
}

bool TestAllSVG::AutoColor() const {
    return Flag_Test && Index < static_cast<int>(Catalogue().size());
}

std::optional<std::string> TestAllSVG::GetTestSVGID() {
    const auto& list = Catalogue();
    if (Index < 0 || Index >= static_cast<int>(list.size())) return std::nullopt;
    // A null entry gives an empty id and still advances Index, so std::nullopt is left for an
    // index outside the list.
    std::string id = list[static_cast<size_t>(Index)] ? list[static_cast<size_t>(Index)]->GraphID
                                                      : std::string();
    engine::Log::Info("测试图片 " + id);
    ++Index;
    return id;
}

bool TestAllSVG::StartUpdateGraphTexture() {
    if (Waiting()) return false;
    routine_ = StartRoutine(UpdateGraphTexture());
    return routine_.Valid();
}

engine::Routine TestAllSVG::UpdateGraphTexture() {
    // Copied before the wait, so a later change of _id does not affect the picture being opened.
    const std::string id = _id;
    while (HasGraphTexture && !HasGraphTexture(id)) co_await engine::NextFrame();
    CGraphDataPtr entry;
    if (GetCGraphData)
        entry = GetCGraphData(id);
    else if (DataManager::CData)
        entry = DataManager::CData->Find(id);
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get())
        manager->PlayGraph(entry, nullptr, false);
    else
        engine::Log::Error("TestAllSVG: no painting controller for " + id);
    if (HideCoverAndGraphPanel) HideCoverAndGraphPanel();
    routine_ = {};
}

}  // namespace Calderwyn
