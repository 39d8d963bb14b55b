/*
 * Builds and queries an in-memory graph of strings, class instances and arrays. The New methods
 * fill in an object and pass it to Adopt, which makes the graph its owner and returns a plain
 * pointer that stays good as more objects are added, since each lives in its own allocation.
 */
#include "engine/serialization/NrbfGraph.h"

namespace engine::nrbf {

// With duplicate names the first added wins.
const Member* Object::Find(std::string_view name) const {
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

// Recognises an enum by shape: a class whose single member is a primitive named value__. On false,
// `out` is left untouched.
bool Object::EnumValue(std::int64_t& out) const {
    if (!IsClass() || members.size() != 1 || members[0].name != "value__") return false;
    const Value& v = members[0].value;
    if (v.kind != Value::Kind::Primitive) return false;
    if (const std::int64_t* i = v.primitive.AsInt()) {
        out = *i;
        return true;
    }
    if (const std::uint64_t* u = v.primitive.AsUInt()) {
        // A larger value would turn negative in the signed result.
        if (*u > static_cast<std::uint64_t>(INT64_MAX)) return false;
        out = static_cast<std::int64_t>(*u);
        return true;
    }
    return false;
}

Object& Object::Add(std::string name, TypeInfo type, Value value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

Object* Graph::Adopt(std::unique_ptr<Object> object) {
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

Object* Graph::NewString(std::string text) {
    auto o = std::make_unique<Object>();
    o->kind = Object::Kind::String;
    o->text = std::move(text);
    return Adopt(std::move(o));
}

Object* Graph::NewClass(std::string className, std::string library, bool valueType) {
    auto o = std::make_unique<Object>();
    o->kind = Object::Kind::Class;
    o->className = std::move(className);
    o->library = std::move(library);
    o->valueType = valueType;
    return Adopt(std::move(o));
}

Object* Graph::NewArray(TypeInfo elementType, std::int32_t length) {
    auto o = std::make_unique<Object>();
    o->kind = Object::Kind::Array;
    o->arrayKind = ArrayKind::Single;
    // A negative length gives an empty array; cast to size_t unclamped, -1 would ask for a huge
    // resize.
    o->lengths = {length < 0 ? 0 : length};
    o->lowerBounds = {0};
    o->elementType = std::move(elementType);
    o->elements.resize(static_cast<std::size_t>(o->lengths[0]));
    return Adopt(std::move(o));
}

Object* Graph::NewEnum(std::string className, std::string library, std::int32_t value) {
    Object* o = NewClass(std::move(className), std::move(library), true);
    // This lone member is the shape EnumValue accepts.
    o->Add("value__", TypeInfo::Of(PrimitiveType::Int32), Value::Of(Primitive::Int32(value)));
    return o;
}

}  // namespace engine::nrbf
