/*
 * Feeds term tables to the localisation package and picks fonts by its current language. Awake
 * reads the saved table and AddL2LanguageSourceData takes downloaded ones; both go through Queue
 * into pending_, which the Ie_Import routine empties from the front. A table added after Awake is
 * therefore imported after the saved one and replaces it. Start sets the package's language, which
 * LocalizeFont reads when a FontLocalize is first enabled.
 */
#include "framework/FontManager.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"

namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// Turns CSVstringPath into the full path that AddL2LanguageSourceData writes to, so it must run
// before a download is added. Having no saved file is normal and queues nothing.
void FontManager::Awake() {
    ShareInstance = this;
    CSVstringPath = (engine::Paths::Current().data / "i2").string();
    std::error_code ec;
    const bool exists = std::filesystem::exists(CSVstringPath, ec);
    engine::Log::Info("FontManager " + CSVstringPath + " exits:" + (exists ? "True" : "False"));
    if (!exists) return;
    auto text = engine::ReadFile(CSVstringPath);
    if (!text) {
        engine::Log::Error("FontManager: cannot read " + CSVstringPath);
        return;
    }
    Queue(std::move(*text), true);
}

void FontManager::Start() {
    LocalizationManager::SetCurrentLanguage(PackageLanguageOf(DeviceLanguage::Get()));
    engine::Log::Info("CurrentLanguage:" + LocalizationManager::CurrentLanguage() + " " +
                      LocalizationManager::CurrentLanguageCode());
}

// Cleared only while it still points here, so a manager that has since taken over stays
// registered.
void FontManager::OnDestroy() {
    if (ShareInstance == this) ShareInstance.Reset();
}

// Every language but the two named Chinese ones becomes English.
std::string FontManager::PackageLanguageOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified:
            return "Chinese (Simplified)";
        case SystemLanguage::ChineseTraditional:
            return "Chinese (Traditional)";
        default:
            return "English";
    }
}

bool FontManager::IsSameLanguge(SystemLanguage language, const std::string& packageLanguage) {
    // Exact and case-sensitive: the engine's "ChineseSimplified" is not the package's
    // "Chinese (Simplified)", so Chinese rows keep the default font, whose fallback draws Han.
    return Trim(SystemLanguageName(language)) == Trim(packageLanguage);
}

void FontManager::LocalizeFont(engine::Text* t) const {
    if (!t) return;
    const std::string& current = LocalizationManager::CurrentLanguage();
    for (auto& configure : ListConfigure) {
        // A group with a single row offers no choice and is skipped. In the others the first
        // matching row wins, and a match in a later group overrides an earlier one.
        if (configure.ListData.size() <= 1) continue;
        for (auto& data : configure.ListData)
            if (IsSameLanguge(data.lanaguage, current)) {
                t->SetFont(data.fontAsset);
                break;
            }
    }
}

bool FontManager::AddL2LanguageSourceData(const std::string& CSVstring) {
    std::string error;
    if (!ValidateTermsCsv(CSVstring, ',', &error)) {
        engine::Log::Error("AddL2LanguageSourceData: the terms do not parse (" + error +
                           "); keeping the current terms and " + CSVstringPath);
        return false;
    }
    Queue(CSVstring, false);
    // The new terms show now; an unsaved copy is no success, so the caller keeps its
    // version and downloads them again.
    if (!engine::WriteFileAtomic(CSVstringPath, CSVstring)) {
        engine::Log::Error("AddL2LanguageSourceData: could not write " + CSVstringPath);
        return false;
    }
    engine::Log::Info("Save " + CSVstringPath);
    return true;
}

void FontManager::Queue(std::string csv, bool fromFile) {
    pending_.push_back({std::move(csv), fromFile});
    // A routine stopped with its object leaves its jobs queued for the next one.
    if (importing_ && !routine_.IsDone()) return;
    // Set before the start, so that the reset at the end of Ie_Import is not overwritten.
    importing_ = true;
    routine_ = StartRoutine(Ie_Import());
    // A routine that could not start leaves the job queued, and the next Queue call tries again.
    if (!routine_.Valid()) importing_ = false;
}

engine::Routine FontManager::Ie_Import() {
    while (!pending_.empty()) {
        // The count restarts for each job, so three jobs with no source take about thirty seconds
        // to be dropped.
        for (int look = 0; LocalizationManager::Sources().empty() && look < 10; ++look)
            co_await engine::WaitSeconds(1);
        auto& sources = LocalizationManager::Sources();
        const Pending job = pending_.front();
        if (sources.empty()) {
            engine::Log::Warning("FontManager: no term source; terms not imported");
        } else {
            // Checked on every source before any changes, so a bad text leaves all of them.
            std::string error;
            if (!ValidateTermsCsv(job.csv, ',', &error)) {
                engine::Log::Error("FontManager: the terms do not parse (" + error +
                                   "); keeping the current terms");
                // Only the saved file is set aside; a downloaded text was already parsed before it
                // was queued.
                if (job.fromFile) {
                    const auto aside = engine::SetAside(CSVstringPath);
                    engine::Log::Error("FontManager: " + CSVstringPath + " kept aside as " +
                                       aside.string());
                }
            } else {
                for (auto& source : sources)
                    source->Import_CSV("", job.csv, LanguageSourceData::ImportMode::Replace, ',');
            }
        }
        // Removed only after the work, so a routine stopped while waiting leaves its job at the
        // front, and PendingImports counts the running one.
        pending_.pop_front();
        LocalizationManager::LocalizeAll();
    }
    importing_ = false;
}

// The Text must be on the object before FontLocalize is enabled, since that looks for it only
// once.
Localize* AddTermText(engine::GameObject* text) {
    text->AddComponent<FontLocalize>();
    return text->AddComponent<Localize>();
}

void FontLocalize::OnEnable() {
    if (flag) return;
    // Set before the lookups, so the single try is used up even when no Text or manager is found.
    flag = true;
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    if (auto* manager = FontManager::ShareInstance.Get()) manager->LocalizeFont(text);
}
