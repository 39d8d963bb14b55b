#pragma once
// Connects the app to the localisation package: sets the package's language from the device,
// keeps the last downloaded term table in the file "i2" of the data folder and imports it at
// every start, and picks a text font per language for texts that carry a FontLocalize.
//
// Term imports run one at a time in the order they arrive, each on a routine that waits up to
// ten seconds for the package to offer a term source.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/SystemLanguage.h"

namespace engine {
class Text;
}

struct FontData {
    SystemLanguage lanaguage = SystemLanguage::English;
    std::string fontAsset;  // a font name
};

struct FontConfigure {
    std::vector<FontData> ListData;
};

class FontManager : public engine::Behaviour {
  public:
    static inline engine::Ref<FontManager> ShareInstance;
    std::vector<FontConfigure> ListConfigure;
    std::string CSVstringPath = "i2";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Checks the text, queues its import and writes it whole to "i2" (atomically). False for a
    // text that does not parse (terms and file left as they were) or a failed write (the
    // terms still apply, the file stays as it was).
    bool AddL2LanguageSourceData(const std::string& CSVstring);
    void LocalizeFont(engine::Text* t) const;
    // The engine's name of a language equals the package's language name, both trimmed.
    static bool IsSameLanguge(SystemLanguage language, const std::string& packageLanguage);
    // The package's name of a device language.
    static std::string PackageLanguageOf(SystemLanguage language);

    // Imports queued or running.
    size_t PendingImports() const { return pending_.size(); }

  private:
    void Queue(std::string csv, bool fromFile);
    engine::Routine Ie_Import();

    struct Pending {
        std::string csv;
        bool fromFile;
    };
    std::deque<Pending> pending_;
    bool importing_ = false;
    engine::RoutineHandle routine_;
};

// On a text object: asks the FontManager for the font of the current language, once.
class FontLocalize : public engine::Behaviour {
  public:
    bool flag = false;
    void OnEnable() override;
};

class Localize;
namespace engine {
class GameObject;
}
// Makes a text object a term text: its term (set on the returned Localize) and the font of
// the current language.
Localize* AddTermText(engine::GameObject* text);
