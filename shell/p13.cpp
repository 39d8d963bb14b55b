/*
 * Deletes a fixed set of small leftover files on the first start that has settings, and records
 * that in the settings.
 */
#include "shell/p13.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace fs = std::filesystem;

void p13::Start() {
    engine::Settings* settings = engine::Settings::Current();
    // Without settings there is no telling whether the clean-up already ran, so nothing is
    // deleted.
    if (!settings) {
        engine::Log::Error("p13: no stored settings");
        return;
    }
    if (settings->GetInt("p13") > 0) return;
    for (int i = 1; i <= 12; ++i) {
        // The number is padded to two digits: 7 gives "20002007s", 12 gives "20002012s".
        const fs::path path = engine::Paths::Current().data / fmt::format("200020{:02}s", i);
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) continue;
        const auto length = fs::file_size(path, ec);
        if (ec) continue;
        engine::Log::Info("Exits " + path.string() + " " + std::to_string(length));
        // Only small files go: 9999 bytes is deleted, 10000 is kept.
        if (length > 9999) continue;
        fs::remove(path, ec);
        if (!fs::exists(path, ec))
            engine::Log::Info("Delete " + path.string() + " succeed !!");
        else
            engine::Log::Warning("p13: cannot delete " + path.string());
    }
    settings->SetInt("p13", 1);
}
