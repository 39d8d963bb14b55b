/*
 * Checks that assets packed by BundleWriter come back unchanged through AssetBundle, and that both
 * sides refuse bad data. PictureWriter supplies the shared good bundle, which tests write to a
 * file or to memory, load again and compare, or cut short to see it refused. Hand-made manifests
 * and payloads skip the writer and go into a zip directly, so that broken contents can reach the
 * reader. For a refusal by the reader, the tests look for both a null result and a logged reason,
 * since null alone does not tell one cause from another.
 */
#include <gtest/gtest.h>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/ZipArchive.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "tests/engine/bundle/BundleTestData.h"

using namespace engine;
using namespace bundle_test;

namespace {

// Compares floats exactly, without a tolerance, because a bundle has to keep the geometry as it
// was. The size check comes first so that b[i] stays in range.
bool SameVectors(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

// One bundle with all the asset types that the writer methods used here can add. The names and
// their order are repeated in WrittenBundleRoundTrips, and their number, 7, in
// LoadsFromThePackagedFolder, so a new asset here needs both changed.
BundleWriter PictureWriter() {
    BundleWriter w;
    auto source = MeshSprite();
    EXPECT_TRUE(w.AddTexture("bgtex", PngImage(512, 256)));
    // Added without a texture name, so this sprite must load with a null texture, unlike "bg",
    // which names "bgtex".
    EXPECT_TRUE(w.AddSprite("0", *source));
    EXPECT_TRUE(
        w.AddSprite("bg", *Sprite::Create("bg", nullptr, {0, 0, 512, 256}, {256, 128}), "bgtex"));
    EXPECT_TRUE(w.AddText("notes", "hello"));
    // The length is given because the data starts with a zero byte; built from a plain C string it
    // would be empty.
    EXPECT_TRUE(w.AddBytes("blob", std::string("\0\1\2", 3)));
    EXPECT_TRUE(w.AddFont("font", "TTFDATA"));
    EXPECT_TRUE(w.AddTexture("photo", JpegImage(640, 480)));
    return w;
}

}  // namespace

TEST(AssetBundle, WrittenBundleRoundTrips) {
    test::TempDir dir;
    auto file = dir.path() / "pic.bundle";
    ASSERT_TRUE(PictureWriter().WriteFile(file));

    auto bundle = AssetBundle::LoadFromFile(file);
    ASSERT_TRUE(bundle);
    // Names come back in the order they were added, not sorted: "bgtex" is before "0".
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"bgtex", "0", "bg", "notes", "blob", "font", "photo"}));

    auto source = MeshSprite();
    auto sprite = bundle->LoadSprite("0");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "0");
    EXPECT_EQ(sprite->rect(), source->rect());
    EXPECT_EQ(sprite->pivot().x, 100);
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_TRUE(SameVectors(sprite->vertices(), source->vertices()));
    EXPECT_TRUE(SameVectors(sprite->uv(), source->uv()));
    EXPECT_TRUE(SameVectors(sprite->uv2(), source->uv2()));
    EXPECT_EQ(sprite->colors(), source->colors());
    EXPECT_EQ(sprite->triangles(), source->triangles());
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(bundle->LoadSprite("0"), sprite) << "a second load shares the first";

    auto bg = bundle->LoadSprite("bg");
    ASSERT_TRUE(bg && bg->texture());
    // Compares pointers: the sprite and a direct load must share one texture object, not hold two
    // copies.
    EXPECT_EQ(bg->texture(), bundle->LoadTexture("bgtex"));
    EXPECT_EQ(bg->texture()->width(), 512);
    EXPECT_EQ(bg->texture()->height(), 256);
    // The JPEG comes back still encoded, with its original bytes, while a PNG loads as a Texture2D
    // with pixels, as the decoding test further down shows.
    auto photo = std::dynamic_pointer_cast<EncodedTexture>(bundle->LoadTexture("photo"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->encoding(), ImageFormat::Jpeg);
    EXPECT_EQ(photo->width(), 640);
    EXPECT_EQ(photo->height(), 480);
    EXPECT_EQ(photo->bytes(), JpegImage(640, 480));

    EXPECT_EQ(bundle->LoadText("notes")->text, "hello");
    EXPECT_EQ(bundle->LoadBytes("blob")->bytes, std::string("\0\1\2", 3));
    EXPECT_EQ(bundle->LoadAsset<const FontFile>("font")->bytes, "TTFDATA");

    // Unloading keeps what callers hold and refuses new loads.
    bundle->Unload();
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_EQ(sprite->triangles(), source->triangles());
    EXPECT_EQ(bg->texture()->width(), 512);
    LogCapture log;
    Log::SetEcho(false);
    // "0" was loaded and shared before the unload, so this also shows that an unloaded bundle does
    // not hand out an asset it gave earlier.
    EXPECT_EQ(bundle->LoadSprite("0"), nullptr);
    EXPECT_TRUE(log.Contains("unloaded"));
}

// Bounds travel with the sprite: a mesh sprite keeps the bounds it was written with (vertex
// placement and the picture's aspect read them), a sprite without its own keeps the rect's.
TEST(AssetBundle, SpritesKeepTheirBoundsThroughABundle) {
    auto framed = MeshSprite();
    // The centre comes first, then the full size, not half of it.
    ASSERT_TRUE(framed->SetBounds({0.25f, -0.1f}, {3, 1.5f}));
    auto plain = Sprite::Create("plain", nullptr, {0, 0, 64, 32}, {16, 8}, 32);
    // The triangle spans 16 by 16 inside a 64 by 32 rect, so bounds wrongly taken from the
    // vertices would have another shape than the rect's.
    ASSERT_TRUE(plain->OverrideGeometry({{0, 0}, {8, 16}, {16, 0}}, {0, 1, 2}));
    BundleWriter w;
    ASSERT_TRUE(w.AddSprite("framed", *framed));
    ASSERT_TRUE(w.AddSprite("plain", *plain));
    auto bytes = w.ToMemory();
    ASSERT_TRUE(bytes);
    auto bundle = AssetBundle::LoadFromMemory(*bytes, "bounds");
    ASSERT_TRUE(bundle);
    for (auto& source : {framed, plain}) {
        auto loaded = bundle->LoadSprite(source == framed ? "framed" : "plain");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->boundsCenter(), source->boundsCenter()) << source->name();
        EXPECT_EQ(loaded->boundsSize(), source->boundsSize()) << source->name();
    }
    // 64 / 32 = 2 wide and 32 / 32 = 1 high, at 32 pixels per unit.
    EXPECT_EQ(plain->boundsSize(), (Vector2{2, 1})) << "the rect's, not the triangle's";

    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(framed->SetBounds({0, 0}, {-1, 1}));
    EXPECT_EQ(framed->boundsSize(), (Vector2{3, 1.5f})) << "refused bounds are not taken";
    EXPECT_TRUE(log.Contains("bounds must be finite"));
}

TEST(AssetBundle, TexturesDecodeOnFirstLoadAndUndecodableOnesAreRefused) {
    BundleWriter w;
    ASSERT_TRUE(w.AddTexture("png", PngImage(3, 2)));
    // Its header gives a size of 4 x 4, which is enough to be added and to pass the bundle's load;
    // the failure comes only when the pixels are asked for.
    ASSERT_TRUE(w.AddTexture("headerOnly", PngHeader(4, 4)));
    ASSERT_TRUE(
        w.AddSprite("s", *Sprite::Create("s", nullptr, {0, 0, 4, 4}, {2, 2}), "headerOnly"));
    auto bytes = w.ToMemory();
    ASSERT_TRUE(bytes);
    auto bundle = AssetBundle::LoadFromMemory(*bytes, "tex");
    ASSERT_TRUE(bundle) << "the header is all a bundle checks when it loads";

    // A Texture2D, so the renderer can draw it.
    auto png = std::dynamic_pointer_cast<Texture2D>(bundle->LoadTexture("png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->height(), 2);
    EXPECT_EQ(png->GetPixels32(), Ramp(3, 2));

    LogCapture log;
    Log::SetEcho(false);
    EXPECT_EQ(bundle->LoadTexture("headerOnly"), nullptr);
    EXPECT_TRUE(log.Contains("texture \"headerOnly\": cannot decode"));
    EXPECT_EQ(bundle->LoadSprite("s"), nullptr) << "a sprite is not made without its texture";
}

TEST(AssetBundle, WrongTypeAndMissingNamesAreRefusedWithALogLine) {
    auto bytes = PictureWriter().ToMemory();
    ASSERT_TRUE(bytes);
    auto bundle = AssetBundle::LoadFromMemory(*bytes, "mem");
    ASSERT_TRUE(bundle);
    LogCapture log;
    Log::SetEcho(false);
    // The name exists but belongs to a sprite, so the log must give the type mismatch rather than
    // a missing asset.
    EXPECT_EQ(bundle->LoadTexture("0"), nullptr);
    EXPECT_TRUE(log.Contains("asset \"0\" is a sprite, not a texture"));
    EXPECT_EQ(bundle->LoadText("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("no asset \"nothing\""));
    EXPECT_EQ(bundle->TypeOf("font"), AssetType::Font);
}

TEST(AssetBundle, LoadsFromThePackagedFolder) {
    test::TempDir dir;
    Paths saved = Paths::Current();
    Paths paths = saved;
    paths.streamingAssets = dir.path();
    Paths::SetCurrent(paths);
    std::filesystem::create_directories(dir.path() / "android/svg");
    ASSERT_TRUE(PictureWriter().WriteFile(dir.path() / "android/svg/G1s"));
    auto bundle = AssetBundle::LoadFromStreamingAssets("android/svg/G1s");
    LogCapture log;
    Log::SetEcho(false);
    // A null result could also mean an absent file, so the log check below is what shows that the
    // path itself was refused.
    auto outside = AssetBundle::LoadFromStreamingAssets("../G1s");
    // The current paths are shared by the whole process. They are put back before the asserts
    // below, because a failing ASSERT_TRUE leaves the test at once and later tests would then look
    // in a deleted folder.
    Paths::SetCurrent(saved);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 7u);
    EXPECT_EQ(outside, nullptr);
    EXPECT_TRUE(log.Contains("not a path inside the packaged data"));
}

TEST(AssetBundle, DamagedBundlesAreRefusedWithALogLine) {
    // A zip keeps its directory at the end, so losing even the last byte damages it.
    auto good = PictureWriter().ToMemory();
    ASSERT_TRUE(good);
    LogCapture log;
    Log::SetEcho(false);

    // Cut at many points: never a bundle, never a crash, always a reason.
    for (size_t cut :
         {size_t(0), size_t(10), good->size() / 3, good->size() / 2, good->size() - 1}) {
        // Without this, the line logged for an earlier cut would satisfy the check for the next
        // one.
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(good->substr(0, cut), "cut"), nullptr) << cut;
        EXPECT_TRUE(log.Contains("AssetBundle cut refused:")) << cut;
    }

    test::TempDir dir;
    auto file = dir.path() / "short.bundle";
    ASSERT_TRUE(WriteFileAtomic(file, good->substr(0, good->size() - 20)));
    log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
    EXPECT_TRUE(log.Contains("refused"));
    log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(dir.path() / "absent"), nullptr);
    EXPECT_TRUE(log.Contains("cannot read the file"));
}

TEST(AssetBundle, BadManifestsAndPayloadsAreRefused) {
    struct Case {
        const char* what;
        std::string manifest;
        std::string payload;  // the file "a.bin"
        const char* expected;
    };
    std::string sprite = *EncodeSpritePayload(SpritePayload::FromSprite(*MeshSprite()));
    std::string badIndex = sprite;
    // Numbers are stored low byte first and the triangle indices come last, so the fourth byte
    // from the end is the low byte of the last index.
    badIndex[badIndex.size() - 4] = 9;  // last index → 9, past the six vertices
    // Bytes 56 to 59 become ff ff ff 7f, which read low byte first is 2147483647, far more
    // vertices than the payload could hold.
    std::string hugeCount = sprite;
    hugeCount[56] = '\xff';  // the vertex count's top byte
    hugeCount[57] = '\xff';
    hugeCount[58] = '\xff';
    hugeCount[59] = '\x7f';
    std::string negativeExtents = sprite;
    // The top byte of a float holds its sign: 1.0 is 3f800000, and changing 3f to bf gives -1.0.
    negativeExtents[47] = '\xbf';  // bounds extents x: 1.0 → -1.0
    auto asset = [](const char* type) {
        return std::string(R"({"assets":[{"name":"a","type":")") + type + R"(","file":"a.bin"}]})";
    };
    // Each case breaks one thing and expects part of the message for it. "missing file" names
    // b.bin while the zip holds a.bin; "duplicate" repeats the asset name, not the zip entry.
    const std::vector<Case> cases{
        {"not json", "{", "", "manifest.json is not an object"},
        {"no list", R"({"items":[]})", "", "\"assets\" list"},
        {"unknown type", asset("mesh"), "x", "unknown type \"mesh\""},
        {"missing file", R"({"assets":[{"name":"a","type":"text","file":"b.bin"}]})", "x",
         "missing file b.bin"},
        {"duplicate",
         R"({"assets":[{"name":"a","type":"text","file":"a.bin"},)"
         R"({"name":"a","type":"text","file":"a.bin"}]})",
         "x", "listed twice"},
        {"no name", R"({"assets":[{"type":"text","file":"a.bin"}]})", "x", "lacks a name"},
        {"truncated sprite", asset("sprite"), sprite.substr(0, sprite.size() - 3), "sprite"},
        {"trailing bytes", asset("sprite"), sprite + "zz", "trailing bytes"},
        {"index out of range", asset("sprite"), badIndex, "triangle index 9 out of range"},
        {"vertex count", asset("sprite"), hugeCount, "exceeds the payload"},
        {"negative bounds", asset("sprite"), negativeExtents, "negative extents"},
        {"bad tag", asset("sprite"), "XSPR" + sprite.substr(4), "no TSPR tag"},
        {"not an image", asset("texture"), "GIF89a", "not a PNG or JPEG"},
    };
    LogCapture log;
    Log::SetEcho(false);
    for (auto& c : cases) {
        std::string error;
        // The zip itself is sound, so a refusal must come from the manifest or the payload.
        auto zip = WriteZip({{"manifest.json", c.manifest}, {"a.bin", c.payload}}, error);
        ASSERT_TRUE(zip) << error;
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(*zip, c.what), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.expected))
            << c.what << ": " << (log.Lines().empty() ? "" : log.Lines().back());
    }
}

TEST(BundleWriter, RefusesWhatTheReaderWouldRefuse) {
    LogCapture log;
    Log::SetEcho(false);
    BundleWriter w;
    EXPECT_FALSE(w.AddText("../x", "t"));
    EXPECT_TRUE(w.AddText("x", "t"));
    EXPECT_FALSE(w.AddText("x", "again"));
    EXPECT_FALSE(w.AddTexture("img", "not an image"));
    SpritePayload bad;
    bad.vertices = {{0, 0}};
    bad.uv = {{0, 0}};
    // With a single vertex the only valid index is 0, so the 1 is out of range.
    bad.triangles = {0, 0, 1};
    EXPECT_FALSE(w.AddSprite("s", bad));
    // A texture name is not checked when the sprite is added, only when the bundle is built, so a
    // sprite may be added before its texture.
    EXPECT_TRUE(w.AddSprite("s2", *MeshSprite(), "missing"));
    EXPECT_FALSE(w.ToMemory());
    EXPECT_TRUE(log.Contains("refers to texture \"missing\""));
}
