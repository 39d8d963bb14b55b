/*
 * Turns an object graph into the bytes of a stream. Writer::Run writes the header and the root
 * under id 1, then drains a queue of objects found on the way. Classes and arrays held by
 * reference become top-level records, while strings and value types are written inline at first
 * use. Ids, texts, libraries and layouts already written are remembered, so later uses need just
 * an id. A library record has to be out before the record that names it begins. Write turns
 * exceptions into an error text and clears the bytes.
 */
#include "engine/serialization/NrbfWriter.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace engine::nrbf {
namespace {

// Thrown from any depth for a graph the format cannot hold; Write catches it through
// std::exception.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Inline value types nest in the stream; a graph whose value types contain themselves would
// never end.
constexpr int kMaxInlineDepth = 63;

class Out {
  public:
    std::string bytes;

    void U8(std::uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    void Record(RecordType t) { U8(static_cast<std::uint8_t>(t)); }
    template <class T>
    void Raw(T v) {
        char buf[sizeof(T)];
        std::memcpy(buf, &v, sizeof(T));  // the format is little-endian, as is every target
        bytes.append(buf, sizeof(T));
    }
    void I32(std::int32_t v) { Raw(v); }
    // Writes the length in groups of seven bits, lowest first, with the high bit set while more
    // follow: 300 becomes 0xAC 0x02. The size limit keeps the prefix within five bytes.
    void String(std::string_view s) {
        if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw WriteError("string too long");
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        bytes.append(s);
    }
};

// Takes whichever alternative the value holds, so a number need not be stored in the form its
// declared type suggests. NaN and infinity become 0; text has no numeric reading and throws.
std::int64_t SignedOf(const Primitive& p) {
    if (auto* i = p.AsInt()) return *i;
    if (auto* u = p.AsUInt()) return static_cast<std::int64_t>(*u);
    if (auto* b = p.AsBool()) return *b ? 1 : 0;
    if (auto* d = p.AsReal()) return std::isfinite(*d) ? static_cast<std::int64_t>(*d) : 0;
    throw WriteError("a text value where a number is declared");
}

double RealOf(const Primitive& p) {
    if (auto* d = p.AsReal()) return *d;
    return static_cast<double>(SignedOf(p));
}

// The declared type, not p.type, decides the width. A reader goes by the declaration too, so
// following p.type would put all later bytes out of step.
void WritePrimitive(Out& out, PrimitiveType type, const Primitive& p) {
    switch (type) {
        case PrimitiveType::Boolean:
            out.U8(SignedOf(p) != 0);
            return;
        case PrimitiveType::Byte:
            out.Raw(static_cast<std::uint8_t>(SignedOf(p)));
            return;
        case PrimitiveType::SByte:
            out.Raw(static_cast<std::int8_t>(SignedOf(p)));
            return;
        case PrimitiveType::Int16:
            out.Raw(static_cast<std::int16_t>(SignedOf(p)));
            return;
        case PrimitiveType::UInt16:
            out.Raw(static_cast<std::uint16_t>(SignedOf(p)));
            return;
        case PrimitiveType::Int32:
            out.Raw(static_cast<std::int32_t>(SignedOf(p)));
            return;
        case PrimitiveType::UInt32:
            out.Raw(static_cast<std::uint32_t>(SignedOf(p)));
            return;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            out.Raw(SignedOf(p));
            return;
        case PrimitiveType::UInt64:
            // Takes the unsigned value directly where there is one; other alternatives go through
            // SignedOf.
            out.Raw(p.AsUInt() ? *p.AsUInt() : static_cast<std::uint64_t>(SignedOf(p)));
            return;
        case PrimitiveType::Single:
            out.Raw(static_cast<float>(RealOf(p)));
            return;
        case PrimitiveType::Double:
            out.Raw(RealOf(p));
            return;
        // Written without a length prefix, since the lead byte tells a reader how many bytes
        // belong to the character.
        case PrimitiveType::Char: {
            const std::string* t = p.AsText();
            if (!t || t->empty() || t->size() > 4)
                throw WriteError("a char value must be one UTF-8 character");
            out.bytes.append(*t);
            return;
        }
        // A value without text is written as "0". A null in a Decimal slot takes this path,
        // because its primitive is the default integer 0.
        case PrimitiveType::Decimal: {
            const std::string* t = p.AsText();
            out.String(t ? *t : std::string("0"));
            return;
        }
    }
    throw WriteError(fmt::format("primitive type {} cannot be written", static_cast<int>(type)));
}

// Covers the two cases that WriteValue would write as ObjectNull, so that WriteElements can gather
// both into runs.
bool IsNullish(const Value& v) {
    return v.kind == Value::Kind::Null || (v.kind == Value::Kind::Object && !v.object);
}

// Serves one stream. It keeps the addresses of objects as keys, so the graph must stay in place
// and unchanged until Run returns.
class Writer {
  public:
    std::string Run(const Object& root) {
        out_.Record(RecordType::SerializedStreamHeader);
        out_.I32(1);   // root id
        out_.I32(-1);  // header id
        out_.I32(1);   // major version
        out_.I32(0);   // minor version
        if (root.IsString()) {
            // A string root takes id 1 directly, because WriteObject refuses strings.
            strings_[root.text] = 1;
            next_ = 2;
            out_.Record(RecordType::BinaryObjectString);
            out_.I32(1);
            out_.String(root.text);
        } else {
            // next_ starts at 1, so the root gets the id the header has just announced. It is
            // entered in ids_ first, so a member that points back at the root becomes a reference.
            ids_[&root] = next_++;
            WriteObject(root, 1);
        }
        // Writing an object may queue more. The loop ends because WriteValue queues an object when
        // it first gets an id, and so once.
        while (!queue_.empty()) {
            const Object* o = queue_.front();
            queue_.pop_front();
            WriteObject(*o, ids_.at(o));
        }
        out_.Record(RecordType::MessageEnd);
        return std::move(out_.bytes);
    }

  private:
    void WriteObject(const Object& o, std::int32_t id) {
        switch (o.kind) {
            case Object::Kind::Class:
                WriteClass(o, id);
                return;
            case Object::Kind::Array:
                WriteArray(o, id);
                return;
            case Object::Kind::String:
                // Strings are written inline at their first use; nothing is queued for them.
                throw WriteError("a string scheduled as a shared object");
        }
    }

    // Writes a record as a side effect on first use, so it may be called between records but not
    // once the fields of another record have begun.
    std::int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        std::int32_t id = next_++;
        libraries_[name] = id;
        out_.Record(RecordType::BinaryLibrary);
        out_.I32(id);
        out_.String(name);
        return id;
    }

    // Callers run this over the declared types before they start a record, which lets
    // WriteTypeExtra rely on libraries_.at finding the id.
    void DeclareLibraries(const TypeInfo& t) {
        if (t.type == BinaryType::Class) Library(t.library);
    }

    void WriteTypeExtra(const TypeInfo& t) {
        switch (t.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(t.className);
                break;
            case BinaryType::Class:
                out_.String(t.className);
                out_.I32(libraries_.at(t.library));
                break;
            default:
                break;
        }
    }

    // Joins library, class name and the name and type of the members in order. Two objects of one
    // class name but with different members get different keys, and so separate full records.
    static std::string LayoutKey(const Object& o) {
        std::string key = o.library + '\n' + o.className;
        for (const Member& m : o.members)
            key +=
                fmt::format("\n{}\t{}\t{}\t{}\t{}", m.name, static_cast<int>(m.type.type),
                            static_cast<int>(m.type.primitive), m.type.className, m.type.library);
        return key;
    }

    void WriteClass(const Object& o, std::int32_t id) {
        // Counts nested WriteClass calls. An object from the queue starts again at 1, so long
        // chains of shared objects do not add up.
        if (++depth_ > kMaxInlineDepth) throw WriteError("value types nest too deep");
        const bool system = o.library.empty();
        // For an inline value these library records come out just before the class record, a place
        // where a reader of values accepts them.
        if (!system) Library(o.library);
        for (const Member& m : o.members) DeclareLibraries(m.type);

        std::string key = LayoutKey(o);
        auto known = layouts_.find(key);
        if (known != layouts_.end()) {
            out_.Record(RecordType::ClassWithId);
            out_.I32(id);
            // The layout is named by the id of the first object written with it, not by an id of
            // its own.
            out_.I32(known->second);
        } else {
            // Entered before the members are written, so an inline member of the same layout can
            // use the short form. A reader must likewise register a layout before it reads the
            // values.
            layouts_[key] = id;
            out_.Record(system ? RecordType::SystemClassWithMembersAndTypes
                               : RecordType::ClassWithMembersAndTypes);
            out_.I32(id);
            out_.String(o.className);
            out_.I32(static_cast<std::int32_t>(o.members.size()));
            // Names, type bytes and type extras are three separate runs in the format, so these
            // loops cannot be merged.
            for (const Member& m : o.members) out_.String(m.name);
            for (const Member& m : o.members) out_.U8(static_cast<std::uint8_t>(m.type.type));
            for (const Member& m : o.members) WriteTypeExtra(m.type);
            if (!system) out_.I32(libraries_.at(o.library));
        }
        for (const Member& m : o.members) {
            if (m.type.type == BinaryType::Primitive) {
                if (m.value.kind == Value::Kind::Object)
                    throw WriteError(
                        fmt::format("member {}.{} is declared primitive", o.className, m.name));
                // A raw value with no record type in front. A Null member passes the default
                // primitive, integer 0, and comes out as zero for the numeric types.
                WritePrimitive(out_, m.type.primitive, m.value.primitive);
            } else {
                WriteValue(m.value);
            }
        }
        --depth_;
    }

    void WriteValue(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                out_.Record(RecordType::ObjectNull);
                return;
            case Value::Kind::Primitive:
                // A primitive in a slot not declared primitive has to carry its own type, so here
                // p.type is what counts.
                out_.Record(RecordType::MemberPrimitiveTyped);
                out_.U8(static_cast<std::uint8_t>(v.primitive.type));
                WritePrimitive(out_, v.primitive.type, v.primitive);
                return;
            case Value::Kind::Object:
                break;
        }
        if (!v.object) {
            out_.Record(RecordType::ObjectNull);
            return;
        }
        const Object& o = *v.object;
        if (o.IsString()) {
            // Strings are matched by text, not by address: two String objects with equal text
            // become one record and a reference to it.
            auto it = strings_.find(o.text);
            if (it != strings_.end()) return Reference(it->second);
            std::int32_t id = next_++;
            strings_[o.text] = id;
            out_.Record(RecordType::BinaryObjectString);
            out_.I32(id);
            out_.String(o.text);
            return;
        }
        auto it = ids_.find(&o);
        if (it != ids_.end()) return Reference(it->second);
        if (o.IsClass() && o.valueType) {
            // Inline at its first use; a value object the graph shares (or that contains
            // itself) is referred to by that record's id after.
            std::int32_t id = next_++;
            // Set before WriteClass, so a value that contains itself finds its id and ends in a
            // reference instead of endless recursion.
            ids_[&o] = id;
            return WriteClass(o, id);
        }
        std::int32_t id = next_++;
        ids_[&o] = id;
        // The reference goes out now and the record later, from the loop in Run. This keeps shared
        // objects at the top level and the call stack short for long linked chains.
        queue_.push_back(&o);
        Reference(id);
    }

    void Reference(std::int32_t id) {
        out_.Record(RecordType::MemberReference);
        out_.I32(id);
    }

    // Picks the shortest form: 1 uses a bare record, 2 to 255 a one-byte count, and 256 or more a
    // 32-bit count. Callers pass at least 1.
    void WriteNulls(std::int64_t n) {
        if (n == 1) {
            out_.Record(RecordType::ObjectNull);
        } else if (n < 256) {
            out_.Record(RecordType::ObjectNullMultiple256);
            out_.U8(static_cast<std::uint8_t>(n));
        } else {
            out_.Record(RecordType::ObjectNullMultiple);
            out_.I32(static_cast<std::int32_t>(n));
        }
    }

    void WriteElements(const Object& a) {
        if (a.elementType.type == BinaryType::Primitive) {
            for (const Value& e : a.elements) {
                if (e.kind == Value::Kind::Object)
                    throw WriteError("an object in a primitive array");
                WritePrimitive(out_, a.elementType.primitive, e.primitive);
            }
            return;
        }
        // Nulls are held back until a value or the end comes. For null, null, x, null the output
        // is a run of 2, x, then a single null. Without the last flush trailing nulls would be
        // lost.
        std::int64_t nulls = 0;
        for (const Value& e : a.elements) {
            if (IsNullish(e)) {
                ++nulls;
                continue;
            }
            if (nulls) WriteNulls(nulls);
            nulls = 0;
            WriteValue(e);
        }
        if (nulls) WriteNulls(nulls);
    }

    void WriteArray(const Object& a, std::int32_t id) {
        if (a.lengths.empty()) throw WriteError("an array without dimensions");
        std::int64_t total = 1;
        for (std::int32_t n : a.lengths) {
            if (n < 0) throw WriteError("a negative array length");
            total *= n;
            // Checked after each factor, so both operands stay below 2^31 and the 64-bit product
            // cannot overflow.
            if (total > INT32_MAX) throw WriteError("an array too large");
        }
        // A reader works out the element count from the lengths, so a mismatch would make it take
        // the wrong number of records.
        if (total != static_cast<std::int64_t>(a.elements.size()))
            throw WriteError("array lengths do not match its elements");
        const bool zeroBased =
            a.lowerBounds.empty() || (a.lowerBounds.size() == 1 && a.lowerBounds[0] == 0);
        const bool single = a.arrayKind == ArrayKind::Single && a.lengths.size() == 1 && zeroBased;
        const BinaryType et = a.elementType.type;
        // The short records have no field for a class name, rank or bounds, so they serve
        // one-dimensional, zero-based arrays of primitives, objects or strings. The rest take the
        // general BinaryArray form.
        if (single &&
            (et == BinaryType::Primitive || et == BinaryType::Object || et == BinaryType::String)) {
            out_.Record(et == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                        : et == BinaryType::Object  ? RecordType::ArraySingleObject
                                                    : RecordType::ArraySingleString);
            out_.I32(id);
            out_.I32(a.lengths[0]);
            if (et == BinaryType::Primitive)
                out_.U8(static_cast<std::uint8_t>(a.elementType.primitive));
            WriteElements(a);
            return;
        }
        // Has to precede the BinaryArray record, whose type extra names the library by id.
        DeclareLibraries(a.elementType);
        const bool offset = a.arrayKind == ArrayKind::SingleOffset ||
                            a.arrayKind == ArrayKind::JaggedOffset ||
                            a.arrayKind == ArrayKind::RectangularOffset;
        if (offset && a.lowerBounds.size() != a.lengths.size())
            throw WriteError("an offset array needs a lower bound per dimension");
        out_.Record(RecordType::BinaryArray);
        out_.I32(id);
        out_.U8(static_cast<std::uint8_t>(a.arrayKind));
        out_.I32(static_cast<std::int32_t>(a.lengths.size()));
        for (std::int32_t n : a.lengths) out_.I32(n);
        // Bounds are written for the offset kinds alone, since a reader learns from the kind byte
        // whether to expect them.
        if (offset)
            for (std::int32_t b : a.lowerBounds) out_.I32(b);
        out_.U8(static_cast<std::uint8_t>(et));
        WriteTypeExtra(a.elementType);
        WriteElements(a);
    }

    Out out_;
    // One counter for objects, strings and libraries alike, so their ids do not collide.
    std::int32_t next_ = 1;
    int depth_ = 0;
    // Keyed by address, so two equal but separate objects stay separate records.
    std::unordered_map<const Object*, std::int32_t> ids_;
    std::unordered_map<std::string, std::int32_t> strings_;
    std::map<std::string, std::int32_t> libraries_;
    std::unordered_map<std::string, std::int32_t> layouts_;
    std::deque<const Object*> queue_;
};

}  // namespace

WriteResult Write(const Object& root) {
    WriteResult result;
    try {
        result.bytes = Writer().Run(root);
    } catch (const std::exception& e) {
        // Drops what was written before the failure, so a half-finished stream does not reach the
        // caller.
        result.bytes.clear();
        result.error = e.what();
    }
    return result;
}

// Builds a lone String object without a Graph. If the write fails, the result is an empty string,
// as Write clears its bytes.
std::string WriteStringStream(std::string_view text) {
    Object s;
    s.kind = Object::Kind::String;
    s.text = std::string(text);
    return Write(s).bytes;
}

}  // namespace engine::nrbf
