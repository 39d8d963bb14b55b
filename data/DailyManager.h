#pragma once
// The two daily-gift tracks of the scene, read from the built-in tables when it starts.
#include <string>
#include <vector>

#include "data/DailyGiftData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DailyManager : public engine::Behaviour {
  public:
    static inline engine::Ref<DailyManager> ShareInstance;

    std::vector<DailyGiftData> ListOrdinary;
    std::vector<DailyGiftData> ListPremuim;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Refills the track from the table at path; a broken row ends the reading and stays in
    // the track (as far as it was read).
    void LoadConfigure(const std::string& path, std::vector<DailyGiftData>& ListData);
    void Dump() const;
};
