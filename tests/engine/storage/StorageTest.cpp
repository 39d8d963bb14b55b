#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Settings, TypedValuesSurviveReopenAndDeletes) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite";
    {
        Settings s(file);
        s.SetInt("i", 7);
        s.SetFloat("f", 1.5f);
        s.SetString("s", std::string("a\0b", 3));
        s.SetString("gone", "x");
        s.DeleteKey("gone");
        EXPECT_EQ(s.GetInt("s", -1), -1) << "another type reads as the default";
        EXPECT_TRUE(s.Dirty());
        EXPECT_TRUE(s.Save());
        EXPECT_FALSE(s.Dirty());
    }
    Settings s(file);
    EXPECT_EQ(s.GetInt("i"), 7);
    EXPECT_FLOAT_EQ(s.GetFloat("f"), 1.5f);
    EXPECT_EQ(s.GetString("s"), std::string("a\0b", 3));
    EXPECT_FALSE(s.HasKey("gone"));
    s.DeleteAll();
    s.Save();
    EXPECT_FALSE(Settings(file).HasKey("i"));
}

TEST(Settings, ChangeIsDurableByTheEndOfTheFrame) {
    test::Harness h;
    h.engine().Prefs().SetString("k", "v");
    h.Step();
    // A second connection sees the committed value without the engine closing.
    Settings other(h.dataDir() / "settings.sqlite");
    EXPECT_EQ(other.GetString("k"), "v");
}

TEST(Settings, DamagedDatabaseIsKeptAsideAndANewOneUsed) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite";
    ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'x')));
    LogCapture log;
    Settings s(file);
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.sqlite.corrupt"));
}

TEST(Files, AtomicWriteKeepsOldFileWhenWriteFails) {
    test::TempDir dir;
    auto file = dir.path() / "sub" / "data.bin";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    SetAtomicWriteFaultForTests([](const std::filesystem::path&) { return true; });
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomic(file, "new"));
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_EQ(ReadFile(file).value(), "old");
    EXPECT_TRUE(log.Contains("failed"));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file left behind";
    EXPECT_TRUE(WriteFileAtomic(file, "new"));
    EXPECT_EQ(ReadFile(file).value(), "new");
    EXPECT_FALSE(SetAside(file).empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}
