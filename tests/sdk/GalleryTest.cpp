/*
 * Checks where gallery images are saved and how name clashes and bad names are handled, using real
 * files in temporary folders. Scoped environment variables point the folder lookup at those
 * folders, so the settings of whoever runs the tests play no part. SaveImageNow works at once and
 * reports through its result, which holds either the final path or an error text.
 */
#include "sdk/Gallery.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

namespace {

namespace fs = std::filesystem;

using EnvScope = engine::test::ScopedEnv;

TEST(Gallery, ThePicturesFolderComesFromTheEnvironmentThenUserDirsThenHome) {
    engine::test::TempDir home;
    fs::create_directories(home.path() / "cfg");
    EnvScope h("HOME", home.path().string());
    EnvScope c("XDG_CONFIG_HOME", (home.path() / "cfg").string());
    {
        // Unset for this block, so that the lookup gets as far as the user-dirs file and the home
        // folder.
        EnvScope p("XDG_PICTURES_DIR", std::nullopt);
        EXPECT_EQ(sdk::Gallery::PicturesFolder(), home.path() / "Pictures");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the lookup reads it. The lookup has to pass over the comment and the desktop entry and
        // expand $HOME.
        std::ofstream(home.path() / "cfg/user-dirs.dirs")
            << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
               "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        EXPECT_EQ(sdk::Gallery::PicturesFolder(), home.path() / "Bilder");
        // Opening the stream again truncates the file. The new answer shows that the file is read
        // on each call, and an absolute path is taken without the home folder.
        std::ofstream(home.path() / "cfg/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/pics\"\n";
        EXPECT_EQ(sdk::Gallery::PicturesFolder(), fs::path("/srv/pics"));
    }
    // The file still names /srv/pics, yet the variable wins.
    EnvScope p("XDG_PICTURES_DIR", "/elsewhere");
    EXPECT_EQ(sdk::Gallery::PicturesFolder(), fs::path("/elsewhere"));
}

TEST(Gallery, SavesNeverReplaceAnImageAndRefuseWhatIsNotAPlainName) {
    engine::test::TempDir pictures;
    EnvScope p("XDG_PICTURES_DIR", pictures.path().string());
    const fs::path album = pictures.path() / "Velantrine";

    // Three saves under one name: the first keeps it, and the later ones get a number before the
    // extension, starting at 2.
    auto first = sdk::Gallery::SaveImageNow("one", "Velantrine", "a.png");
    auto second = sdk::Gallery::SaveImageNow("two", "Velantrine", "a.png");
    auto third = sdk::Gallery::SaveImageNow("three", "Velantrine", "a.png");
    ASSERT_TRUE(first.success && second.success && third.success);
    EXPECT_EQ(first.path, album / "a.png");
    EXPECT_EQ(second.path, album / "a (2).png");
    EXPECT_EQ(third.path, album / "a (3).png");
    EXPECT_EQ(engine::ReadFile(album / "a.png"), "one");
    EXPECT_EQ(engine::ReadFile(album / "a (2).png"), "two");
    // No half-written leftovers beside the images.
    int files = 0;
    for (auto& entry : fs::directory_iterator(album)) {
        EXPECT_NE(entry.path().filename().string().front(), '.');
        ++files;
    }
    EXPECT_EQ(files, 3);

    for (const char* bad : {"../x.png", "sub/x.png", "", ".."})
        EXPECT_FALSE(sdk::Gallery::SaveImageNow("x", "Velantrine", bad).success) << bad;
    // From the album, "../x.png" would have landed exactly here.
    EXPECT_FALSE(fs::exists(pictures.path() / "x.png"));
}

TEST(Gallery, AnUnwritableFolderIsAFailureWithItsReason) {
    engine::test::TempDir temp;
    // A file where the pictures folder should be: no folder can be made under it, whoever runs.
    std::ofstream(temp.path() / "blocked") << "a file";
    EnvScope p("XDG_PICTURES_DIR", (temp.path() / "blocked").string());
    auto result = sdk::Gallery::SaveImageNow("png", "Velantrine", "a.png");
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace
