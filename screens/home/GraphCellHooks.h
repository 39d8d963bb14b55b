#pragma once
// What the picture cells ask of the layers above them: opening a picture, a rewarded video and
// the spinner. The UI root sets them; unset, a tap opens nothing and the spinner is only shown
// and hidden.
#include <functional>
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "services/CWAdsBase.h"

struct GraphCellHooks {
    // UIManager.ShowGraph: the entry, the picture's world position, its size, its texture and
    // the size of its mask.
    static inline std::function<void(const CGraphDataPtr&, engine::Vector2, engine::Vector2,
                                     engine::TexturePtr, engine::Vector2)>
        OpenGraph;
    // Unset: through the ads mediation when it exists.
    static inline std::function<void(IR_CALLBACK_RewardVideo, const std::string& scene,
                                     const std::string& reward)>
        RewardVideo;
    // The spinner of a cell: its object and its image, which may be drawn in another layer.
    static inline std::function<void(engine::GameObject*wait, engine::GameObject*image)> PlayWait,
        StopWait;

    static void Play(engine::GameObject* wait, engine::GameObject* image);
    static void Stop(engine::GameObject* wait, engine::GameObject* image);
    static void ShowRewardVideo(IR_CALLBACK_RewardVideo callback, const std::string& scene,
                                const std::string& reward);
};
