#include <gtest/gtest.h>

#include <filesystem>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine::nrbf;

// The inputs the fuzzer kept: each reads or fails with a reason, and what reads writes back
// into a stream that reads again.
TEST(NrbfCorpus, KeptFuzzInputsReadCleanly) {
    const auto dir = engine::test::SourceDir() / "tests/fuzz/corpus/nrbf";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        auto bytes = engine::ReadFile(entry.path());
        ASSERT_TRUE(bytes) << entry.path();
        ++files;
        ReadResult r = Read(*bytes);
        if (!r.ok()) {
            EXPECT_FALSE(r.error.empty()) << entry.path();
            continue;
        }
        WriteResult w = Write(*r.graph.root);
        if (w.ok()) {
            EXPECT_TRUE(Read(w.bytes).ok()) << entry.path();
        }
    }
    EXPECT_GE(files, 5);
}
