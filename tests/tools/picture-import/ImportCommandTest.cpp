/*
 * Runs the picture importer on small SVG texts and checks its exit status, its printed text and
 * the files it leaves. Each test works in a temporary directory of its own, writes artwork there,
 * runs the import, and reads bundles, previews and the JSON entry back through the engine's
 * loaders. The failure tests compare the complete file list before and after, so a stray or
 * half-written file shows up. Exit status 0 means done, 1 an input or write that failed, and 2 a
 * command line that was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/EncodedTexture.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Files.h"
#include "tools/picture-import/ImportCommand.h"
#include "tools/picture-import/OutputFiles.h"

using namespace picture_import;
namespace fs = std::filesystem;

namespace {

constexpr const char* kArtwork = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect width="200" height="100" fill="#8fd3ff"/>
  <circle cx="60" cy="50" r="30" fill="gold" stroke="black" stroke-width="2"/>
  <path d="M120 80 L150 20 L180 80 Z" fill="#22aa88"/>
  <rect x="140" y="80" width="10" height="10" fill="#22aa88"/>
  <image href="photo.png"/>
</svg>)";

class ImportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("picture-import-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process may have had the same id and left its directory behind, and old files
        // would spoil the exact file lists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream closes before the path is returned, so the importer sees the whole text. Writing
    // the same name again replaces the earlier file, as the loops over cases do.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }
    // Both streams are emptied first, so out_ and err_ hold the text of the latest run only.
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunImport(args, out_, err_);
    }
    // Returns paths relative to the root and sorted, because directory iteration has no fixed
    // order. A root that does not exist gives an empty list, which is how a test sees that nothing
    // was written.
    std::vector<std::string> Files(const fs::path& root) const {
        std::vector<std::string> names;
        if (!fs::exists(root)) return names;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) names.push_back(fs::relative(e.path(), root).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

// Connected pieces of a layer: triangles joined through shared vertex indices, as the
// painting side builds its regions.
std::vector<int> Components(const engine::SpritePayload& s) {
    // The result gives each vertex the index of its piece's root, so the values need not be
    // consecutive: the triangles 0 1 2 and 3 4 5 give 0 0 0 3 3 3.
    std::vector<int> parent(s.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::function<int(int)> find = [&](int x) {
        return parent[x] == x ? x : parent[x] = find(parent[x]);
    };
    for (std::size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
        parent[find(s.triangles[i + 1])] = find(s.triangles[i]);
        parent[find(s.triangles[i + 2])] = find(s.triangles[i]);
    }
    std::vector<int> out(s.vertices.size());
    // Roots are read only after all triangles are joined, since a later triangle can still merge
    // two pieces.
    for (std::size_t v = 0; v < out.size(); ++v) out[v] = find(int(v));
    return out;
}

// The preview's PNG, read from the bundle archive as the game's loader would.
std::vector<std::uint8_t> ExtractPng(const std::string& zip) {
    auto bundle = engine::AssetBundle::LoadFromMemory(zip);
    for (auto& n : bundle->GetAllAssetNames())
        if (bundle->TypeOf(n) == engine::AssetType::Texture) {
            // The cast gives null for a texture that does not keep its encoded bytes, and the
            // search then goes on. If none keeps them, the result is empty.
            auto t = std::dynamic_pointer_cast<engine::EncodedTexture>(bundle->LoadTexture(n));
            if (t) return std::vector<std::uint8_t>(t->bytes().begin(), t->bytes().end());
        }
    return {};
}

}  // namespace

TEST_F(ImportCommand, WritesTheBundleAndEntry) {
    const auto svg = Write("art.svg", kArtwork);
    ASSERT_EQ(Run({svg.string(), "--id", "pic_1", "--out", (dir_ / "out").string(), "--category",
                   "animals", "--category", "flowers"}),
              0)
        << err_.str();
    // The text is cut just behind "colours, ", which is 9 characters long, so the triangle count
    // that follows is not pinned to a number.
    EXPECT_EQ(out_.str().substr(0, out_.str().find("colours, ") + 9),
              "pic_1: 3 regions (3 numbered), 3 colours, ");
    EXPECT_NE(out_.str().find("triangles, 2 layers (1 colour, 1 line)\n"), std::string::npos);
    EXPECT_NE(err_.str().find("skipped <image> on line 6: images are not imported"),
              std::string::npos);
    // This is the complete list: two previews, the layer bundle with an "s" added to the id, and
    // the entry. An extra file would fail it as well.
    EXPECT_EQ(Files(dir_ / "out"),
              (std::vector<std::string>{"android/svg/sprite/pic_1", "android/svg/sprite/pic_1@512",
                                        "android/svg/svg/pic_1s", "pic_1.json"}));

    // The previews show the finished picture, letterboxed on white: the sky above the middle
    // and the gold disc at its place.
    for (auto [name, size] : {std::pair<std::string, int>{"pic_1@512", 512}, {"pic_1", 1024}}) {
        auto preview = engine::AssetBundle::LoadFromFile(PreviewPath(dir_ / "out", name));
        ASSERT_TRUE(preview) << name;
        ASSERT_EQ(preview->GetAllAssetNames().front(), name);
        auto sprite = preview->LoadSprite(name);
        ASSERT_TRUE(sprite && sprite->texture()) << name;
        auto bytes = engine::ReadFile(PreviewPath(dir_ / "out", name));
        auto decoded = engine::ImageConversion::Decode(ExtractPng(*bytes));
        ASSERT_TRUE(decoded) << name;
        ASSERT_EQ(decoded->width, size);
        // Takes fractions of the picture, so the same three points serve both sizes: x = 0.3 is
        // column 153 at 512 and column 307 at 1024.
        auto at = [&](double x, double y) {
            return decoded->pixels[std::size_t(y * size) * size + std::size_t(x * size)];
        };
        // The 200 x 100 artwork fills the square from y = 0.25 to 0.75, so y = 0.05 is in the
        // white band. The disc's centre at 60, 50 comes to 60 / 200 = 0.3 and 0.25 + 50 / 200 =
        // 0.5, and the third point is sky near the left edge.
        EXPECT_TRUE(at(0.5, 0.05) == (engine::Color32{255, 255, 255, 255})) << name;
        EXPECT_TRUE(at(0.3, 0.5) == (engine::Color32{255, 215, 0, 255})) << name;
        EXPECT_TRUE(at(0.05, 0.3) == (engine::Color32{0x8f, 0xd3, 0xff, 255})) << name;
    }

    auto bundle = engine::AssetBundle::LoadFromFile(BundlePath(dir_ / "out", "pic_1"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"0", "l0"}));
    auto text = engine::ReadFile(fs::path(dir_ / "out" / "android/svg/svg/pic_1s"));
    ASSERT_TRUE(text);
    auto layer = bundle->LoadSprite("0");
    ASSERT_TRUE(layer);
    engine::SpritePayload s = engine::SpritePayload::FromSprite(*layer);
    // Every layer spans the picture: 2048 x 1024 pixels around the centre.
    EXPECT_FLOAT_EQ(s.boundsExtents.x, 10.24f);
    // Half of 1024 pixels is 512, or 5.12 units at 100 pixels a unit.
    EXPECT_FLOAT_EQ(s.boundsExtents.y, 5.12f);
    ASSERT_EQ(s.colors.size(), s.vertices.size());
    // Each connected piece is one colour, and each region is one piece: the sky with its two
    // holes, the disc, and the green triangle with the square that touches its base.
    const auto comp = Components(s);
    // Keyed by root vertex, so its size is the number of pieces in the layer.
    std::map<int, engine::Color32> colourOf;
    for (std::size_t v = 0; v < comp.size(); ++v) {
        auto [it, added] = colourOf.emplace(comp[v], s.colors[v]);
        EXPECT_TRUE(it->second == s.colors[v]) << "a piece with two colours";
    }
    EXPECT_EQ(colourOf.size(), 3u);
    for (auto& c : s.colors) {
        EXPECT_FALSE(c.r == 191 && c.g == 191 && c.b == 191);  // the sky covers the canvas
        EXPECT_EQ(c.a, 255);
    }

    auto entry = engine::ParseJson(*engine::ReadFile(EntryPath(dir_ / "out", "pic_1")));
    ASSERT_TRUE(entry);
    EXPECT_EQ((*entry)["GraphID"], "pic_1");
    EXPECT_EQ((*entry)["location"], 1);
    EXPECT_EQ((*entry)["blockCount"], 3);
    // The category names from the command line are stored as numbers in the entry.
    EXPECT_EQ((*entry)["ListCategory"], engine::Json::parse("[1, 6]"));
    // The longer side of the view box becomes 2048, here a factor of 2048 / 200 = 10.24, and the
    // height follows with 100 * 10.24 = 1024.
    EXPECT_EQ((*entry)["SvgWidth"], 2048.0);
    EXPECT_EQ((*entry)["SvgHeight"], 1024.0);
}

TEST_F(ImportCommand, TheUncoveredCanvasIsOneInvisibleGreyPiece) {
    const auto svg =
        Write("art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <circle cx="50" cy="50" r="20" fill="red"/></svg>)");
    // With --entry the JSON goes to the given path instead of its usual place, and the folder for
    // it does not exist beforehand.
    ASSERT_EQ(Run({svg.string(), "--id", "g", "--out", (dir_ / "out").string(), "--entry",
                   (dir_ / "entries" / "g.json").string()}),
              0);
    EXPECT_TRUE(fs::exists(dir_ / "entries" / "g.json"));
    EXPECT_FALSE(fs::exists(EntryPath(dir_ / "out", "g")));
    // The grey piece is in the layer but is counted neither as a region nor as a colour.
    EXPECT_NE(out_.str().find("g: 1 regions (1 numbered), 1 colours"), std::string::npos);
    // The preview shows white where the grey lies.
    auto decoded = engine::ImageConversion::Decode(
        ExtractPng(*engine::ReadFile(PreviewPath(dir_ / "out", "g@512"))));
    ASSERT_TRUE(decoded);
    // Pixel 10, 10 is in the corner, well outside the disc, and 256, 256 is the disc's centre.
    EXPECT_TRUE(decoded->pixels[10 * 512 + 10] == (engine::Color32{255, 255, 255, 255}));
    EXPECT_TRUE(decoded->pixels[256 * 512 + 256] == (engine::Color32{255, 0, 0, 255}));
    auto bundle = engine::AssetBundle::LoadFromFile(BundlePath(dir_ / "out", "g"));
    ASSERT_TRUE(bundle);
    auto s = engine::SpritePayload::FromSprite(*bundle->LoadSprite("0"));
    const auto comp = Components(s);
    std::map<int, engine::Color32> pieces;
    float minX = 1e9, maxX = -1e9;
    for (std::size_t v = 0; v < comp.size(); ++v) {
        pieces.emplace(comp[v], s.colors[v]);
        minX = std::min(minX, s.vertices[v].x), maxX = std::max(maxX, s.vertices[v].x);
    }
    // One piece is the disc and the other the grey around it.
    ASSERT_EQ(pieces.size(), 2u);
    // The map is ordered by root index, so begin() is the piece with the lowest root vertex, and
    // that must be the grey one.
    EXPECT_EQ(pieces.begin()->second, (engine::Color32{191, 191, 191, 255}));  // first, under
    // The disc alone would reach only 20 * 20.48 = 409.6 pixels, or 4.096 units, from the centre.
    // The full 10.24 shows that the grey runs to the canvas edge.
    EXPECT_FLOAT_EQ(minX, -10.24f);
    EXPECT_FLOAT_EQ(maxX, 10.24f);
}

TEST_F(ImportCommand, SameArtworkSameBytes) {
    const auto svg = Write("art.svg", kArtwork);
    // Both runs use the same id and differ only in the output directory, so neither that path nor
    // anything else that varies from run to run may end up in the files.
    ASSERT_EQ(Run({svg.string(), "--id", "a", "--out", (dir_ / "one").string()}), 0);
    ASSERT_EQ(Run({svg.string(), "--id", "a", "--out", (dir_ / "two").string()}), 0);
    for (auto& f : Files(dir_ / "one"))
        EXPECT_EQ(engine::ReadFile(dir_ / "one" / f), engine::ReadFile(dir_ / "two" / f)) << f;
}

TEST_F(ImportCommand, FailuresNameTheReasonAndLeaveThePreviousPicture) {
    const auto good = Write("good.svg", kArtwork);
    const fs::path out = dir_ / "out";
    ASSERT_EQ(Run({good.string(), "--id", "p", "--out", out.string()}), 0);
    // The bytes of the first import are the yardstick: each refused run below uses the same id and
    // must leave them untouched.
    const auto before = engine::ReadFile(BundlePath(out, "p"));
    const std::vector<std::string> kWritten = {"android/svg/sprite/p", "android/svg/sprite/p@512",
                                               "android/svg/svg/ps", "p.json"};
    // At 100 x 100 this does not match the good artwork's 200 x 100, which is what the background
    // case needs.
    const auto square = Write("square.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                              "<rect width='100' height='100' fill='navy'/></svg>");
    // Each case spoils either the artwork or the options. Bad artwork and a background that does
    // not fit expect status 1, a bad option or value status 2.
    struct Case {
        std::string artwork;  // empty: the good one
        std::vector<std::string> extra;
        int status;
        std::string message;
    } cases[] = {
        {"<svg><rect></svg>", {}, 1, "not an XML document"},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><path id='leaf' "
         "d='M0 0 L5'/></svg>",
         {},
         1,
         "<path id=\"leaf\">: path data at character"},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><path d='M0 0h5' "
         "stroke='black'/></svg>",
         {},
         1,
         "no region to paint"},
        // Nothing drawn at all.
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><image href='x.png'/></svg>",
         {},
         1,
         "no region to paint"},
        {"", {"--category", "dragons"}, 2, "unknown category \"dragons\""},
        {"", {"--max-colours", "0"}, 2, "--max-colours"},
        {"", {"--bogus"}, 2, "unknown option --bogus"},
        {"", {"--background", square.string()}, 1, "is not the artwork's size"},
    };
    for (auto& c : cases) {
        // Option cases run with the good artwork, so the option is the only thing that can be
        // refused.
        const auto svg = c.artwork.empty() ? good : Write("bad.svg", c.artwork);
        std::vector<std::string> args{svg.string(), "--id", "p", "--out", out.string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(Run(args), c.status) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_EQ(engine::ReadFile(BundlePath(out, "p")), before) << c.message;
        // Comparing all file names also catches staged files that a refused run might leave.
        EXPECT_EQ(Files(out), kWritten);
    }
    // The id becomes part of file names, so one with a slash, a leading dot or a space is refused
    // as a bad argument.
    for (const char* id : {"../up", ".hidden", "a/b", "x y"}) {
        EXPECT_EQ(Run({good.string(), "--id", id, "--out", out.string()}), 2) << id;
        EXPECT_NE(err_.str().find("not a valid picture id"), std::string::npos) << id;
    }
    // A file that is not there is a failed input, status 1, and not a wrong command line.
    EXPECT_EQ(Run({(dir_ / "missing.svg").string(), "--id", "q", "--out", out.string()}), 1);
    EXPECT_NE(err_.str().find("cannot read"), std::string::npos);
    // A write that fails halfway leaves neither file behind.
    engine::SetAtomicWriteFaultForTests(
        [](const fs::path& p) { return p.filename().string().find(".json") != std::string::npos; });
    // The fault strikes only paths that contain ".json", so the entry fails while the bundle's own
    // write is let through. The new id r must still leave no file at all.
    EXPECT_EQ(Run({good.string(), "--id", "r", "--out", out.string()}), 1);
    // The fault is set globally, so it is taken away here before it can reach later tests.
    engine::SetAtomicWriteFaultForTests(nullptr);
    EXPECT_NE(err_.str().find("cannot write"), std::string::npos);
    EXPECT_EQ(Files(out), kWritten);
}

// A background picture rides in the layer bundle as the sprite "bg", textured, over the square
// the previews letterbox the artwork into; the layers stay as they were.
TEST_F(ImportCommand, ABackgroundPictureGoesIntoTheLayerBundle) {
    const auto svg = Write("art.svg", kArtwork);
    const auto sky = Write("sky.svg",
                           "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
                           "<rect width='200' height='100' fill='navy'/>"
                           "<circle cx='20' cy='20' r='10' fill='white'/></svg>");
    // Both runs use the same id in separate directories, so the background is the only difference
    // between the two bundles.
    ASSERT_EQ(Run({svg.string(), "--id", "plain", "--out", (dir_ / "plain").string()}), 0);
    ASSERT_EQ(Run({svg.string(), "--id", "plain", "--out", (dir_ / "bg").string(), "--background",
                   sky.string()}),
              0)
        << err_.str();
    auto plain = engine::AssetBundle::LoadFromFile(BundlePath(dir_ / "plain", "plain"));
    auto withBg = engine::AssetBundle::LoadFromFile(BundlePath(dir_ / "bg", "plain"));
    ASSERT_TRUE(plain && withBg);
    auto names = withBg->GetAllAssetNames();
    ASSERT_GE(names.size(), 2u);
    // "bg" would sort before "l0", yet the layers must keep the first two places with the
    // background after them.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 2),
              (std::vector<std::string>{"0", "l0"}));
    EXPECT_EQ(withBg->LoadSprite("0")->vertices(), plain->LoadSprite("0")->vertices());
    auto bg = withBg->LoadSprite("bg");
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->texture());
    const auto layer = plain->LoadSprite("0")->boundsExtents();
    EXPECT_FLOAT_EQ(bg->boundsExtents().x, layer.x);
    // The layer is 10.24 by 5.12, but the background's height is compared with the layer's x on
    // purpose, because it covers the whole square.
    EXPECT_FLOAT_EQ(bg->boundsExtents().y, layer.x) << "the square around the artwork";
}

// A run killed between its renames leaves a new bundle beside the old entry; the next run,
// even one that refuses its artwork, first finishes that set from what was staged.
TEST_F(ImportCommand, ARunKilledBetweenItsRenamesIsFinishedByTheNext) {
    const fs::path out = dir_ / "out";
    const auto first = Write("first.svg", kArtwork);
    // Without previews a run writes exactly two files, the bundle and the entry, which leaves a
    // single gap between renames to stop in.
    ASSERT_EQ(Run({first.string(), "--id", "k", "--out", out.string(), "--no-preview"}), 0);
    // The first artwork's entry; it must still be in place after the child has died.
    const auto oldEntry = engine::ReadFile(EntryPath(out, "k"));
    const auto second = Write("second.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                              "<rect width='50' height='100' fill='navy'/>"
                              "<rect x='50' width='50' height='100' fill='gold'/></svg>");
    // The run has to end abruptly, so it happens in a child process and the test process lives on
    // to look at the files.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Leaves at the first call of the hook. std::_Exit runs no destructors and no exit
        // handlers, so the staged files stay on disk as they would after a kill.
        SetRenameHookForTests([](const fs::path&) { std::_Exit(9); });
        std::ostringstream o, e;
        RunImport({second.string(), "--id", "k", "--out", out.string(), "--no-preview"}, o, e);
        // Reached only if the hook never fired. Status 0 then fails the check for 9 in the parent,
        // and the child does not go on into the rest of the test.
        std::_Exit(0);
    }
    int status = 0;
    // Waiting also makes sure that the child has finished with the files before they are read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the hook did not run";
    EXPECT_EQ(engine::ReadFile(EntryPath(out, "k")), oldEntry) << "the entry was not renamed yet";
    // The new entry waits under its staged name, the final name with ".importing" added.
    EXPECT_TRUE(fs::exists(EntryPath(out, "k").string() + ".importing"));

    const auto broken = Write("broken.svg", "<svg>");
    // Status 1 is for the broken artwork itself; finishing the earlier set does not turn this run
    // into a success.
    EXPECT_EQ(Run({broken.string(), "--id", "k", "--out", out.string(), "--no-preview"}), 1);
    // The staged name is gone, so the entry was moved into place and not copied.
    EXPECT_EQ(Files(out), (std::vector<std::string>{"android/svg/svg/ks", "k.json"}));
    auto entry = engine::ParseJson(*engine::ReadFile(EntryPath(out, "k")));
    ASSERT_TRUE(entry);
    // The second artwork has two rectangles and so 2 blocks, against 3 in the first, which tells
    // the two entries apart.
    EXPECT_EQ((*entry)["blockCount"], 2) << "the second artwork's entry, with its bundle";
    auto bundle = engine::AssetBundle::LoadFromFile(BundlePath(out, "k"));
    ASSERT_TRUE(bundle);

    // A run killed while staging leaves the old set; the next run removes its stages.
    std::ofstream(EntryPath(out, "k").string() + ".importing") << "half";
    // The artwork is refused again, so clearing the stage cannot depend on a successful import.
    EXPECT_EQ(Run({broken.string(), "--id", "k", "--out", out.string(), "--no-preview"}), 1);
    EXPECT_EQ(Files(out), (std::vector<std::string>{"android/svg/svg/ks", "k.json"}));
}

// The strings are matched with their column spacing, so a change to the layout of the help text
// fails here as much as a changed limit.
TEST_F(ImportCommand, HelpStatesTheLimits) {
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* line :
         {"shapes               20000", "outline points       100000", "nesting depth        64",
          "colours              4096", "at most 131072 canvas units"})
        EXPECT_NE(out_.str().find(line), std::string::npos) << line << "\n" << out_.str();
}

// The faults of hostile files end as refusals naming the element (exit status 1), never as
// an abort, and leave nothing behind.
TEST_F(ImportCommand, HostileArtworkIsRefusedWithItsElement) {
    // No run in this test succeeds, so the directory must stay empty or absent; Files gives an
    // empty list for either.
    const fs::path out = dir_ / "out";
    const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>";
    // In the first case x = 1e16 is scaled by 2048 / 100 = 20.48, so the message shows 2.048e+17
    // in canvas units. An element with an id is named by it, one without by its line. The skew by
    // 90 degrees uses the tangent of a right angle, which pushes points far out of range.
    struct Case {
        std::string body;
        std::string message;
    } cases[] = {
        {"<rect width='1e16' height='1'/>", "<rect> on line 1: a point at (2.048e+17, 0)"},
        {"<rect id='s' width='5' height='5' transform='skewX(90)'/>", "<rect id=\"s\">: a point"},
        {"<path id='w' d='M0 0h9v9z' stroke='red' stroke-width='1e300'/>",
         "<path id=\"w\">: stroke width"},
    };
    for (auto& c : cases) {
        const auto svg = Write("hostile.svg", head + c.body + "</svg>");
        EXPECT_EQ(Run({svg.string(), "--id", "h", "--out", out.string()}), 1) << c.body;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        // Checked after each case, so a leftover is reported with the artwork that caused it.
        EXPECT_EQ(Files(out), std::vector<std::string>{});
    }
}
