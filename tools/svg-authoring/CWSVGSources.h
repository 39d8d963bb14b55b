#pragma once
// The splitter on an object of a tool scene: when it starts it splits the drawing at
// data folder + Path into one drawing per part (data folder + SavePath + i + ".svg") and
// previews the parts, loaded as sprites from LoadPath + i, as line layers under GraphRoot.
// The command-line svg-split runs the same split.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "painting/CWSVGIMAGE.h"

namespace Calderwyn {

class CWSVGSources : public engine::Behaviour {
  public:
    // Where the preview's sprites come from; by default a sprite file among the built-in
    // resources. Null when there is none (the layer then has no sprite).
    static inline std::function<engine::SpritePtr(const std::string&)> LoadSprite;

    std::string Path, SavePath, LoadPath;
    bool Flag_Write = true;
    bool Flag_show = true;
    // An existing part file is replaced only when this is set; the source never is.
    bool Flag_Force = false;
    // The template of a preview layer (it carries a CWSVGIMAGE); empty: a plain layer graphic.
    std::string LayerTemplate;
    engine::Ref<engine::GameObject> GraphRoot;

    std::string Head;
    std::vector<std::string> ListPath;
    std::vector<engine::Ref<CWSVGIMAGE>> listsvg;

    void Start() override;

    // Reads and splits, then writes and previews by the two flags. False, with a log line and
    // the previous parts kept, when the drawing cannot be read or the parts cannot be written.
    bool LoadXML(const std::string& filepath);
    int GetPathCount(const std::string& filePath);
    // All part files or none.
    bool WriteXML();
    bool WriteXMLFile(const std::string& fileName, const std::string& part);
    void ShowSVG();

  private:
    std::string DataPath(const std::string& relative) const;
    engine::Routine FillAllLater();
    std::string source_;
};

}  // namespace Calderwyn
