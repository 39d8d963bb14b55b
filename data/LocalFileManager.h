#pragma once
// Fill files "paint_<GraphID>.bin" in the data folder: a little-endian int32 count, then that
// many int32 region ids in fill order.
#include <filesystem>
#include <string>
#include <vector>

class LocalFileManager {
  public:
    // Empty for an id that cannot name a file.
    static std::filesystem::path GetPath(const std::string& graphID);
    // Writes atomically; an empty list writes nothing. False when the write failed.
    static bool SavePaintingProgress(const std::string& graphID, const std::vector<int>& blocks);
    static std::vector<int> LoadPaintingProgress(const std::string& graphID);
    static void DeletePaintingProgress(const std::string& graphID);
    static void DeleteAllPaintings();

    // The file's bytes for a list, and the list of a file's bytes.
    static std::string Encode(const std::vector<int>& blocks);
    static std::vector<int> Decode(const std::string& bytes, std::string* error = nullptr);
};
