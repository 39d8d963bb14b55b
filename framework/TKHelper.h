#pragma once
// Helpers every subsystem calls: the app clock and its date conversions, shared routine waits,
// small maths and scene helpers, UI fades, texture copying and compositing, the rendering of a
// picture's vector layers into one texture, and the file cache of compressed images.
//
// The app clock counts whole seconds from L, the moment 1970-01-01 00:00 UTC read on the local
// clock with the offset in force in 1970: a value is (local reading - L), truncated toward zero.
// It equals Unix time while the current UTC offset equals the 1970 one, and differs by the
// difference of the offsets otherwise (daylight saving time, a zone that moved since 1970).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "framework/TKAssetBundleManager.h"
#include "framework/TKDateTime.h"

namespace engine {
class RectTransform;
}

// An image that a fade must not make more opaque than it was: SourceColor's alpha is the cap.
struct UProtectImage {
    engine::Ref<engine::Image> Target;
    engine::Color SourceColor;
};

using CallBackWithTexture2d = std::function<void(std::shared_ptr<engine::Texture2D>)>;

// A catalogue entry as SVGGraphToTexture2d needs it.
struct TKGraphEntry {
    std::string GraphID;
    bool OnServer = false;
};

// What the picture rendering needs from the content layer, which sits above this one and sets
// these when it starts. Unset hooks read as "no such picture".
struct TKGraphSource {
    std::function<std::optional<TKGraphEntry>(const std::string& id)> FindGraph;
    // Answers with the picture's layer bundle or none, at once or on a later frame. The bundle
    // is counted in TKAssetBundleManager; the one who asked releases it.
    std::function<void(const TKGraphEntry& entry, std::function<void(Torvesk::AssetBundle)>)>
        GetGraphData;
    // The no-connection panel.
    std::function<void()> CantGetNetWork;
};

class TKHelper {
  public:
    // --- App clock and dates. Values outside 32 bits saturate.
    static int GetDateTime();
    static int ConverDateTimeToSecond(const TKDateTime& date);
    static int ConvertDateTimeToLong(const TKDateTime& date) {
        return ConverDateTimeToSecond(date);
    }
    static TKDateTime ConvertLongToDateTime(std::int64_t seconds);
    static int ConvertDateTimeToMillSecond(const TKDateTime& date);
    // The local reading of L, with the zone's offset of 1970-01-01.
    static TKDateTime AppClockOrigin();

    // The date a date text stands for; the minimum date when it is empty or unreadable.
    static TKDateTime GetDateTime(std::string_view text);
    static bool IsSameDay(const TKDateTime& a, const TKDateTime& b);
    // Equal to the tick, despite the name.
    static bool IsDateTimeSameDay(const TKDateTime& a, const TKDateTime& b) { return a == b; }
    // Today as "dd-MM".
    static std::string GetDateString();
    // The short date text of a date text, or the text itself when it cannot be read.
    static std::string ConvertDateTimeToDate(std::string_view text);
    // fh == 1: "hh:mm:ss" (whole hours); else "mm:ss" with the minutes within the hour.
    // A negative count shows as zero.
    static std::string ConvertTime(int seconds, int fh);

    // --- Routine waits. Engine waits are plain values, so sharing them costs nothing per step.
    static engine::WaitAwaiter GetWaitForSeconds(float seconds) {
        return engine::WaitSeconds(seconds);
    }
    static engine::WaitAwaiter Second1() { return engine::WaitSeconds(1.0); }

    // --- Small maths.
    // r cut toward zero to v decimal places.
    static float FloatRound(float r, int v);
    static bool IsPowerOf2(int n) { return n > 0 && (n & (n - 1)) == 0; }
    // One channel of alpha blending on 0..255 values.
    static std::uint8_t ColorOverLayer(int fg, int alpha, int bg);
    // The colour moved by random offsets in HSV space: hue in [-h, h] (wrapped), saturation in
    // [-s, s] and value in [-v, v] (clamped); alpha 1. Draws hue, then saturation, then value.
    static engine::Color GetVariedColor(engine::Color base, float h, float s, float v);
    static engine::Color GetVariedColor(engine::Color base, float h, float s, float v,
                                        std::mt19937& random);
    static void RGBToHSV(engine::Color color, float& h, float& s, float& v);
    static engine::Color HSVToRGB(float h, float s, float v);

    // --- Scene and log helpers.
    // Logs the grid as one entry: each row's values without separators, a newline after each row.
    static void LogMatrix(const std::vector<std::vector<int>>& grid);
    // A direct child of that name, else a depth-first search through the children in order.
    static engine::GameObject* FindDeepChild(engine::GameObject* parent, std::string_view name);

    // --- UI helpers.
    // Fades the object's image and text to TargetAlpah over Time seconds after Delay seconds,
    // and with `tochild` its active children the same way. Objects named "-" are left out with
    // their children; a protected image is not faded above its own alpha, nor are its children.
    static void FadeColor(engine::GameObject* Target, float TargetAlpah, float Time, float Delay,
                          bool tochild, const std::vector<UProtectImage>& ListProtectImage = {});
    // Moves the pivot and the rect with it, so it stays where it is on screen.
    static void SetPivot(engine::RectTransform* target, float x, float y);
    // The pointer's screen position as a world point of the main camera, z = 0; the screen
    // position itself when there is no main camera.
    static engine::Vector3 GetMousePos();

    // --- Textures. Inputs may be none; so is the answer then. Pixel (0, 0) is the bottom left.
    // Same size, format and pixels, named "CopyTexture_Fixed".
    static engine::Texture2DPtr CopyTexture(const engine::Texture2D* source);
    // A readable copy drawn through a render target of the source's size; none without a
    // running renderer.
    static engine::Texture2DPtr CopyTextureWithRenderTexture(engine::Texture* source);
    static engine::Texture2DPtr DeCompress(engine::Texture* source) {
        return CopyTextureWithRenderTexture(source);
    }
    // The image with the logo drawn over its lower-left corner, as a new texture.
    static engine::Texture2DPtr AddLogo(const engine::Texture2D* image,
                                        const engine::Texture2D* logo);
    // Copies of both; the foreground's pixels that are neither transparent nor pure grey are
    // blended over the background's; the changed background copy.
    static engine::Texture2DPtr TextureOverLay(const engine::Texture2D* fg,
                                               const engine::Texture2D* bg);

    // Renders a picture's layers into one texture and calls back with it, or with none when
    // the picture, its bundle or a renderer is missing. Always calls back once, and always
    // releases the bundle it was given through TKAssetBundleManager.
    static void SVGGraphToTexture2d(const std::string& id, engine::MaterialPtr material,
                                    CallBackWithTexture2d callBack);
    static inline TKGraphSource GraphSource;
    // The render size: the bounds of asset "0" at 100 pixels a unit; nullopt without it.
    static std::optional<std::pair<int, int>> GraphRenderSize(engine::AssetBundle& bundle);
    // The bundle's layers "0", "1", ... up to the first missing one, each rendered at the size.
    static std::vector<engine::Texture2DPtr> GetSpriteFrom(engine::AssetBundle& bundle, int width,
                                                           int height,
                                                           const engine::Material* material);
    // Flattens layer textures over layer 0 into "FinalMergedTexture"; reads and drops each
    // layer as it goes (the list is left empty). None for an empty list or no layer 0.
    static engine::Texture2DPtr MergeAllTextures(std::vector<engine::Texture2DPtr>& layers);
    // Rewrites pure grey pixels (191, 191, 191, any alpha) from their neighbours in four
    // sweeps out from the centre; the same texture, applied.
    static engine::Texture2DPtr RepareTexture(const engine::Texture2DPtr& texture);
    // One vector sprite drawn into a new RGBA32 texture of that size with straight alpha; none
    // for a size of 0 or less or without a running renderer. Multisampling is not offered by
    // the render targets, so antiAliasing and expandEdges are accepted and ignored.
    static engine::Texture2DPtr TKRenderSpriteToTexture2D(const engine::Sprite* sprite, int width,
                                                          int height,
                                                          const engine::Material* material,
                                                          int antiAliasing = 1,
                                                          bool expandEdges = false);
    // A material for the named shader, else for the shader whose source is the resource at
    // resourcePath; none with an error line when neither exists.
    static engine::MaterialPtr TKCreateMaterialForShaderName(const std::string& shader,
                                                             const std::string& packagePath,
                                                             const std::string& resourcePath);

    // --- The compressed-image cache: "CompressImage" in the data folder, one file per picture
    // id. An id that is no valid file name is logged and refused: nothing is read or written.
    static std::filesystem::path CompressImageFolder();
    static bool IsExistCompressTexture(const std::string& id);
    static bool SaveCompressTexture(const std::vector<std::uint8_t>& bytes, const std::string& id);
    static std::optional<std::vector<std::uint8_t>> LoadCompressTexture(const std::string& id);
    static void DeleteCompressTexture(const std::string& id);
    // Nothing is compressed on the desktop.
    static std::optional<std::vector<std::uint8_t>> CompressTextureToByte(
        const engine::Texture2D*) {
        return std::nullopt;
    }
    // The start-up hook: calls `done` at once.
    static void ScanCompressTexture(const std::function<void()>& done,
                                    const std::function<void()>& started,
                                    const std::function<void(const std::string&)>& progress);
    // One snapshot "<id>c.png" of the data folder's top level a frame, then `done`.
    static engine::Routine Ie_ScanFromDirectory(std::function<void()> done,
                                                std::function<void(const std::string&)> progress);
    static void SaveTextureToCompressTexture(const std::string& id);
    // The snapshot size setting and the resize helper of the layers above; unset, snapshots
    // are taken as they are.
    static inline std::function<int()> TakePhotoSize;
    static inline std::function<void(engine::Texture2D&, int, int)> ReSetTextureSize;

    TKHelper() = delete;
};
