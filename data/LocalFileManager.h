#pragma once
// Fill files "paint_<GraphID>.bin" in the data folder: a little-endian int32 count, then that
// many int32 region ids in fill order. A file of any other shape is damaged: it is set aside
// (".corrupt") when read, so that the next save never writes over it.
#include <filesystem>
#include <string>
#include <vector>

class LocalFileManager {
  public:
    // Empty for an id that cannot name a file.
    static std::filesystem::path GetPath(const std::string& graphID);
    // Writes atomically; an empty list writes nothing. False when the write failed.
    static bool SavePaintingProgress(const std::string& graphID, const std::vector<int>& blocks);
    // The ids read; `intact` is false when the file was damaged (it is then set aside and the
    // ids are those read before the damage).
    static std::vector<int> LoadPaintingProgress(const std::string& graphID,
                                                 bool* intact = nullptr);
    // The picture ids of the fill files in the data folder, the most recently written first.
    static std::vector<std::string> PaintingIDs();
    static void DeletePaintingProgress(const std::string& graphID);
    static void DeleteAllPaintings();

    // The first ten ids of a list, for a log line.
    static std::string Shown(const std::vector<int>& ids);

    // The file's bytes for a list, and the list of a file's bytes.
    static std::string Encode(const std::vector<int>& blocks);
    static std::vector<int> Decode(const std::string& bytes, std::string* error = nullptr);
};
