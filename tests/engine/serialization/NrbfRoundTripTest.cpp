/*
 * Checks the writer's bytes and that a graph survives being written and read again. Graph objects
 * are built in memory, written, compared with streams put together by Bytes, then read back and
 * compared member by member. Pointers are compared where two places must share one object, since
 * equal content would not show that. The graph owns the objects made through it, so it has to live
 * as long as the pointers in the test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/NrbfBytes.h"

using namespace engine::nrbf;
using engine::nrbf::test::Bytes;

namespace {

// Turns bytes into text so that a mismatch can be read in the test output. Going through unsigned
// char keeps bytes from 0x80 up from being taken as negative.
std::string Hex(std::string_view s) {
    std::string out;
    for (unsigned char c : s) out += fmt::format("{:02X} ", c);
    return out;
}

// A missing member is reported as a failure and gives an empty value. That value is static because
// the function returns a reference, which must stay valid after the call.
const Value& MemberValue(const Object& o, const char* name) {
    const Member* m = o.Find(name);
    EXPECT_NE(m, nullptr) << name;
    static const Value null;
    return m ? m->value : null;
}

}  // namespace

TEST(NrbfString, SingleStringStreamIsHeaderStringEnd) {
    const std::string bytes = WriteStringStream("{\"a\":1}");
    const std::string expected = Bytes().Header().String(1, "{\"a\":1}").End().b;
    EXPECT_EQ(Hex(bytes), Hex(expected));
    // The header is one tag byte and four 32-bit numbers, 17 bytes in all, so the first record
    // begins at offset 17.
    EXPECT_EQ(Hex(bytes.substr(0, 17)), "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 ");
    EXPECT_EQ(bytes[17], 0x06);
    EXPECT_EQ(bytes.back(), 0x0B);
    EXPECT_EQ(ReadStringStream(bytes), "{\"a\":1}");

    // A length of 200 takes two prefix bytes.
    std::string longText(200, 'x');
    const std::string longBytes = WriteStringStream(longText);
    // The string's tag is at 17 and its id at 18 to 21, so the length starts at 22. The low seven
    // bits of 200 are 0x48, which the continuation bit turns into 0xC8; the rest is 1.
    EXPECT_EQ(static_cast<unsigned char>(longBytes[22]), 0xC8);
    EXPECT_EQ(static_cast<unsigned char>(longBytes[23]), 0x01);
    EXPECT_EQ(ReadStringStream(longBytes), longText);

    std::string error;
    Graph g;
    Object* c = g.NewClass("Thing", "Lib");
    // A stream whose root is a class is valid but holds no single string, so the result is empty
    // and the reason goes to error.
    EXPECT_EQ(ReadStringStream(Write(*c).bytes, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

// Puts shared objects, a cycle, null runs of three sizes, arrays and many primitive types into one
// graph, then checks the bytes, the graph read back and the bytes written from that.
TEST(NrbfWriter, GraphRoundTripsWithSharingNullRunsAndValueTypes) {
    Graph g;
    Object* root = g.NewClass("Root", "Game, Version=1.0");
    Object* shared = g.NewClass("Leaf", "Game, Version=1.0");
    shared->Add("name", TypeInfo::String(), Value::Of(g.NewString("same")));
    // The object holds itself, so writer and reader must both follow references by identity to
    // finish.
    shared->Add("self", TypeInfo::Class("Leaf", "Game, Version=1.0"), Value::Of(shared));
    Object* other = g.NewClass("Leaf", "Game, Version=1.0");
    other->Add("name", TypeInfo::String(), Value::Of(g.NewString("same")));
    other->Add("self", TypeInfo::Class("Leaf", "Game, Version=1.0"), Value::Null());

    Object* objects = g.NewArray(TypeInfo::Class("Leaf", "Game, Version=1.0"), 1 + 1 + 3 + 1 + 300);
    // The null runs have lengths 1, 3 and 300, one for each way of writing nulls: a single record,
    // a run with a one-byte count, and a run whose count does not fit in a byte.
    objects->elements[0] = Value::Of(shared);
    objects->elements[2] = Value::Of(other);  // 1 null before, 3 after, then shared, then 300
    objects->elements[6] = Value::Of(shared);
    // Seven slots up to the second shared entry plus 300 nulls make 307. The length is set to the
    // same number, so that it agrees with the elements.
    objects->elements.resize(307);
    objects->lengths = {307};

    Object* numbers = g.NewArray(TypeInfo::Of(PrimitiveType::Int16), 3);
    for (int i = 0; i < 3; ++i)
        numbers->elements[i] = Value::Of(Primitive{PrimitiveType::Int16, std::int64_t{-i}});
    Object* names = g.NewArray(TypeInfo::String(), 2);
    names->elements[0] = Value::Of(g.NewString("same"));
    Object* grid = g.NewArray(TypeInfo::Of(PrimitiveType::Byte), 6);
    // The elements stay in one flat list, and the lengths 2 and 3 multiply to its 6 entries.
    grid->arrayKind = ArrayKind::Rectangular;
    grid->lengths = {2, 3};
    grid->lowerBounds = {0, 0};
    for (int i = 0; i < 6; ++i)
        grid->elements[i] = Value::Of(Primitive{PrimitiveType::Byte, std::uint64_t(i)});

    // The last argument marks a value type, and the library is empty as for a system class.
    Object* point = g.NewClass("System.Drawing.Point", "", true);
    point->Add("x", TypeInfo::Of(PrimitiveType::Int32), Value::Of(Primitive::Int32(3)));
    // Char and decimal values are held as text; the character here takes three UTF-8 bytes. The
    // unsigned value has all 64 bits set, so it would not survive a trip through a signed number.
    root->Add("b", TypeInfo::Of(PrimitiveType::Boolean), Value::Of(Primitive::Bool(true)))
        .Add("l", TypeInfo::Of(PrimitiveType::Int64), Value::Of(Primitive::Int64(-1234567890123)))
        .Add("f", TypeInfo::Of(PrimitiveType::Single), Value::Of(Primitive::Single(0.1f)))
        .Add("d", TypeInfo::Of(PrimitiveType::Double), Value::Of(Primitive::Double(2.5)))
        .Add("u", TypeInfo::Of(PrimitiveType::UInt64),
             Value::Of(Primitive{PrimitiveType::UInt64, ~std::uint64_t{0}}))
        .Add("c", TypeInfo::Of(PrimitiveType::Char),
             Value::Of(Primitive{PrimitiveType::Char, std::string("\xE4\xB8\xAD")}))
        .Add("m", TypeInfo::Of(PrimitiveType::Decimal),
             Value::Of(Primitive{PrimitiveType::Decimal, std::string("1.50")}))
        .Add("boxed", TypeInfo::Object(), Value::Of(Primitive::Int32(7)))
        .Add("point", TypeInfo::System("System.Drawing.Point"), Value::Of(point))
        .Add("objects", TypeInfo::Class("Leaf[]", "Game, Version=1.0"), Value::Of(objects))
        .Add("numbers", TypeInfo{BinaryType::PrimitiveArray, PrimitiveType::Int16, {}, {}},
             Value::Of(numbers))
        .Add("names", TypeInfo{BinaryType::StringArray, PrimitiveType::Int32, {}, {}},
             Value::Of(names))
        .Add("grid", TypeInfo::Object(), Value::Of(grid))
        .Add("again", TypeInfo::Class("Leaf", "Game, Version=1.0"), Value::Of(shared))
        .Add("none", TypeInfo::String(), Value::Null());

    WriteResult w = Write(*root);
    ASSERT_TRUE(w.ok()) << w.error;
    const std::string& s = w.bytes;
    // Right after the 17 header bytes comes the library with id 2, then the root class with id 1,
    // the id that the header names.
    EXPECT_EQ(s.find(Bytes().Library(2, "Game, Version=1.0").U8(5).I32(1).b), 17u) << Hex(s);
    // The null is a record of its own, followed here directly by the tag of a reference.
    EXPECT_NE(s.find(Bytes().Null().U8(9).b), std::string::npos) << "a single null";
    EXPECT_NE(s.find(Bytes().Nulls256(3).b), std::string::npos);
    EXPECT_NE(s.find(Bytes().Nulls(300).b), std::string::npos);
    // Three separate string objects hold this text, so finding the same first and last position
    // shows that the others became references.
    EXPECT_EQ(s.find("same"), s.rfind("same")) << "a repeated string is written once";
    // A member declared as object has no type in the class layout, so the value must carry its
    // own: the record tag 8, the type 8 for Int32, then 7.
    EXPECT_NE(s.find(Bytes().U8(8).U8(8).I32(7).b), std::string::npos)
        << "a boxed primitive is typed";

    ReadResult r = Read(s);
    ASSERT_TRUE(r.ok()) << r.error;
    const Object& root2 = *r.graph.root;
    EXPECT_EQ(root2.className, "Root");
    EXPECT_EQ(root2.library, "Game, Version=1.0");
    EXPECT_EQ(*MemberValue(root2, "b").primitive.AsBool(), true);
    EXPECT_EQ(*MemberValue(root2, "l").primitive.AsInt(), -1234567890123);
    EXPECT_EQ(static_cast<float>(*MemberValue(root2, "f").primitive.AsReal()), 0.1f);
    EXPECT_EQ(*MemberValue(root2, "d").primitive.AsReal(), 2.5);
    EXPECT_EQ(*MemberValue(root2, "u").primitive.AsUInt(), ~std::uint64_t{0});
    EXPECT_EQ(*MemberValue(root2, "c").primitive.AsText(), "\xE4\xB8\xAD");
    EXPECT_EQ(*MemberValue(root2, "m").primitive.AsText(), "1.50");
    EXPECT_EQ(MemberValue(root2, "boxed").primitive, Primitive::Int32(7));
    EXPECT_TRUE(MemberValue(root2, "none").IsNull());
    const Object* point2 = MemberValue(root2, "point").object;
    ASSERT_NE(point2, nullptr);
    EXPECT_TRUE(point2->valueType);
    EXPECT_EQ(*point2->members[0].value.primitive.AsInt(), 3);

    const Object* objects2 = MemberValue(root2, "objects").object;
    ASSERT_NE(objects2, nullptr);
    ASSERT_EQ(objects2->elements.size(), 307u);
    const Object* shared2 = objects2->elements[0].object;
    // Slots 0 and 6 and the member again all held one object, and must come back as one and not as
    // copies.
    EXPECT_EQ(objects2->elements[6].object, shared2);
    EXPECT_EQ(MemberValue(root2, "again").object, shared2);
    EXPECT_EQ(MemberValue(*shared2, "self").object, shared2) << "a cycle survives";
    EXPECT_TRUE(objects2->elements[1].IsNull());
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(objects2->elements[i].IsNull()) << i;
    // Stops at the first wrong slot, as the loop could otherwise report 300 failures.
    for (int i = 7; i < 307; ++i) ASSERT_TRUE(objects2->elements[i].IsNull()) << i;
    const Object* other2 = objects2->elements[2].object;
    // The two names were built as separate strings but written once, so after reading they are the
    // same object.
    EXPECT_EQ(MemberValue(*other2, "name").object, MemberValue(*shared2, "name").object);

    const Object* numbers2 = MemberValue(root2, "numbers").object;
    // The values are 0, -1 and -2, so this also checks that the sign of a 16-bit number is kept.
    EXPECT_EQ(*numbers2->elements[2].primitive.AsInt(), -2);
    const Object* names2 = MemberValue(root2, "names").object;
    EXPECT_EQ(names2->elements[0].object->text, "same");
    EXPECT_TRUE(names2->elements[1].IsNull());
    const Object* grid2 = MemberValue(root2, "grid").object;
    EXPECT_EQ(grid2->arrayKind, ArrayKind::Rectangular);
    EXPECT_EQ(grid2->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(*grid2->elements[5].primitive.AsUInt(), 5u);

    // What the reader built writes back to the same bytes.
    EXPECT_EQ(Hex(Write(root2).bytes), Hex(s));
}

// Pins the exact bytes for two values of one enum type. Both stand inline in the array, and only
// the first spells out its name and member.
TEST(NrbfWriter, LaterInstancesNameTheFirstLayout) {
    Graph g;
    Object* list = g.NewArray(TypeInfo::Class("E", "L"), 2);
    // In the expected bytes the enums have ids 3 and 4, and their values 4 and 5 come last in each
    // record. The second record needs just a tag, its id, the id of the first and the value, 13
    // bytes in all.
    list->elements[0] = Value::Of(g.NewEnum("E", "L", 4));
    list->elements[1] = Value::Of(g.NewEnum("E", "L", 5));
    std::string s = Write(*list).bytes;
    // BinaryArray 1, library 2, the first enum with its layout (id 3), the second by layout 3.
    // clang-format off
    std::string expected = Bytes().Header()
        .Library(2, "L")
        .U8(7).I32(1).U8(0).I32(1).I32(2).U8(4).Str("E").I32(2)
        .U8(5).I32(3).Str("E").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(4)
        .U8(1).I32(4).I32(3).I32(5)
        .End().b;
    // clang-format on
    EXPECT_EQ(Hex(s), Hex(expected));
}
