#pragma once
// The tutorial's own screen and its picture list.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class GuidePanel : public engine::Behaviour {
  public:
    // The tutorial's pictures, by picture id.
    std::vector<std::string> ListGraph;
    // Starts painting a picture straight away (set by the UI root).
    static inline std::function<void(const std::string& GraphID)> PlayGraph;

    // The first tutorial picture, into painting.
    void PlayDefaultGraph();
    // The first entry of ListGraph equal to `id` (ordinal), or none.
    std::optional<std::string> GetCGraphData(const std::string& id) const;
};
