/*
 * Turns the bytes of a stream into a Graph in one forward pass, with a single cursor that moves on
 * after a check of the bytes left. Reader::Run checks the header and hands the top-level object
 * records to ReadObject, which recurses through ReadClassValues, Elements and ReadValue for
 * records nested in others. Objects, class layouts and libraries are registered by id as they are
 * met, and layouts and libraries must come before their use. References may point forward, so they
 * wait in a list that Run patches after the last record. Read turns a ReadError or a failed
 * allocation into an error text with an empty graph.
 */
#include "engine/serialization/NrbfReader.h"

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace engine::nrbf {
namespace {

// Carries a failure from any nesting level straight up to Read, which catches this type and keeps
// its text. Fail adds the byte position; the link step in Run leaves it out.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A class layout as declared by a full class record; later instances name it by id.
struct Layout {
    std::string className;
    std::string library;  // empty: a system class
    // Parallel to types: index i in both describes member i, in the order the values follow in the
    // stream.
    std::vector<std::string> names;
    // Records without member types leave these at the TypeInfo default, Object, which sends each
    // value through ReadValue.
    std::vector<TypeInfo> types;
    std::size_t bytes = 0;  // what copying it into an instance costs
};

// Strips the wrapper of an auto-property's field: "<Score>k__BackingField" has 22 characters and
// the suffix 16, so substr(1, 5) gives "Score". Other names pass through unchanged.
std::string MemberName(std::string name) {
    constexpr std::string_view suffix = ">k__BackingField";
    // The +1 stands for the '<', so at least one character must lie between the brackets;
    // "<>k__BackingField" keeps its full text.
    if (name.size() > suffix.size() + 1 && name.front() == '<' &&
        std::string_view(name).substr(name.size() - suffix.size()) == suffix)
        return name.substr(1, name.size() - suffix.size() - 1);
    return name;
}

// The fewest bytes one raw value of the type takes (to bound counts before allocating).
std::size_t MinSize(PrimitiveType t) {
    // Decimal counts as 1 because it is a length-prefixed string whose prefix takes at least one
    // byte, and Char because an ASCII character takes one. The default covers the eight-byte
    // types.
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        default:
            return 8;
    }
}

// Serves one stream: Run moves the graph out at the end, and a throw leaves the maps and depth_ as
// they were at that moment.
class Reader {
  public:
    Reader(std::string_view in, const Limits& limits) : in_(in), limits_(limits) {}

    Graph Run() {
        // The header is 17 bytes: the record type and four 32-bit integers.
        if (U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            Fail("the stream does not start with a header record");
        const std::int32_t rootId = I32();
        I32();  // header id
        // The declarators are evaluated left to right, so major is read before minor.
        const std::int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0)
            Fail(fmt::format("unsupported format version {}.{}", major, minor));

        // Leaves through MessageEnd or a throw; a stream that stops early makes U8 fail.
        for (;;) {
            const std::uint8_t type = U8();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) Fail(Unexpected(type, "at the top level"));
            // The returned pointer can be dropped, since NewObject has already registered the
            // object by id and given it to the graph.
            ReadObject(static_cast<RecordType>(type));
        }
        if (pos_ != in_.size())
            Fail(fmt::format("{} bytes after the end of the message", in_.size() - pos_));

        // Runs after the last record because a reference may name an object that comes later.
        // These errors carry no byte position, as the cursor is at the end by now.
        for (auto& [value, id] : pending_) {
            auto it = byId_.find(id);
            if (it == byId_.end())
                throw ReadError(
                    fmt::format("reference to object {} that is not in the stream", id));
            // ReadValue has already set the slot's kind to Object, so the pointer is all that is
            // left to fill in.
            value->object = it->second;
        }
        auto root = byId_.find(rootId);
        if (root == byId_.end())
            throw ReadError(fmt::format("the root object {} is not in the stream", rootId));
        graph_.root = root->second;
        // Moving the graph moves the owning pointers and not the objects, so root and the links
        // just patched stay valid.
        return std::move(graph_);
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw ReadError(fmt::format("at byte {}: {}", pos_, what));
    }

    static std::string Unexpected(std::uint8_t type, const char* where) {
        if (type == static_cast<std::uint8_t>(RecordType::MethodCall) ||
            type == static_cast<std::uint8_t>(RecordType::MethodReturn))
            return "remote method call records are not accepted";
        return fmt::format("record type {} is not expected {}", type, where);
    }

    // Accepts codes 1 to 7 and 15 to 17, the records that define an object with an id. Codes 8 to
    // 14 between them are typed primitives, references, nulls, the end mark and libraries, which
    // the callers handle themselves.
    static bool IsObjectRecord(std::uint8_t t) {
        return (t >= static_cast<std::uint8_t>(RecordType::ClassWithId) &&
                t <= static_cast<std::uint8_t>(RecordType::BinaryArray)) ||
               (t >= static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive) &&
                t <= static_cast<std::uint8_t>(RecordType::ArraySingleString));
    }

    // --- raw input

    std::size_t Left() const { return in_.size() - pos_; }
    // Every advance of pos_ follows a successful Need, so pos_ stays within the input and Left
    // cannot wrap. Comparing with Left also avoids a sum pos_ + n that could overflow.
    void Need(std::size_t n) const {
        if (Left() < n) Fail("unexpected end of the stream");
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(in_[pos_++]);
    }
    // Copies with memcpy because pos_ has no alignment. The bytes are taken in host order, which
    // matches the little-endian format on a little-endian machine.
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t I32() { return Raw<std::int32_t>(); }
    // Counts are signed in the stream. Callers cast the result to size_t, where a negative number
    // would turn into a huge one, so it is refused here.
    std::int32_t Count(const char* what) {
        std::int32_t n = I32();
        if (n < 0) Fail(fmt::format("negative {} {}", what, n));
        return n;
    }
    // The length comes first in groups of seven bits, lowest group first, with the high bit
    // meaning that another byte follows. Bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    std::string String() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = U8();
            // The fifth byte supplies bits 28 to 30, so 0x07 is its largest value and the length
            // stays at or below 2^31 - 1. A continuation bit in this byte fails the same test.
            if (i == 4 && b > 0x07) Fail("string length out of range");
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) Fail("string length out of range");
        }
        // Both checks stand before the copy, so a false length allocates nothing.
        Need(length);
        Charge(length);
        std::string s(in_.substr(pos_, length));
        pos_ += length;
        return s;
    }

    // Adds to a running estimate that is not reduced again. The first test keeps the subtraction
    // from wrapping. With a limit of 100 and 70 used, 30 more passes (70 > 70 is false) and 40
    // more fails (70 > 60).
    void Charge(std::size_t bytes) {
        if (bytes > limits_.maxMemory || used_ > limits_.maxMemory - bytes)
            Fail("the stream would need more memory than allowed");
        used_ += bytes;
    }

    // --- types and primitives

    PrimitiveType ReadPrimitiveType() {
        const std::uint8_t t = U8();
        // Code 4 is a gap in PrimitiveType, so a plain range test would let it through.
        const bool valid = (t >= 1 && t <= 16 && t != 4);
        if (!valid) Fail(fmt::format("invalid primitive type {}", t));
        return static_cast<PrimitiveType>(t);
    }

    // Unsigned types land in the uint64_t alternative and signed ones in int64_t, so a Byte
    // answers AsUInt and gives null from AsInt. TimeSpan and DateTime keep their raw 64 bits,
    // undecoded.
    Primitive ReadPrimitive(PrimitiveType t) {
        Primitive p;
        p.type = t;
        switch (t) {
            case PrimitiveType::Boolean:
                p.value = U8() != 0;
                break;
            case PrimitiveType::Byte:
                p.value = std::uint64_t{U8()};
                break;
            case PrimitiveType::SByte:
                p.value = std::int64_t{Raw<std::int8_t>()};
                break;
            case PrimitiveType::Int16:
                p.value = std::int64_t{Raw<std::int16_t>()};
                break;
            case PrimitiveType::UInt16:
                p.value = std::uint64_t{Raw<std::uint16_t>()};
                break;
            case PrimitiveType::Int32:
                p.value = std::int64_t{Raw<std::int32_t>()};
                break;
            case PrimitiveType::UInt32:
                p.value = std::uint64_t{Raw<std::uint32_t>()};
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                p.value = Raw<std::int64_t>();
                break;
            case PrimitiveType::UInt64:
                p.value = Raw<std::uint64_t>();
                break;
            case PrimitiveType::Single:
                p.value = double{Raw<float>()};
                break;
            case PrimitiveType::Double:
                p.value = Raw<double>();
                break;
            case PrimitiveType::Decimal:
                p.value = String();
                break;
            case PrimitiveType::Char: {
                // At the end of the input lead becomes 0, which counts as a one-byte character,
                // and Need(1) then reports the missing data.
                const std::uint8_t lead =
                    static_cast<std::uint8_t>(in_.size() > pos_ ? in_[pos_] : 0);
                // The leading bits give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is
                // 0xE, so three. A continuation byte such as 0x80 matches no pattern and gives 0.
                const std::size_t n = lead < 0x80           ? 1
                                      : (lead >> 5) == 0x6  ? 2
                                      : (lead >> 4) == 0xE  ? 3
                                      : (lead >> 3) == 0x1E ? 4
                                                            : 0;
                if (n == 0) Fail("invalid UTF-8 character");
                Need(n);
                for (std::size_t i = 1; i < n; ++i)
                    if ((static_cast<std::uint8_t>(in_[pos_ + i]) & 0xC0) != 0x80)
                        Fail("invalid UTF-8 character");
                p.value = std::string(in_.substr(pos_, n));
                pos_ += n;
                break;
            }
        }
        return p;
    }

    BinaryType ReadBinaryType() {
        const std::uint8_t t = U8();
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            Fail(fmt::format("invalid member type {}", t));
        return static_cast<BinaryType>(t);
    }

    // Needs t.type to be set already, since that decides what follows: a primitive code, a class
    // name, a class name with a library id, or nothing.
    void ReadTypeExtra(TypeInfo& t) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                t.className = String();
                break;
            case BinaryType::Class:
                t.className = String();
                t.library = LibraryName(I32());
                break;
            default:
                break;
        }
    }

    // --- libraries and objects

    void ReadLibrary() {
        const std::int32_t id = I32();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail(fmt::format("library {} declared twice", id));
    }

    const std::string& LibraryName(std::int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail(fmt::format("library {} is not declared", id));
        return it->second;
    }

    // Called before the contents are read, so the id is taken by the time nested records ask for
    // theirs. The checks precede the allocation, and a repeated id would otherwise replace the
    // earlier object in byId_.
    Object* NewObject(Object::Kind kind, std::int32_t id) {
        if (id == 0) Fail("object id 0");
        if (byId_.size() >= limits_.maxObjects) Fail("too many objects");
        if (byId_.count(id)) Fail(fmt::format("object id {} appears twice", id));
        Charge(sizeof(Object));
        auto o = std::make_unique<Object>();
        o->kind = kind;
        o->id = id;
        Object* p = graph_.Adopt(std::move(o));
        byId_[id] = p;
        return p;
    }

    Object* ReadObject(RecordType type) {
        // Counts the ReadObject calls in progress, and with them the native stack in use. A throw
        // skips the decrement, which does no harm because the Reader is then given up.
        if (++depth_ > limits_.maxDepth) Fail("records nest too deep");
        Object* o = nullptr;
        switch (type) {
            case RecordType::ClassWithId: {
                const std::int32_t id = I32();
                const std::int32_t layoutId = I32();
                // A layout goes by the id of the object that first declared it, not by a number of
                // its own.
                auto it = layouts_.find(layoutId);
                if (it == layouts_.end())
                    Fail(fmt::format("class layout {} is not in the stream before", layoutId));
                // Nested records may add layouts during this call. An unordered_map keeps its
                // elements in place when it grows, so the reference to it->second holds.
                o = ReadClassValues(id, it->second);
                break;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                o = ReadClassRecord(type);
                break;
            case RecordType::BinaryObjectString: {
                const std::int32_t id = I32();
                o = NewObject(Object::Kind::String, id);
                o->text = String();
                break;
            }
            case RecordType::BinaryArray:
                o = ReadBinaryArray();
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                o = ReadSingleArray(type);
                break;
            default:
                Fail(Unexpected(static_cast<std::uint8_t>(type), "as an object"));
        }
        --depth_;
        return o;
    }

    // Reads a class record that brings its own layout, stores the layout for later ClassWithId
    // records, then reads the values as for any other instance.
    Object* ReadClassRecord(RecordType type) {
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                           type == RecordType::ClassWithMembersAndTypes;
        const bool system = type == RecordType::SystemClassWithMembers ||
                            type == RecordType::SystemClassWithMembersAndTypes;
        const std::int32_t id = I32();
        auto layout = std::make_shared<Layout>();
        layout->className = String();
        const std::int32_t count = Count("member count");
        // A member name takes at least its one-byte length prefix, so a count above the bytes left
        // cannot be genuine. The test comes before the reserve and resize that depend on the
        // count.
        if (static_cast<std::size_t>(count) > Left()) Fail("member count beyond the stream");
        Charge(static_cast<std::size_t>(count) * (sizeof(std::string) + sizeof(TypeInfo)));
        layout->names.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) layout->names.push_back(MemberName(String()));
        layout->types.resize(static_cast<std::size_t>(count));
        if (typed) {
            // The stream holds all type bytes first and then all extras, hence two loops; one
            // merged loop would read an extra as the next type. The library id comes after both.
            for (auto& t : layout->types) t.type = ReadBinaryType();
            for (auto& t : layout->types) ReadTypeExtra(t);
        }
        // Without member types every value is a whole record.
        if (!system) layout->library = LibraryName(I32());
        // Summed once here and charged per instance in ReadClassValues.
        layout->bytes = layout->className.size() + layout->library.size();
        for (std::int32_t i = 0; i < count; ++i)
            layout->bytes += sizeof(Member) + layout->names[i].size() +
                             layout->types[i].className.size() + layout->types[i].library.size();
        // Without this test the assignment below would replace the layout that earlier records
        // refer to by this id.
        if (layouts_.count(id)) Fail(fmt::format("object id {} appears twice", id));
        // Stored before the values are read, so a member written inline can already use this
        // layout.
        layouts_[id] = layout;
        return ReadClassValues(id, layout);
    }

    Object* ReadClassValues(std::int32_t id, const std::shared_ptr<Layout>& layout) {
        Object* o = NewObject(Object::Kind::Class, id);
        // A ClassWithId record needs nine bytes before its values, yet each instance gets its own
        // copy of the names and types. Charging that copy keeps many short records from growing
        // past the memory limit.
        Charge(layout->bytes);
        o->className = layout->className;
        o->library = layout->library;
        const std::size_t n = layout->names.size();
        // Sized once, before any value is read: pending_ keeps addresses of these slots, and a
        // later growth would move them.
        o->members.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            Member& m = o->members[i];
            m.name = layout->names[i];
            m.type = layout->types[i];
            if (m.type.type == BinaryType::Primitive) {
                m.value = Value::Of(ReadPrimitive(m.type.primitive));
            } else {
                // Stays 0 unless the value is a null record. One null fills one member; a longer
                // run is refused, so nulls do not spread over several members.
                std::int64_t nulls = 0;
                ReadValue(m.value, nulls);
                if (nulls > 1) Fail("a run of nulls among class members");
            }
        }
        // A struct or enumeration is recognisable only by being written inline.
        o->valueType = depth_ > 1;
        return o;
    }

    // Fills an array whose element type is already set. The limits are tested in turn before the
    // resize, so a false length fails before memory is taken for it.
    void Elements(Object* a, std::int64_t total) {
        // elements_ never passes maxElements, so the difference cannot wrap.
        if (total > static_cast<std::int64_t>(limits_.maxElements - elements_))
            Fail("arrays hold more elements than allowed");
        elements_ += static_cast<std::size_t>(total);
        if (a->elementType.type == BinaryType::Primitive) {
            // Raw values: each takes at least its minimum size, so the input bounds the count.
            if (static_cast<std::uint64_t>(total) > Left() / MinSize(a->elementType.primitive))
                Fail("array length beyond the stream");
        }
        // For other element types the input does not bound the count: five bytes of
        // ObjectNullMultiple can stand for a very long run. The element limit and this charge do
        // it instead.
        Charge(static_cast<std::size_t>(total) * sizeof(Value));
        a->elements.resize(static_cast<std::size_t>(total));
        if (a->elementType.type == BinaryType::Primitive) {
            for (auto& e : a->elements) e = Value::Of(ReadPrimitive(a->elementType.primitive));
            return;
        }
        for (std::int64_t i = 0; i < total;) {
            std::int64_t nulls = 0;
            ReadValue(a->elements[static_cast<std::size_t>(i)], nulls);
            if (nulls > total - i) Fail("a run of nulls past the end of the array");
            // A run fills several slots at once, and those after the first are Null from the
            // resize. With total 5, a value at 0 and a run of 3 at 1, i goes 0, 1, 4, and one more
            // value ends the array.
            i += nulls > 0 ? nulls : 1;
        }
    }

    Object* ReadSingleArray(RecordType type) {
        const std::int32_t id = I32();
        const std::int32_t length = Count("array length");
        Object* a = NewObject(Object::Kind::Array, id);
        a->arrayKind = ArrayKind::Single;
        a->lengths = {length};
        a->lowerBounds = {0};
        // The primitive code stands after the length, so the type is settled here, just ahead of
        // the elements. The other two forms imply their type.
        if (type == RecordType::ArraySinglePrimitive)
            a->elementType = TypeInfo::Of(ReadPrimitiveType());
        else if (type == RecordType::ArraySingleString)
            a->elementType = TypeInfo::String();
        else
            a->elementType = TypeInfo::Object();
        Elements(a, length);
        return a;
    }

    Object* ReadBinaryArray() {
        const std::int32_t id = I32();
        const std::uint8_t kind = U8();
        if (kind > static_cast<std::uint8_t>(ArrayKind::RectangularOffset))
            Fail(fmt::format("invalid array kind {}", kind));
        const std::int32_t rank = I32();
        if (rank < 1 || rank > limits_.maxRank) Fail(fmt::format("invalid array rank {}", rank));
        Object* a = NewObject(Object::Kind::Array, id);
        a->arrayKind = static_cast<ArrayKind>(kind);
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t n = Count("array length");
            a->lengths.push_back(n);
            // Testing after each factor keeps both operands below 2^31, so the 64-bit product
            // cannot overflow. Lengths 70000 and 70000 give 4,900,000,000 and fail. A zero length
            // makes the total 0 and the array empty.
            total *= n;
            if (total > INT32_MAX) Fail("array too large");
        }
        const bool offset = a->arrayKind == ArrayKind::SingleOffset ||
                            a->arrayKind == ArrayKind::JaggedOffset ||
                            a->arrayKind == ArrayKind::RectangularOffset;
        // The stream holds bounds for the offset kinds alone; the others get 0 per dimension, so
        // lowerBounds and lengths have equal size here.
        for (std::int32_t i = 0; i < rank; ++i) a->lowerBounds.push_back(offset ? I32() : 0);
        a->elementType.type = ReadBinaryType();
        ReadTypeExtra(a->elementType);
        Elements(a, total);
        return a;
    }

    // One member or element record. A run of nulls sets `nulls` to its length.
    void ReadValue(Value& out, std::int64_t& nulls) {
        for (;;) {
            const std::uint8_t type = U8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    // A library record may stand in front of a value without being one, so the
                    // loop goes on to the next record.
                    continue;
                case RecordType::ObjectNull:
                    out = Value::Null();
                    nulls = 1;
                    return;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    nulls = type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                                ? U8()
                                : I32();
                    // A count below 1 would also break Elements, which takes 0 to mean a single
                    // value.
                    if (nulls < 1) Fail("an empty run of nulls");
                    out = Value::Null();
                    return;
                }
                case RecordType::MemberReference: {
                    const std::int32_t id = I32();
                    out = Value{Value::Kind::Object, {}, nullptr};
                    // Keeps the address of the slot itself, so callers must pass the final place
                    // of the value and not a local copy.
                    pending_.emplace_back(&out, id);
                    return;
                }
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType t = ReadPrimitiveType();
                    out = Value::Of(ReadPrimitive(t));
                    return;
                }
                default:
                    if (!IsObjectRecord(type)) Fail(Unexpected(type, "as a value"));
                    out = Value::Of(ReadObject(static_cast<RecordType>(type)));
                    return;
            }
        }
    }

    // A view: the caller's bytes must last until Run returns. The graph holds copies and does not
    // need them afterwards.
    std::string_view in_;
    std::size_t pos_ = 0;
    Limits limits_;
    std::size_t used_ = 0;
    std::size_t elements_ = 0;
    int depth_ = 0;
    Graph graph_;
    std::unordered_map<std::int32_t, Object*> byId_;
    std::unordered_map<std::int32_t, std::shared_ptr<Layout>> layouts_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Values are slots of vectors sized before they are filled, so the pointers stay valid.
    std::vector<std::pair<Value*, std::int32_t>> pending_;
};

}  // namespace

// Error texts are non-empty, so ok() is false after a failure, and the graph is then empty with a
// null root.
ReadResult Read(std::string_view bytes, const Limits& limits) {
    ReadResult result;
    try {
        result.graph = Reader(bytes, limits).Run();
    } catch (const ReadError& e) {
        result.graph = Graph();
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.graph = Graph();
        result.error = "out of memory";
    }
    return result;
}

std::optional<std::string> ReadStringStream(std::string_view bytes, std::string* error) {
    ReadResult r = Read(bytes);
    std::string why = r.error;
    // Run throws when it finds no root object, so root is non-null whenever ok() holds and can be
    // used here.
    if (r.ok() && !r.graph.root->IsString()) why = "the stream holds no single string";
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    return std::move(r.graph.root->text);
}

}  // namespace engine::nrbf
