/*
 * Feeds the reader streams that are unusual but valid, broken in one place, too large or too deep,
 * or cut short. Most are put together by hand with Bytes, since a writer would not produce them;
 * the truncation test takes its stream from the writer. A good stream must give the expected
 * graph, and a bad one must fail through the result and not by a crash. Where the message is
 * checked, it must at least be there or name the limit that was hit.
 */
#include <gtest/gtest.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfBytes.h"

using namespace engine::nrbf;
using engine::nrbf::test::Bytes;

TEST(NrbfReader, AcceptsUntypedRecordsForwardReferencesAndBackingFields) {
    // A class record without member types (every value a record), a library declared among
    // the values, a reference to an object that comes later, and a property's backing field.
    // clang-format off
    std::string s = Bytes().Header()
        .Library(2, "Lib")
        .U8(3).I32(1).Str("Thing").I32(4)
        .Str("<Name>k__BackingField").Str("count").Str("later").Str("inner")
        .I32(2)
        .String(3, "hello")
        .U8(8).U8(8).I32(42)
        .Ref(5)
        .Library(6, "Other")
        .U8(2).I32(7).Str("System.Version").I32(1).Str("_Major").U8(8).U8(8).I32(4)
        .U8(17).I32(5).I32(2).Ref(3).Null()
        .End().b;
    // clang-format on
    ReadResult r = Read(s);
    ASSERT_TRUE(r.ok()) << r.error;
    const Object& root = *r.graph.root;
    EXPECT_EQ(root.className, "Thing");
    EXPECT_EQ(root.library, "Lib");
    // The member is looked up by its property name, although the stream holds the longer name of
    // the backing field.
    ASSERT_NE(root.Find("Name"), nullptr);
    EXPECT_EQ(root.Find("Name")->value.object->text, "hello");
    EXPECT_EQ(root.Find("count")->value.primitive, Primitive::Int32(42));
    // The reference to id 5 was read before the array with that id, so it must be resolved once
    // the array has turned up.
    const Object* later = root.Find("later")->value.object;
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(later->IsArray());
    // Both places refer to id 3 and must share one object, hence the comparison of pointers.
    EXPECT_EQ(later->elements[0].object, root.Find("Name")->value.object);
    const Object* inner = root.Find("inner")->value.object;
    EXPECT_EQ(inner->className, "System.Version");
    // A system class record carries no library id, so the library declared just before it must not
    // be attached to it.
    EXPECT_TRUE(inner->library.empty());
}

// Apart from the cases about the header itself, each stream starts with a good header, so the
// fault lies in what follows. Some sizes are picked to break careless arithmetic: 0x10000 times
// 0x10000 is 2^32, which wraps to 0 in 32 bits, and a fifth length byte of 0x7F sets bits 28 to
// 34, more than a 32-bit length holds.
TEST(NrbfReader, RejectsMalformedStreamsWithAMessage) {
    const std::string header = Bytes().Header().b;
    struct Case {
        const char* what;
        // Held as a std::string because the streams contain zero bytes, which would end a C string
        // early.
        std::string bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", ""},
        {"no header", Bytes().String(1, "x").End().b},
        {"version 2", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).String(1, "x").End().b},
        {"no end", header + Bytes().String(1, "x").b},
        {"bytes after the end", header + Bytes().String(1, "x").End().U8(0).b},
        {"method call", header + Bytes().U8(21).I32(0).b},
        {"method return", header + Bytes().U8(22).I32(0).b},
        {"unknown record", header + Bytes().U8(19).End().b},
        {"missing root", header + Bytes().String(2, "x").End().b},
        {"dangling reference", header + Bytes().U8(16).I32(1).I32(1).Ref(9).End().b},
        {"duplicate id", header + Bytes().String(1, "x").String(1, "y").End().b},
        {"undeclared library", header + Bytes().U8(3).I32(1).Str("C").I32(0).I32(7).End().b},
        {"unknown layout", header + Bytes().U8(1).I32(1).I32(5).End().b},
        {"string longer than the stream", header + Bytes().U8(6).I32(1).U8(0xFF).U8(0x7F).b},
        {"string length over 5 bytes",
         header + Bytes().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).b},
        {"huge primitive array", header + Bytes().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().b},
        {"huge null run", header + Bytes().U8(16).I32(1).I32(0x7FFFFFFF).Nulls(0x7FFFFFFF).End().b},
        {"null run past the end", header + Bytes().U8(16).I32(1).I32(2).Nulls256(3).End().b},
        {"empty null run", header + Bytes().U8(16).I32(1).I32(2).Nulls256(0).Null().End().b},
        {"negative length", header + Bytes().U8(16).I32(1).I32(-1).End().b},
        {"huge member count", header + Bytes().U8(4).I32(1).Str("C").I32(0x7FFFFFFF).End().b},
        {"bad member type", header + Bytes().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).End().b},
        {"bad primitive type",
         header + Bytes().U8(4).I32(1).Str("C").I32(1).Str("m").U8(0).U8(18).End().b},
        {"rank 0", header + Bytes().U8(7).I32(1).U8(2).I32(0).U8(2).End().b},
        {"dimensions overflow",
         header + Bytes().U8(7).I32(1).U8(2).I32(2).I32(0x10000).I32(0x10000).U8(2).End().b},
        {"null run among members",
         header + Bytes().U8(4).I32(1).Str("C").I32(2).Str("a").Str("b").U8(2).U8(2).Nulls256(2).End().b},
        {"bad char", header + Bytes().U8(15).I32(1).I32(1).U8(3).U8(0xC3).U8(0x41).End().b},
        {"message end as a value", header + Bytes().U8(16).I32(1).I32(1).End().b},
    };
    // clang-format on
    for (const Case& c : cases) {
        ReadResult r = Read(c.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        // A failed read must not hand back a half-built graph.
        EXPECT_EQ(r.graph.root, nullptr) << c.what;
    }
}

TEST(NrbfReader, BoundsNestingAndMemory) {
    // 200 object arrays each holding the next inline.
    Bytes deep;
    deep.Header();
    // Each array has one element, and that element is the next array's record, so the nesting
    // grows by one each time.
    for (int i = 1; i <= 200; ++i) deep.U8(16).I32(i).I32(1);
    // Fills the innermost array, so the depth is the only thing wrong with the stream.
    deep.Null();
    deep.End();
    ReadResult r = Read(deep.b);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("deep"), std::string::npos) << r.error;

    // Null runs inflate few bytes into many elements: the element limit stops them.
    Bytes wide;
    wide.Header().U8(16).I32(1).I32(3).Null().Null().Null();
    // Each array takes 14 bytes and claims 1,048,576 null elements; the 38 of them come to almost
    // 40 million.
    for (int i = 2; i < 40; ++i) wide.U8(16).I32(i).I32(1 << 20).Nulls(1 << 20);
    wide.End();
    r = Read(wide.b);
    EXPECT_FALSE(r.ok());

    Limits small;
    // The limit is 65,536 bytes, so 100,000 elements exceed it even at one byte each.
    small.maxMemory = 1 << 16;
    r = Read(Bytes().Header().U8(16).I32(1).I32(100000).Nulls(100000).End().b, small);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("memory"), std::string::npos) << r.error;
}

TEST(NrbfReader, EveryTruncationOfAValidStreamFailsCleanly) {
    // The graph mixes a class, an array, two enums of one type and a repeated string, so the cuts
    // fall inside many kinds of record.
    Graph g;
    Object* root = g.NewClass("Root", "Lib");
    Object* list = g.NewArray(TypeInfo::Class("E", "Lib"), 5);
    list->elements[0] = Value::Of(g.NewEnum("E", "Lib", 1));
    list->elements[1] = Value::Of(g.NewEnum("E", "Lib", 2));
    root->Add("name", TypeInfo::String(), Value::Of(g.NewString("abc")))
        .Add("list", TypeInfo::Class("E[]", "Lib"), Value::Of(list))
        .Add("again", TypeInfo::String(), Value::Of(g.NewString("abc")))
        .Add("f", TypeInfo::Of(PrimitiveType::Single), Value::Of(Primitive::Single(1.5f)));
    std::string s = Write(*root).bytes;
    // The whole stream must read first, or the failures below would prove nothing about
    // truncation.
    ASSERT_TRUE(Read(s).ok()) << Read(s).error;
    // Runs through every proper prefix, from the empty one to the one that lacks just the final
    // end record.
    for (std::size_t n = 0; n < s.size(); ++n) EXPECT_FALSE(Read(s.substr(0, n)).ok()) << n;
}
