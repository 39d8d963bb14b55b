#include "engine/core/KeyedIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Self {
    const std::string* operator()(const std::string& s) const { return s.empty() ? nullptr : &s; }
};
using Index = engine::KeyedIndex<std::vector<std::string>, Self>;

// The index answers like a linear search however the list was changed behind its back.
TEST(KeyedIndex, AnswersLikeALinearSearchAfterChangesBehindItsBack) {
    std::vector<std::string> list{"a", "b", "", "a", "c"};
    Index index;
    EXPECT_EQ(index.Find(list, "a", Self{}), 0u) << "the first wins";
    EXPECT_EQ(index.Find(list, "c", Self{}), 4u);
    EXPECT_EQ(index.Find(list, "", Self{}), Index::npos) << "an element without a key";
    list.push_back("d");
    index.Appended(list, Self{});
    EXPECT_EQ(index.Find(list, "d", Self{}), 5u);
    list.erase(list.begin());
    EXPECT_EQ(index.Find(list, "a", Self{}), 2u) << "erased: indexed again";
    list[1] = "e";  // same size, changed in place
    EXPECT_EQ(index.Find(list, "e", Self{}), 1u) << "changed in place";
    EXPECT_EQ(index.Find(list, "d", Self{}), 4u);
    list[4] = "x";
    EXPECT_EQ(index.Find(list, "d", Self{}), Index::npos) << "a stale hit is checked";
    EXPECT_EQ(index.Find(list, "x", Self{}), 4u);
    list.clear();
    EXPECT_EQ(index.Find(list, "e", Self{}), Index::npos);
    list.push_back("f");
    index.Appended(list, Self{});
    EXPECT_EQ(index.Find(list, "f", Self{}), 0u);
}

}  // namespace
