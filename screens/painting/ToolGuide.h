#pragma once
// The tools are introduced one at a time: each guided tool button stays hidden until its
// situation arises (idle after a fill, a colour with many regions, a picture with many regions,
// enough opened pictures), then pops in with a highlight; tapping it completes its guide. The
// completed ids are stored; the toggle of the tool buttons shows once every guide is complete.
#include <functional>
#include <string>
#include <vector>

#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"

class ToolBtn;
class ToolGuide;

enum class EToolGuideTrigger {
    None = 0,
    Touch_TimeOut = 1,
    Color_Block_Sum = 2,
    Total_Block_Sum = 3,
    Pic_Click_Count = 4
};

struct DToolGuideSaveData {
    std::vector<std::string> ListData;
    bool IsCompleteGuide(const std::string& id) const;
    bool AddGuide(const std::string& id);
    void Clean() { ListData.clear(); }
};

class ToolGuideData {
  public:
    std::string ID;
    EToolGuideTrigger Trigger = EToolGuideTrigger::None;
    engine::Ref<ToolBtn> Tool;
    engine::Ref<engine::GameObject> GuideFrame;
    int Value = 0;
    bool StartCheck = true;
    bool Showing = false;  // popped in, not yet tapped

    void InitTool(bool flag);
    void ShowGuide(float delay);
    void CompleteGuide();
    bool IsMeetStartCondition() const;

  private:
    bool bound_ = false;
};

class ToolGuide : public engine::Behaviour {
  public:
    static inline engine::Ref<ToolGuide> ShareInstance;
    static inline const std::string Key = "ToolGuideKey";
    // The painting engine's region count of the open picture.
    static inline std::function<int()> BlockCount;

    engine::Ref<engine::GameObject> BtnSwitch;
    std::vector<ToolGuideData> ListData;
    DToolGuideSaveData GSaveData;
    bool Flag_Showing = false;
    engine::SequencePtr FinderSequence;
    engine::RoutineHandle Cor_FinderHelper;
    double FinderTimerStart = -1;  // when the hint's time-out last restarted

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    // Reads the stored progress; a value that is not the stored record is kept aside under
    // "ToolGuideKey.corrupt" and progress starts empty.
    void Load();
    void Save();
    bool IsCompleteGuide() const;
    bool IsCompleteGuide(const std::string& id) const { return GSaveData.IsCompleteGuide(id); }
    bool IsCompleteGuide(EToolGuideTrigger trigger) const;
    static bool IsCompleteGuideWithTool(E_AdsGetRewardType adsGetRewardType);
    ToolGuideData* GetToolGuideData(EToolGuideTrigger trigger);
    ToolGuideData* GetStartGraph_ToolGuideData();
    void FinderHelper();
    void StopFinderHelper();
    void ColorBlockHelper(int block);
    void SetCompleteGuide();
    void RecordCompelteGuideData(const ToolGuideData& guideData);
    void SetFlagShowing(bool f) { Flag_Showing = f; }
    bool GetFlagShowing() const { return Flag_Showing; }
    // Whether a guided button may show now (its guide complete or showing).
    bool MayShow(const ToolBtn* button) const;

  private:
    void ShowSwitch();
};
