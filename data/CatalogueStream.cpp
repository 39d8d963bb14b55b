/*
 * Turns a catalogue into the record graph of a .NET binary object stream and reads such a graph
 * back. On the way out, Encode has a Builder make the class, array, string and enumeration records
 * and hands the root to the NRBF writer. On the way in, Decode parses the bytes and FromGraph has
 * a Mapper walk the records into a MainGraphData; a MapError thrown during the walk ends it and
 * becomes the error text. Both directions remember the entries already handled, so a shared entry
 * stays shared. A Builder or Mapper serves a single call.
 */
#include "data/CatalogueStream.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "framework/StringHelper.h"

using namespace engine::nrbf;

namespace CatalogueStream {

const char* const kAssembly =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

namespace {

const char* const kCorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// One type argument qualified by its library: GraphCategory with kAssembly gives text that starts
// with "[GraphCategory, Assembly-CSharp, " and ends with one closing bracket.
std::string Arg(const std::string& type, const char* library) {
    return "[" + type + ", " + library + "]";
}
// Arg adds its own brackets inside these, so they come out doubled, as .NET writes a generic
// type's full name: a list of entries ends in [[CGraphData, Assembly-CSharp, ...]].
std::string ListOf(const std::string& element) {
    return "System.Collections.Generic.List`1[" + Arg(element, kAssembly) + "]";
}
// These names are built from one another at start-up. Within one source file such constants are
// initialised from top to bottom, so kEntryList has to stay above kPair and kDictionary.
const std::string kEntryList = ListOf("CGraphData");
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[" +
                          Arg("GraphCategory", kAssembly) + "," + Arg(kEntryList, kCorlib) + "]";
const std::string kDictionary = "System.Collections.Generic.Dictionary`2[" +
                                Arg("GraphCategory", kAssembly) + "," + Arg(kEntryList, kCorlib) +
                                "]";
const std::string kComparer =
    "System.Collections.Generic.EnumEqualityComparer`1[" + Arg("GraphCategory", kAssembly) + "]";

// The capacity a list reaches when filled by appending: 4, then doubling.
std::int32_t ListCapacity(std::size_t count) {
    // Without this case an empty list would get four slots; with it the array has none. Otherwise
    // 3 entries give 4, and 5 give 8.
    if (count == 0) return 0;
    std::size_t c = 4;
    while (c < count) c *= 2;
    return static_cast<std::int32_t>(c);
}

// The bucket count a hash dictionary reaches when filled by adding: 3, then the next prime
// at least twice as large.
std::int32_t HashSize(std::size_t count) {
    // The smallest listed size that holds the count is taken: 3 groups give 3, 4 give 7, 18 give
    // 37. Beyond the last size the count itself is returned.
    static const std::int32_t primes[] = {3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419};
    if (count == 0) return 0;
    for (std::int32_t p : primes)
        if (count <= static_cast<std::size_t>(p)) return p;
    return static_cast<std::int32_t>(count);
}

Value Int(std::int64_t v) {
    return Value::Of(Primitive::Int32(static_cast<std::int32_t>(v)));
}
Value Bool(bool v) {
    return Value::Of(Primitive::Bool(v));
}
Value Float(float v) {
    return Value::Of(Primitive::Single(v));
}
TypeInfo IntType() {
    return TypeInfo::Of(PrimitiveType::Int32);
}

class Builder {
  public:
    Graph graph;

    Object* Catalogue(const MainGraphData& data) {
        Object* root = graph.NewClass("MainGraphData", kAssembly);
        // Built before the dictionary, which needs this record for the New group; the entry
        // records made here are the ones the other groups then refer to.
        Object* all = EntryList(data.ListAllData);
        root->Add("ListAllData", TypeInfo::System(kEntryList), Value::Of(all));
        root->Add("DictGraph", TypeInfo::System(kDictionary), Value::Of(Dictionary(data, all)));
        graph.root = root;
        return root;
    }

  private:
    Object* Enum(const char* name, int value) { return graph.NewEnum(name, kAssembly, value); }

    // A list's members as the runtime keeps them: the backing array (longer than the count),
    // the count and a change counter. Empty lists share one empty array per element type.
    Object* List(const std::string& element, std::size_t count, std::vector<Value> values,
                 Value padding) {
        Object* list = graph.NewClass(ListOf(element), "");
        // operator[] adds a null pointer for the first empty list of an element type, which leads
        // into the creation below; later empty lists find the array and skip it.
        Object* items = count == 0 ? emptyArrays_[element] : nullptr;
        if (!items) {
            items = graph.NewArray(TypeInfo::Class(element, kAssembly), ListCapacity(count));
            // The array is filled to its capacity: three categories take four slots, the last one
            // holding the padding.
            for (std::size_t i = 0; i < items->elements.size(); ++i)
                items->elements[i] = i < values.size() ? values[i] : padding;
            if (count == 0) emptyArrays_[element] = items;
        }
        list->Add("_items", TypeInfo::Class(element + "[]", kAssembly), Value::Of(items));
        list->Add("_size", IntType(), Int(static_cast<std::int64_t>(count)));
        list->Add("_version", IntType(), Int(static_cast<std::int64_t>(count)));
        return list;
    }

    // A null entry is kept as a null slot, so the positions and the count match the given vector.
    Object* EntryList(const std::vector<CGraphDataPtr>& entries) {
        std::vector<Value> values;
        for (const CGraphDataPtr& e : entries)
            values.push_back(e ? Value::Of(Entry(*e)) : Value::Null());
        return List("CGraphData", entries.size(), std::move(values), Value::Null());
    }

    // The address of the entry is its identity here: two objects with the same GraphID become two
    // records, while one object listed in several groups becomes one.
    Object* Entry(const CGraphData& e) {
        // The reference stays valid while the record is filled, since an unordered_map does not
        // move its elements, even on a rehash. Assigning through it is what registers the entry.
        Object*& o = entries_[&e];
        if (o) return o;
        o = graph.NewClass("CGraphData", kAssembly);
        std::vector<Value> categories;
        for (GraphCategory c : e.ListCategory)
            categories.push_back(Value::Of(Enum("GraphCategory", static_cast<int>(c))));
        // An enumeration array holds values, never nulls: unused slots read as 0.
        Object* list = List("GraphCategory", e.ListCategory.size(), std::move(categories),
                            Value::Of(Enum("GraphCategory", 0)));
        o->Add("flag_new", TypeInfo::Of(PrimitiveType::Boolean), Bool(e.flag_new));
        o->Add("GraphID", TypeInfo::String(), Value::Of(graph.NewString(e.GraphID)));
        o->Add("operationType", TypeInfo::Class("OperationType", kAssembly),
               Value::Of(Enum("OperationType", static_cast<int>(e.operationType))));
        o->Add("getGraphType", TypeInfo::Class("GetGraphType", kAssembly),
               Value::Of(Enum("GetGraphType", static_cast<int>(e.getGraphType))));
        o->Add("location", TypeInfo::Class("GraphLocation", kAssembly),
               Value::Of(Enum("GraphLocation", static_cast<int>(e.location))));
        o->Add("ListCategory", TypeInfo::System(ListOf("GraphCategory")), Value::Of(list));
        o->Add("blockCount", IntType(), Int(e.blockCount));
        o->Add("likeCount", IntType(), Int(e.likeCount));
        o->Add("HasShowNew", TypeInfo::Of(PrimitiveType::Boolean), Bool(e.HasShowNew));
        o->Add("Recommend", TypeInfo::Of(PrimitiveType::Boolean), Bool(e.Recommend));
        o->Add("SvgWidth", TypeInfo::Of(PrimitiveType::Single), Float(e.SvgWidth));
        o->Add("SvgHeight", TypeInfo::Of(PrimitiveType::Single), Float(e.SvgHeight));
        o->Add("Score", IntType(), Int(e.Score));
        return o;
    }

    // The grouping takes the form in which a .NET Dictionary is serialised: a few plain members
    // and a flat array of pairs, without the buckets. The parameter all is the record already made
    // for ListAllData.
    Object* Dictionary(const MainGraphData& data, Object* all) {
        Object* dict = graph.NewClass(kDictionary, "");
        const std::size_t n = data.DictGraph.size();
        dict->Add("Version", IntType(), Int(static_cast<std::int64_t>(n)));
        dict->Add("Comparer", TypeInfo::System(kComparer),
                  Value::Of(graph.NewClass(kComparer, "")));
        dict->Add("HashSize", IntType(), Int(HashSize(n)));
        if (n == 0) return dict;  // an empty dictionary has no buckets and writes no pairs
        Object* pairs = graph.NewArray(TypeInfo::System(kPair), static_cast<std::int32_t>(n));
        std::size_t i = 0;
        for (const auto& [category, group] : data.DictGraph) {
            Object* pair = graph.NewClass(kPair, "", true);
            pair->Add("key", TypeInfo::Class("GraphCategory", kAssembly),
                      Value::Of(Enum("GraphCategory", static_cast<int>(category))));
            // The New group is the entry list itself, not a copy.
            Object* list = (category == GraphCategory::New && group == data.ListAllData)
                               ? all
                               : EntryList(group);
            pair->Add("value", TypeInfo::System(kEntryList), Value::Of(list));
            pairs->elements[i++] = Value::Of(pair);
        }
        dict->Add("KeyValuePairs", TypeInfo::System(kPair + "[]"), Value::Of(pairs));
        return dict;
    }

    // Keyed by address, so the catalogue must stay unchanged while the records are being built.
    std::unordered_map<const CGraphData*, Object*> entries_;
    std::unordered_map<std::string, Object*> emptyArrays_;
};

// --- reading

struct MapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts the bare name or one behind a namespace: Game.CGraphData matches CGraphData,
// MyCGraphData does not. The length test comes first because it keeps the index of the dot from
// falling below zero.
bool NamedAs(const Object& o, std::string_view name) {
    const std::string& n = o.className;
    return n == name ||
           (n.size() > name.size() && n.ends_with(name) && n[n.size() - name.size() - 1] == '.');
}

// The object a member refers to, or null when the member is missing or null.
const Object* Ref(const Object& owner, const char* name) {
    const Member* m = owner.Find(name);
    if (!m || m->value.IsNull()) return nullptr;
    if (m->value.kind != Value::Kind::Object)
        throw MapError(fmt::format("{}.{} is not an object", owner.className, name));
    return m->value.object;
}

// Null for a missing or null member, as with Ref; ReadBool and ReadFloat then leave their output
// as it was.
const Primitive* Prim(const Object& owner, const char* name) {
    const Member* m = owner.Find(name);
    if (!m || m->value.IsNull()) return nullptr;
    if (m->value.kind != Value::Kind::Primitive)
        throw MapError(fmt::format("{}.{} is not a plain value", owner.className, name));
    return &m->value.primitive;
}

// Takes a plain integer or an enumeration record. An unsigned value above INT32_MAX falls through
// to the error, whereas a signed one may come back wider than 32 bits, so the callers check the
// range.
std::int64_t IntegerOf(const Value& v, const std::string& where) {
    if (v.kind == Value::Kind::Primitive) {
        if (auto* i = v.primitive.AsInt()) return *i;
        if (auto* u = v.primitive.AsUInt(); u && *u <= INT32_MAX)
            return static_cast<std::int64_t>(*u);
    } else if (v.kind == Value::Kind::Object) {
        std::int64_t e = 0;
        if (v.object->EnumValue(e)) return e;
    }
    throw MapError(where + " is not an integer or enumeration value");
}

// Only the 32-bit range is checked. A number that names no enumerator of E is kept as it is.
template <class E>
E EnumOf(const Value& v, const std::string& where) {
    std::int64_t n = IntegerOf(v, where);
    if (n < INT32_MIN || n > INT32_MAX) throw MapError(where + " is out of range");
    return static_cast<E>(n);
}

// A missing or null member keeps the value already in out, and the Read functions below work the
// same way. An entry without Score therefore keeps the 5 that CGraphData starts with.
void ReadBool(const Object& o, const char* name, bool& out) {
    if (const Primitive* p = Prim(o, name)) {
        if (!p->AsBool()) throw MapError(fmt::format("{}.{} is not a bool", o.className, name));
        out = *p->AsBool();
    }
}

void ReadInt(const Object& o, const char* name, int& out) {
    if (const Member* m = o.Find(name); m && !m->value.IsNull()) {
        std::int64_t n = IntegerOf(m->value, o.className + "." + name);
        if (n < INT32_MIN || n > INT32_MAX)
            throw MapError(fmt::format("{}.{} is out of range", o.className, name));
        out = static_cast<int>(n);
    }
}

void ReadFloat(const Object& o, const char* name, float& out) {
    if (const Primitive* p = Prim(o, name)) {
        if (auto* d = p->AsReal())
            out = static_cast<float>(*d);
        else if (auto* i = p->AsInt())
            out = static_cast<float>(*i);
        else
            throw MapError(fmt::format("{}.{} is not a number", o.className, name));
    }
}

template <class E>
void ReadEnum(const Object& o, const char* name, E& out) {
    if (const Member* m = o.Find(name); m && !m->value.IsNull())
        out = EnumOf<E>(m->value, o.className + "." + name);
}

// The used part of a list's backing array.
std::vector<Value> ListItems(const Object& list) {
    if (!list.IsClass()) throw MapError("a list is expected, found another record");
    const Object* items = Ref(list, "_items");
    // A list without _size counts as empty, whatever its array holds.
    int size = 0;
    ReadInt(list, "_size", size);
    if (!items) {
        if (size != 0)
            throw MapError(fmt::format("{} has {} items but no array", list.className, size));
        return {};
    }
    if (!items->IsArray() || items->lengths.size() != 1)
        throw MapError(fmt::format("{}._items is not a one-dimensional array", list.className));
    // Checked before the iterator arithmetic below, which would otherwise run past the array. An
    // array of 4 with _size 3 passes and gives its first three values; _size 5 is refused.
    if (size < 0 || static_cast<std::size_t>(size) > items->elements.size())
        throw MapError(fmt::format("{} counts {} items in an array of {}", list.className, size,
                                   items->elements.size()));
    return {items->elements.begin(), items->elements.begin() + size};
}

class Mapper {
  public:
    MainGraphData Catalogue(const Object& root) {
        if (!root.IsClass() || !NamedAs(root, "MainGraphData"))
            throw MapError(
                fmt::format("the stream holds {}, not a catalogue",
                            root.IsClass() ? root.className : std::string("no class record")));
        MainGraphData data;
        if (const Object* all = Ref(root, "ListAllData")) data.ListAllData = Entries(*all);
        if (const Object* dict = Ref(root, "DictGraph")) Groups(*dict, data);
        return data;
    }

  private:
    std::vector<CGraphDataPtr> Entries(const Object& list) {
        std::vector<CGraphDataPtr> out;
        for (const Value& v : ListItems(list)) {
            if (v.IsNull()) continue;  // a null slot carries no picture
            if (v.kind != Value::Kind::Object)
                throw MapError("a catalogue list holds a plain value");
            out.push_back(Entry(*v.object));
        }
        return out;
    }

    CGraphDataPtr Entry(const Object& o) {
        // A record met before gives the same shared pointer, which is how a group and ListAllData
        // come to hold the same entry. Records found here have already passed the type check.
        auto known = entries_.find(&o);
        if (known != entries_.end()) return known->second;
        if (!o.IsClass() || !NamedAs(o, "CGraphData"))
            throw MapError(fmt::format("a catalogue list holds {}",
                                       o.IsClass() ? o.className : "a non-class record"));
        auto e = std::make_shared<CGraphData>();
        ReadBool(o, "flag_new", e->flag_new);
        if (const Object* id = Ref(o, "GraphID")) {
            if (!id->IsString()) throw MapError("CGraphData.GraphID is not a string");
            // Ids end up in JSON records and file names: bytes that are no text make the
            // whole stream unreadable rather than a record that cannot be written.
            if (!Torvesk::StringHelper::IsUtf8(id->text))
                throw MapError("CGraphData.GraphID is not UTF-8 text");
            e->GraphID = id->text;
        }
        ReadEnum(o, "operationType", e->operationType);
        ReadEnum(o, "getGraphType", e->getGraphType);
        ReadEnum(o, "location", e->location);
        if (const Object* categories = Ref(o, "ListCategory"))
            for (const Value& v : ListItems(*categories))
                e->ListCategory.push_back(EnumOf<GraphCategory>(v, "CGraphData.ListCategory"));
        ReadInt(o, "blockCount", e->blockCount);
        ReadInt(o, "Difficult", e->Difficult);
        ReadInt(o, "likeCount", e->likeCount);
        ReadBool(o, "HasShowNew", e->HasShowNew);
        ReadBool(o, "Recommend", e->Recommend);
        ReadFloat(o, "SvgWidth", e->SvgWidth);
        ReadFloat(o, "SvgHeight", e->SvgHeight);
        ReadInt(o, "Score", e->Score);
        // Registered once it is fully read; a failure before this point throws and ends the whole
        // decoding, so no half-filled entry is handed out.
        entries_[&o] = e;
        return e;
    }

    // Each group becomes a vector of its own, New included. Where its list refers to the same
    // records as ListAllData, the two vectors still compare equal pointer by pointer, and Encode
    // then writes one shared list again.
    void Groups(const Object& dict, MainGraphData& data) {
        if (!dict.IsClass()) throw MapError("DictGraph is not a dictionary record");
        const Object* pairs = Ref(dict, "KeyValuePairs");
        if (!pairs) return;  // an empty dictionary
        if (!pairs->IsArray()) throw MapError("DictGraph.KeyValuePairs is not an array");
        for (const Value& v : pairs->elements) {
            if (v.kind != Value::Kind::Object || !v.object->IsClass())
                throw MapError("DictGraph holds something other than key-value pairs");
            const Object& pair = *v.object;
            const Member* key = pair.Find("key");
            if (!key) throw MapError("a DictGraph pair has no key");
            auto category = EnumOf<GraphCategory>(key->value, "DictGraph key");
            const Object* list = Ref(pair, "value");
            // emplace leaves an existing key alone and reports false, so a repeated category is an
            // error rather than a silent loss of one group.
            if (!data.DictGraph
                     .emplace(category, list ? Entries(*list) : std::vector<CGraphDataPtr>{})
                     .second)
                throw MapError(
                    fmt::format("DictGraph names category {} twice", static_cast<int>(category)));
        }
    }

    std::unordered_map<const Object*, CGraphDataPtr> entries_;
};

}  // namespace

std::string Encode(const MainGraphData& data) {
    // The Builder is a named local so that its graph lives until the writer is done with the root.
    Builder b;
    return Write(*b.Catalogue(data)).bytes;
}

// Nothing of a partly mapped catalogue gets out, because a MapError drops it as a whole.
// Exceptions of other types pass through, and error is left untouched on success.
std::optional<MainGraphData> FromGraph(const Object& root, std::string* error) {
    try {
        return Mapper().Catalogue(root);
    } catch (const MapError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<MainGraphData> Decode(std::string_view bytes, std::string* error) {
    ReadResult r = Read(bytes);
    if (!r.ok()) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    // The graph in r may go after this, since the mapped entries hold copies and no pointers into
    // the records.
    return FromGraph(*r.graph.root, error);
}

}  // namespace CatalogueStream
