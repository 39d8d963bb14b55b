/*
 * Exercises the settings database, atomic file writes, resource lookup and JSON config against
 * real files in a temporary directory. Most tests write a file, then read it back through the
 * class under test, and WriteFileAtomic also serves to plant samples and damaged databases.
 * LogCapture is there where a failure has to leave a message. The current Paths and the write
 * fault are shared beyond a single test, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Settings, TypedValuesSurviveReopenAndDeletes) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite";
    {
        // This scope ends the first object before the file is opened again, so the values checked
        // below come from the database and not from memory.
        Settings s(file);
        s.SetInt("i", 7);
        s.SetFloat("f", 1.5f);
        s.SetString("s", std::string("a\0b", 3));
        s.SetString("gone", "x");
        s.DeleteKey("gone");
        // "s" holds a string, so GetInt returns the -1 passed to it instead of converting or
        // failing.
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
    // The temporary opens the file while s is still open, so it sees what Save committed and not
    // what s holds in memory.
    EXPECT_FALSE(Settings(file).HasKey("i"));
}

TEST(Settings, ChangeIsDurableByTheEndOfTheFrame) {
    test::Harness h;
    h.engine().Prefs().SetString("k", "v");
    // Save is not called here: one step of the engine has to write the change by itself.
    h.Step();
    // A second connection sees the committed value without the engine closing.
    Settings other(h.dataDir() / "settings.sqlite");
    EXPECT_EQ(other.GetString("k"), "v");
}

TEST(Settings, DamagedDatabaseIsKeptAsideAndANewOneUsed) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite";
    // 4096 bytes of 'x' lack the header that a SQLite file begins with, so the database cannot be
    // read.
    ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'x')));
    LogCapture log;
    Settings s(file);
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.sqlite.corrupt"));
}

TEST(Settings, ALastGoodCopyTakesTheDamagedDatabasesPlace) {
    test::TempDir dir;
    auto file = dir.path() / "settings.sqlite";
    {
        Settings s(file);
        s.SetString("gd", "player");
        ASSERT_TRUE(s.Save());
        // The copy is taken after "player" is saved and before "later" is set, so the value read
        // back tells which of the two was restored.
        ASSERT_TRUE(s.KeepCopy());
        s.SetString("gd", "later");  // newer than the copy: lost with the database
    }
    ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'x')));
    {
        LogCapture log;
        Settings s(file);
        EXPECT_EQ(s.GetString("gd"), "player");
        EXPECT_TRUE(log.Contains("restored"));
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.sqlite.corrupt"));
        s.SetInt("a", 1);
        EXPECT_TRUE(s.Save()) << "the restored database takes writes";
    }
    // A copy that is damaged too is set aside, and a new database is used.
    ASSERT_TRUE(WriteFileAtomic(file, std::string(4096, 'x')));
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "settings.sqlite.bak", std::string(4096, 'y')));
    LogCapture log;
    Settings s(file);
    EXPECT_FALSE(s.HasKey("gd"));
    EXPECT_TRUE(log.Contains("does not read either"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.sqlite.bak.corrupt"));
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
}

TEST(Files, AtomicWriteKeepsOldFileWhenWriteFails) {
    test::TempDir dir;
    auto file = dir.path() / "sub" / "data.bin";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    // The fault answers true for any path, so writes fail until it is cleared with nullptr. Left
    // in place, it would also fail the second write of "new" below.
    SetAtomicWriteFaultForTests([](const std::filesystem::path&) { return true; });
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomic(file, "new"));
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_EQ(ReadFile(file).value(), "old");
    EXPECT_TRUE(log.Contains("failed"));
    // The one entry expected is data.bin itself; a temporary file left by the failed write would
    // make the count 2.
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

TEST(Resources, FoundByPathWithoutExtension) {
    test::TempDir dir;
    // The test edits a copy of the current paths so that just the resource root changes, and
    // restores the saved ones at the end for whatever runs next in this process.
    auto saved = Paths::Current();
    Paths paths = saved;
    paths.resources = dir.path();
    Paths::SetCurrent(paths);
    // The lone carriage return must come back as written, which shows that loading text does not
    // translate line ends.
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "Configure" / "dif.csv", "a,b\r"));
    EXPECT_EQ(Resources::LoadText("Configure/dif").value(), "a,b\r");
    EXPECT_FALSE(Resources::Exists("Configure/missing"));
    EXPECT_FALSE(Resources::Exists("../etc/passwd"));
    Paths::SetCurrent(saved);
}

TEST(Config, ValuesOverrideDefaultsAndBadFilesAreIgnored) {
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "c.json", R"({"server":"http://127.0.0.1:9","n":3})"));
    Config config = Config::Load(dir.path() / "c.json");
    EXPECT_EQ(config.String("server", "x"), "http://127.0.0.1:9");
    EXPECT_EQ(config.Number("n", 0), 3);
    {
        LogCapture typed;
        // "n" holds the number 3, so asking for a text gives "fallback", and asking for a truth
        // from the "server" text gives true. The log names the key, its value and the type that
        // was wanted.
        EXPECT_EQ(config.String("n", "fallback"), "fallback") << "a value of another type";
        EXPECT_TRUE(config.Bool("server", true));
        EXPECT_TRUE(typed.Contains("config \"n\" is 3, not a text; using its default"));
        EXPECT_TRUE(typed.Contains("config \"server\" is \"http://127.0.0.1:9\", not a truth"));
    }
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "bad.json", "{not json"));
    LogCapture log;
    // A file that does not parse yields a config without "server" and a log line, not an error the
    // caller has to handle.
    EXPECT_FALSE(Config::Load(dir.path() / "bad.json").Has("server"));
    EXPECT_TRUE(log.Contains("not a JSON object"));
}
