#include "screens/painting/GuidePanel.h"

#include "engine/log/Log.h"

void GuidePanel::PlayDefaultGraph() {
    if (ListGraph.empty()) {
        engine::Log::Error("GuidePanel: no tutorial picture");
        return;
    }
    if (PlayGraph) PlayGraph(ListGraph.front());
}

std::optional<std::string> GuidePanel::GetCGraphData(const std::string& id) const {
    for (auto& graph : ListGraph)
        if (graph == id) return graph;
    return std::nullopt;
}
