// The compressed-image cache of TKHelper: "CompressImage" in the data folder, one file per
// picture id. Ids reach file names here, so each passes the id check before any file is touched.
#include <algorithm>
#include <system_error>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/TKHelper.h"

namespace fs = std::filesystem;

namespace {

// Ie_ScanFromDirectory cuts this off a file name to get the id and SaveTextureToCompressTexture
// puts it back: "12c.png" and "12".
constexpr std::string_view kSnapshotSuffix = "c.png";

bool CheckId(const std::string& id) {
    return engine::IdValidator::Check(id, "compressed image");
}

}  // namespace

fs::path TKHelper::CompressImageFolder() {
    return engine::Paths::Current().data / "CompressImage";
}

// Loading and deleting rely on this for their id check as well. The file calls report through `ec`
// instead of throwing, so a folder that cannot be read counts as no cached file.
bool TKHelper::IsExistCompressTexture(const std::string& id) {
    if (!CheckId(id)) return false;
    std::error_code ec;
    return fs::is_directory(CompressImageFolder(), ec) &&
           fs::is_regular_file(CompressImageFolder() / id, ec);
}

bool TKHelper::SaveCompressTexture(const std::vector<std::uint8_t>& bytes, const std::string& id) {
    if (!CheckId(id)) return false;
    const fs::path folder = CompressImageFolder();
    std::error_code ec;
    // An existing folder is no error, so this can run on every save and also restores a folder
    // deleted while the game runs.
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Error("SaveCompressTexture: cannot make " + folder.string() + ": " +
                           ec.message());
        return false;
    }
    const fs::path file = folder / id;
    if (!engine::WriteFileAtomic(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        engine::Log::Error("SaveCompressTexture: cannot write " + file.string());
        return false;
    }
    engine::Log::Info("SaveCompressTexture:" + file.string());
    return true;
}

std::optional<std::vector<std::uint8_t>> TKHelper::LoadCompressTexture(const std::string& id) {
    if (!IsExistCompressTexture(id)) return std::nullopt;
    auto text = engine::ReadFile(CompressImageFolder() / id);
    // The file can vanish or become unreadable after the existence check, so the read needs its
    // own test.
    if (!text) return std::nullopt;
    // Converting char by char keeps each byte's value even where char is signed: -1 becomes 255.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

void TKHelper::DeleteCompressTexture(const std::string& id) {
    if (!IsExistCompressTexture(id)) return;
    std::error_code ec;
    // A file that disappeared since the check leaves `ec` clear, so only a real failure to delete
    // is logged.
    fs::remove(CompressImageFolder() / id, ec);
    if (ec) engine::Log::Error("DeleteCompressTexture " + id + ": " + ec.message());
}

void TKHelper::ScanCompressTexture(const std::function<void()>& done,
                                   const std::function<void()>& /*started*/,
                                   const std::function<void(const std::string&)>& /*progress*/) {
    // Nothing to convert on the desktop: the cache is filled as pictures are fetched.
    if (done) engine::Guarded("ScanCompressTexture", done);
}

// The callbacks are taken by value because the routine outlives the call that starts it. The
// folder is listed in full before the first wait, so snapshots added during the scan are not
// picked up.
engine::Routine TKHelper::Ie_ScanFromDirectory(std::function<void()> done,
                                               std::function<void(const std::string&)> progress) {
    std::vector<std::string> ids;
    std::error_code ec;
    // The stepping form with `ec` is used because the plain increment throws. A listing that fails
    // midway ends the loop, and the ids found so far are still handled.
    for (fs::directory_iterator it(engine::Paths::Current().data, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // The strict size test leaves out a file named just "c.png", which would give an empty id.
        if (name.size() > kSnapshotSuffix.size() && name.ends_with(kSnapshotSuffix))
            ids.push_back(name.substr(0, name.size() - kSnapshotSuffix.size()));
    }
    // Directory order is unspecified, so sorting makes runs repeatable. Ids compare as text: "10"
    // comes before "2".
    std::sort(ids.begin(), ids.end());
    const size_t n = ids.size();
    for (size_t k = 0; k < n; ++k) {
        SaveTextureToCompressTexture(ids[k]);
        if (progress) progress(std::to_string(k + 1) + "/" + std::to_string(n));
        // The wait follows every snapshot, the last one included, so `done` comes a frame after
        // the final progress text. With no snapshots it is reached without a wait.
        co_await engine::NextFrame();
    }
    if (done) done();
}

void TKHelper::SaveTextureToCompressTexture(const std::string& id) {
    // An id that already has a cached file is skipped before the costly read and decode.
    if (!CheckId(id) || IsExistCompressTexture(id)) return;
    auto bytes =
        engine::ReadFile(engine::Paths::Current().data / (id + std::string(kSnapshotSuffix)));
    if (!bytes) return;
    // The 1x1 size is only a starting point: LoadImage replaces it with the picture's own, which
    // the size test below reads.
    engine::Texture2D snapshot(1, 1, engine::TextureFormat::RGBA32, id);
    if (!engine::ImageConversion::LoadImage(
            snapshot, std::vector<std::uint8_t>(bytes->begin(), bytes->end())))
        return;
    // Without the setting the size is 1024, which the next test treats as nothing to resize.
    // Snapshots of any other size than 1024 by 1024 are left alone whatever the setting says.
    const int size = TakePhotoSize ? TakePhotoSize() : 1024;
    if (snapshot.width() == 1024 && snapshot.height() == 1024 && size != 1024) {
        if (ReSetTextureSize) ReSetTextureSize(snapshot, size, size);
        engine::Log::Info("Resize " + id);
    }
    // Nothing is stored: the desktop keeps the snapshot as it is.
}
