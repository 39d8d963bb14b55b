#pragma once
// The generic object graph of a binary object stream (the .NET remoting binary format): class
// records with typed members, strings, arrays, primitives and nulls. Nothing here knows any
// game type; code that maps a graph to its own records looks members up by the names it
// expects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayKind : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The declared type of a member or of an array's elements.
struct TypeInfo {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // SystemClass and Class
    std::string library;                             // Class: the library's name

    static TypeInfo Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeInfo String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo System(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    static TypeInfo Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    bool operator==(const TypeInfo&) const = default;
};

// A primitive value. Integers are kept widened; Char holds the character as UTF-8 and
// Decimal its invariant text, as the stream carries them.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::variant<bool, std::int64_t, std::uint64_t, double, std::string> value = std::int64_t{0};

    static Primitive Bool(bool v) { return {PrimitiveType::Boolean, v}; }
    static Primitive Int32(std::int32_t v) { return {PrimitiveType::Int32, std::int64_t{v}}; }
    static Primitive Int64(std::int64_t v) { return {PrimitiveType::Int64, v}; }
    static Primitive Single(float v) { return {PrimitiveType::Single, double{v}}; }
    static Primitive Double(double v) { return {PrimitiveType::Double, v}; }

    const bool* AsBool() const { return std::get_if<bool>(&value); }
    const std::int64_t* AsInt() const { return std::get_if<std::int64_t>(&value); }
    const std::uint64_t* AsUInt() const { return std::get_if<std::uint64_t>(&value); }
    const double* AsReal() const { return std::get_if<double>(&value); }
    const std::string* AsText() const { return std::get_if<std::string>(&value); }
    bool operator==(const Primitive&) const = default;
};

struct Object;

// A member or element value: null, a primitive, or an object of the same graph.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    Primitive primitive;
    Object* object = nullptr;

    static Value Null() { return {}; }
    static Value Of(Primitive p) { return {Kind::Primitive, std::move(p), nullptr}; }
    static Value Of(Object* o) { return o ? Value{Kind::Object, {}, o} : Value{}; }
    bool IsNull() const { return kind == Kind::Null; }
};

struct Member {
    std::string name;
    TypeInfo type;
    Value value;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;  // as read; the writer numbers objects itself

    // String
    std::string text;

    // Class. An empty library marks a system class (the runtime's own library).
    std::string className;
    std::string library;
    // Written inline at every use rather than shared by reference (structs and enums).
    bool valueType = false;
    std::vector<Member> members;

    // Array: elements in row-major order.
    ArrayKind arrayKind = ArrayKind::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    TypeInfo elementType;
    std::vector<Value> elements;

    bool IsClass() const { return kind == Kind::Class; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    // The member of that name, or null.
    const Member* Find(std::string_view name) const;
    // A class record with the single member "value__" (an enumeration value): its integer.
    bool EnumValue(std::int64_t& out) const;
    // Builders.
    Object& Add(std::string name, TypeInfo type, Value value);
};

// Owns every object of one stream; objects point at each other freely (cycles included).
class Graph {
  public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    Object* NewString(std::string text);
    Object* NewClass(std::string className, std::string library, bool valueType = false);
    // A one-dimensional, zero-based array of `length` null (or zero) elements.
    Object* NewArray(TypeInfo elementType, std::int32_t length);
    // An enumeration value: a value-type class record with the single Int32 member "value__".
    Object* NewEnum(std::string className, std::string library, std::int32_t value);
    Object* Adopt(std::unique_ptr<Object> object);

    Object* root = nullptr;
    std::size_t Size() const { return objects_.size(); }

  private:
    std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine::nrbf
