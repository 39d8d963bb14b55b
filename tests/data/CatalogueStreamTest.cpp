/*
 * Tests CatalogueStream against the .NET binary serialization format from both directions. One
 * stream is assembled record by record with the Bytes helper and decoded, which pins the reader to
 * a layout that Encode had no part in. A sample catalogue is then encoded and decoded again, and
 * its raw object graph is inspected through the nrbf reader. Object identity matters throughout:
 * an entry reached through the list and through a group must be one object, so many checks compare
 * pointers. The last test feeds in cut, altered and unrelated streams.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/CatalogueStream.h"
#include "engine/serialization/NrbfReader.h"
#include "tests/engine/serialization/NrbfBytes.h"

using engine::nrbf::test::Bytes;

namespace {

// The type names below are built from this string, and globals in one source file are initialised
// from top to bottom, so it has to stay first.
const std::string kAsm = CatalogueStream::kAssembly;
const std::string kCorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kEntryList = "System.Collections.Generic.List`1[[CGraphData, " + kAsm + "]]";
const std::string kCategoryList =
    "System.Collections.Generic.List`1[[GraphCategory, " + kAsm + "]]";
// Generic arguments carry their own assembly: the enum is qualified with kAsm and the list with
// kCorlib, while the list's inner argument keeps its kAsm.
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[[GraphCategory, " + kAsm +
                          "],[" + kEntryList + ", " + kCorlib + "]]";
const std::string kDict = "System.Collections.Generic.Dictionary`2[[GraphCategory, " + kAsm +
                          "],[" + kEntryList + ", " + kCorlib + "]]";

// Member type bytes.
constexpr int P = 0, S = 1, SYS = 3, C = 4;
// Primitive type codes. A member whose type byte is P is followed, after all the type bytes, by
// one of these.
constexpr int Bool = 1, Int = 8, Single = 11;

// A list record: _items by reference, _size, _version.
void ListRecord(Bytes& b, int id, int layout, const std::string& name, const std::string& element,
                int items, int size) {
    // A nonzero layout is the id of an earlier object of the same class. The short record 1 then
    // borrows that object's member names and types, so name and element are ignored and the
    // earlier object must already have been written in full.
    if (layout) {
        b.U8(1).I32(id).I32(layout);
    } else {
        b.U8(4).I32(id).Str(name).I32(3).Str("_items").Str("_size").Str("_version");
        b.U8(C).U8(P).U8(P).Str(element + "[]").I32(2).U8(Int).U8(Int);
    }
    // The size is written a second time to fill _version.
    b.Ref(items).I32(size).I32(size);
}

// An enum is stored as a class with the single member value__. With a layout the name is unused,
// which is why later callers pass an empty one. The closing 2 in the full form is the id given to
// the game's library.
void EnumRecord(Bytes& b, int id, int layout, const char* name, int value) {
    if (layout)
        b.U8(1).I32(id).I32(layout);
    else
        b.U8(5).I32(id).Str(name).I32(1).Str("value__").U8(P).U8(Int).I32(2);
    b.I32(value);
}

// Writes the header of a one-dimensional array and nothing more. The caller must follow it with
// exactly length elements, where a run of nulls counts as many elements as it covers.
void ArrayHeader(Bytes& b, int id, int length, const char* element) {
    b.U8(7).I32(id).U8(0).I32(1).I32(length).U8(C).Str(element).I32(2);
}

// The catalogue as the original serializer lays it out: three entries (the third repeats the
// first one's id through a string reference), the grouping dictionary whose New group is the
// entry list object itself, backing arrays longer than their lists padded with null records.
std::string HandBuiltCatalogue() {
    const std::string comparer =
        "System.Collections.Generic.EnumEqualityComparer`1[[GraphCategory, " + kAsm + "]]";
    Bytes b;
    // clang-format off
    b.Header().Library(2, kAsm);
    b.U8(5).I32(1).Str("MainGraphData").I32(2).Str("ListAllData").Str("DictGraph");
    b.U8(SYS).U8(SYS).Str(kEntryList).Str(kDict).I32(2);
    // Both are forward references: objects 3 and 4 are written further down, so a reader can't
    // resolve them when it meets the root.
    b.Ref(3).Ref(4);

    ListRecord(b, 3, 0, kEntryList, "CGraphData", 5, 3);
    b.U8(4).I32(4).Str(kDict).I32(4).Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs");
    b.U8(P).U8(SYS).U8(P).U8(SYS).U8(Int).Str(comparer).U8(Int).Str(kPair + "[]");
    b.I32(3).Ref(6).I32(3).Ref(7);

    // Four slots for a list of size 3. The last is a single null record, while the arrays further
    // down use the run form, so both kinds of padding get read.
    ArrayHeader(b, 5, 4, "CGraphData");
    b.Ref(8).Ref(9).Ref(40).Null();

    b.U8(4).I32(6).Str(comparer).I32(0);

    // The pairs are value types, so they sit inside the array as whole records instead of
    // references. The first one, id 10, spells out the layout and the other two reuse it.
    b.U8(7).I32(7).U8(0).I32(1).I32(3).U8(SYS).Str(kPair);
    b.U8(4).I32(10).Str(kPair).I32(2).Str("key").Str("value");
    b.U8(C).U8(SYS).Str("GraphCategory").I32(2).Str(kEntryList);
    // First GraphCategory in the stream, written in full as id 11. The later category values name
    // 11 as their layout, so this record must come before them.
    EnumRecord(b, 11, 0, "GraphCategory", 0);
    b.Ref(3);  // New: the entry list itself
    b.U8(1).I32(12).I32(10);
    EnumRecord(b, 13, 11, "GraphCategory", 1);
    b.Ref(14);
    b.U8(1).I32(15).I32(10);
    EnumRecord(b, 16, 11, "GraphCategory", 6);
    b.Ref(17);

    b.U8(5).I32(8).Str("CGraphData").I32(13);
    for (const char* name : {"flag_new", "<GraphID>k__BackingField", "operationType", "getGraphType",
                             "location", "ListCategory", "blockCount", "likeCount", "HasShowNew",
                             "Recommend", "SvgWidth", "SvgHeight", "Score"})
        b.Str(name);
    b.U8(P).U8(S).U8(C).U8(C).U8(C).U8(SYS).U8(P).U8(P).U8(P).U8(P).U8(P).U8(P).U8(P);
    // The extra type details follow in member order, and a string has none. That is why Bool for
    // flag_new is followed directly by the OperationType class, with nothing for the id between
    // them.
    b.U8(Bool).Str("OperationType").I32(2).Str("GetGraphType").I32(2).Str("GraphLocation").I32(2);
    b.Str(kCategoryList).U8(Int).U8(Int).U8(Bool).U8(Bool).U8(Single).U8(Single).U8(Int);
    b.I32(2);
    // The values follow in the order of the names above. The id string gets object id 18 here,
    // which the third entry refers to later.
    b.U8(1).String(18, "a1");
    EnumRecord(b, 19, 0, "OperationType", 0);
    EnumRecord(b, 20, 0, "GetGraphType", 0);
    EnumRecord(b, 21, 0, "GraphLocation", 0);
    // Category list 22, then blockCount 5, likeCount 3, HasShowNew off, Recommend on, the two
    // sizes and Score 7, as the decoding test expects.
    b.Ref(22).I32(5).I32(3).U8(0).U8(1).F32(1024).F32(2048).I32(7);

    // Record 1 with layout 8: the member names and types come from the first entry, so just the
    // values are written.
    b.U8(1).I32(9).I32(8);
    b.U8(0).String(23, "b2");
    EnumRecord(b, 24, 19, "", 0);
    EnumRecord(b, 25, 20, "", 1);
    EnumRecord(b, 26, 21, "", 1);
    b.Ref(27).I32(0).I32(0).U8(0).U8(0).F32(2048).F32(2048).I32(5);

    b.U8(1).I32(40).I32(8);
    b.U8(0).Ref(18);  // the first entry's id string, by reference
    EnumRecord(b, 41, 19, "", 0);
    EnumRecord(b, 42, 20, "", 0);
    EnumRecord(b, 43, 21, "", 0);
    b.Ref(44).I32(0).I32(0).U8(1).U8(1).F32(512).F32(256).I32(1);

    // The entry lists reuse the layout of list 3. The category lists have a different class, so
    // list 22 is written in full before 27 and 44 borrow from it.
    ListRecord(b, 14, 3, "", "", 28, 2);
    ListRecord(b, 17, 3, "", "", 29, 1);
    ListRecord(b, 22, 0, kCategoryList, "GraphCategory", 30, 2);
    ListRecord(b, 27, 22, "", "", 31, 1);
    ListRecord(b, 44, 22, "", "", 45, 0);

    ArrayHeader(b, 28, 4, "CGraphData");
    // One run record stands for two nulls, which brings the array to its declared four elements.
    b.Ref(8).Ref(9).Nulls256(2);
    ArrayHeader(b, 29, 4, "CGraphData");
    b.Ref(8).Nulls256(3);
    ArrayHeader(b, 30, 4, "GraphCategory");
    EnumRecord(b, 32, 11, "", 1);
    EnumRecord(b, 33, 11, "", 6);
    // Unused slots of an enum array hold the value 0, not null, and 0 is also the New category. A
    // reader has to stop at the list's _size of 2, or this entry would gain two false New
    // categories.
    EnumRecord(b, 34, 11, "", 0);
    EnumRecord(b, 35, 11, "", 0);
    ArrayHeader(b, 31, 4, "GraphCategory");
    for (int id = 36; id < 40; ++id) EnumRecord(b, id, 11, "", id == 36 ? 1 : 0);
    ArrayHeader(b, 45, 0, "GraphCategory");
    b.End();
    // clang-format on
    return b.b;
}

// Compares the pointers, not the contents. A size mismatch ends this helper but not the test that
// called it.
void ExpectSameEntries(const std::vector<CGraphDataPtr>& a, const std::vector<CGraphDataPtr>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].get(), b[i].get()) << i;
}

// Six entries in which different fields leave their usual value at different indexes, so a
// mixed-up field shows. Entry 2 has no categories, and entry 0 has five that are out of order and
// include None.
MainGraphData SampleCatalogue() {
    MainGraphData d;
    for (int i = 0; i < 6; ++i) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = "g" + std::to_string(i);
        e->flag_new = i % 2;
        e->HasShowNew = i == 3;
        e->Recommend = i == 4;
        e->operationType = i == 5 ? OperationType::Delete : OperationType::add;
        e->getGraphType = i == 1 ? GetGraphType::ads : GetGraphType::common;
        e->location = i == 2 ? GraphLocation::Local : GraphLocation::Internet;
        e->blockCount = 100 + i;
        e->likeCount = -i;
        e->SvgWidth = 1000.5f + i;
        // 0.1 has no exact binary form, so a change of precision on the way would alter the value.
        e->SvgHeight = 0.1f;
        e->Score = i;
        if (i != 2) e->ListCategory = {GraphCategory::animals};
        if (i == 0)
            e->ListCategory = {GraphCategory::flowers, GraphCategory::Processing,
                               GraphCategory::None, GraphCategory::bonus, GraphCategory::c5};
        d.ListAllData.push_back(e);
    }
    d.ListAllData.push_back(d.ListAllData[1]);  // one record listed twice
    // New starts as a copy of the whole list. Because entry 1 is listed twice, the loop below also
    // puts it into the animals group twice: g1, g3, g4, g5, g1.
    d.DictGraph[GraphCategory::New] = d.ListAllData;
    for (auto& e : d.ListAllData)
        for (GraphCategory c : e->ListCategory) d.DictGraph[c].push_back(e);
    return d;
}

}  // namespace

TEST(CatalogueStream, HandBuiltStreamDecodesWithSharedEntries) {
    std::string error;
    auto data = CatalogueStream::Decode(HandBuiltCatalogue(), &error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->ListAllData.size(), 3u);
    const CGraphData& a = *data->ListAllData[0];
    EXPECT_TRUE(a.flag_new);
    EXPECT_EQ(a.GraphID, "a1");
    EXPECT_EQ(a.ListCategory,
              (std::vector<GraphCategory>{GraphCategory::animals, GraphCategory::flowers}));
    EXPECT_EQ(a.blockCount, 5);
    EXPECT_EQ(a.likeCount, 3);
    EXPECT_TRUE(a.Recommend);
    EXPECT_FALSE(a.HasShowNew);
    EXPECT_EQ(a.SvgWidth, 1024);
    EXPECT_EQ(a.Score, 7);
    const CGraphData& b = *data->ListAllData[1];
    EXPECT_EQ(b.GraphID, "b2");
    EXPECT_EQ(b.getGraphType, GetGraphType::ads);
    EXPECT_EQ(b.location, GraphLocation::Local);
    EXPECT_EQ(b.ListCategory, (std::vector<GraphCategory>{GraphCategory::animals}));
    const CGraphData& c = *data->ListAllData[2];
    EXPECT_EQ(c.GraphID, "a1");
    EXPECT_NE(&c, &a) << "two records with one id stay two records";
    EXPECT_TRUE(c.HasShowNew);
    EXPECT_EQ(c.SvgWidth, 512);
    EXPECT_EQ(c.SvgHeight, 256);
    EXPECT_TRUE(c.ListCategory.empty());

    ASSERT_EQ(data->DictGraph.size(), 3u);
    ExpectSameEntries(data->DictGraph.at(GraphCategory::New), data->ListAllData);
    ExpectSameEntries(data->DictGraph.at(GraphCategory::animals),
                      {data->ListAllData[0], data->ListAllData[1]});
    ExpectSameEntries(data->DictGraph.at(GraphCategory::flowers), {data->ListAllData[0]});
}

TEST(CatalogueStream, WrittenCatalogueReadsBackEqualAndShared) {
    const MainGraphData original = SampleCatalogue();
    const std::string bytes = CatalogueStream::Encode(original);
    // The header record takes 17 bytes, so the next five are the start of the second record: its
    // type byte 12 and the library id 2 as a 32-bit integer.
    EXPECT_EQ(bytes.substr(17, 5), Bytes().U8(12).I32(2).b) << "the game's library comes first";
    EXPECT_NE(bytes.find(kAsm), std::string::npos);
    EXPECT_NE(bytes.find("value__"), std::string::npos);
    EXPECT_EQ(bytes.find("g0"), bytes.rfind("g0")) << "strings are written once";

    std::string error;
    auto data = CatalogueStream::Decode(bytes, &error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->ListAllData.size(), original.ListAllData.size());
    for (std::size_t i = 0; i < original.ListAllData.size(); ++i) {
        const CGraphData &x = *original.ListAllData[i], &y = *data->ListAllData[i];
        EXPECT_EQ(x.ToJson(), y.ToJson()) << i;
        EXPECT_EQ(x.operationType, y.operationType);
    }
    // Slot 6 repeated slot 1 in the sample, and decoding must give one shared object again, not
    // two equal ones.
    EXPECT_EQ(data->ListAllData[6].get(), data->ListAllData[1].get());
    ASSERT_EQ(data->DictGraph.size(), original.DictGraph.size());
    for (const auto& [category, group] : original.DictGraph) {
        const auto& read = data->DictGraph.at(category);
        ASSERT_EQ(read.size(), group.size()) << static_cast<int>(category);
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Turns a group member into its position in the original list, then expects the
            // decoded group to hold the decoded entry at that position. For the entry listed twice
            // this finds 1, which is as good as 6 since both slots share the object.
            auto at =
                std::find(original.ListAllData.begin(), original.ListAllData.end(), group[i]) -
                original.ListAllData.begin();
            EXPECT_EQ(read[i].get(), data->ListAllData[at].get())
                << static_cast<int>(category) << " " << i;
        }
    }

    // In the stream itself the New group is the list object of ListAllData, whose backing
    // array is longer than the list and padded with nulls.
    auto graph = engine::nrbf::Read(bytes);
    ASSERT_TRUE(graph.ok()) << graph.error;
    const auto* all = graph.graph.root->Find("ListAllData")->value.object;
    const auto* pairs =
        graph.graph.root->Find("DictGraph")->value.object->Find("KeyValuePairs")->value.object;
    const auto& newPair = *pairs->elements[1].object;  // None sorts first
    std::int64_t key = 0;
    ASSERT_TRUE(newPair.Find("key")->value.object->EnumValue(key));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(newPair.Find("value")->value.object, all);
    const auto* items = all->Find("_items")->value.object;
    // Seven entries sit in eight slots, so index 7 is the one spare and must be null.
    EXPECT_EQ(items->elements.size(), 8u);
    EXPECT_TRUE(items->elements[7].IsNull());
    EXPECT_EQ(*all->Find("_size")->value.primitive.AsInt(), 7);
}

// Decoding adds no New group of its own: an empty dictionary comes back empty. When New differs
// from the full list it has to survive as a separate list, here with one entry.
TEST(CatalogueStream, EmptyCatalogueAndSeparateNewGroup) {
    MainGraphData empty;
    auto back = CatalogueStream::Decode(CatalogueStream::Encode(empty));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ListAllData.empty());
    EXPECT_TRUE(back->DictGraph.empty());

    MainGraphData d = SampleCatalogue();
    d.DictGraph[GraphCategory::New] = {d.ListAllData[3]};
    back = CatalogueStream::Decode(CatalogueStream::Encode(d));
    ASSERT_TRUE(back);
    ExpectSameEntries(back->DictGraph.at(GraphCategory::New), {back->ListAllData[3]});
}

TEST(CatalogueStream, DamagedStreamsGiveAReasonNeverACrash) {
    const std::string bytes = CatalogueStream::Encode(SampleCatalogue());
    // Cuts the stream at every seventh length, starting with the empty string. Each prefix is
    // shorter than the whole, so each must fail and leave a message.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
        std::string error;
        EXPECT_FALSE(CatalogueStream::Decode(bytes.substr(0, n), &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
    // The fixed seed makes the 500 damaged streams the same on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        std::string damaged = bytes;
        for (int k = 0; k < 3; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng());
        // The result is not checked, because a changed byte may land in plain data such as a count
        // and still decode. The call just has to return.
        CatalogueStream::Decode(damaged);
    }

    // A well-formed stream of something else is no catalogue.
    std::string error;
    EXPECT_FALSE(CatalogueStream::Decode(Bytes().Header().String(1, "{}").End().b, &error));
    EXPECT_NE(error.find("not a catalogue"), std::string::npos) << error;
}
