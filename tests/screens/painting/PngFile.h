#pragma once
// A PNG file read back into a texture, for checks on written snapshots.
#include <filesystem>
#include <memory>

#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"

inline std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& file) {
    auto bytes = engine::ReadFile(file);
    if (!bytes) return nullptr;
    auto tex = std::make_shared<engine::Texture2D>(1, 1);
    if (!engine::ImageConversion::LoadImage(
            *tex, std::vector<std::uint8_t>(bytes->begin(), bytes->end())))
        return nullptr;
    return tex;
}
