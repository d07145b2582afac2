// Reading, writing and copying any described value.

#include <cstring>

#include <fmt/core.h>

#include "engine/core/Type.h"

namespace {

using Kind = ValueType::Kind;

// Enumerations are moved as bytes: reading one through an int would break the aliasing rules.
int LoadEnum(ValueRef value) {
    int number = 0;
    std::memcpy(&number, value.data, sizeof number);
    return number;
}

void ReadEnum(ValueRef value, const Json& json) {
    // A number is taken as it stands, even if no name belongs to it, while text must match a name.
    // Only text can therefore reach the error below.
    const std::optional<int> number = json.IsNumber() ? json.AsInt() : value.type->EnumValue(json.AsString());
    if (!number) {
        std::string choices;
        for (const EnumName& choice : *value.type->names)
            choices += fmt::format("{}{}", choices.empty() ? "" : ", ", choice.name);
        throw ContentError(fmt::format("\"{}\" is not one of {}", json.AsString(), choices));
    }
    std::memcpy(value.data, &*number, sizeof(int));
}

void ReadList(ValueRef list, const Json& json, const ReferenceReader& references) {
    const Json::Array& items = json.Items();
    // Emptying the list first makes every item start from its default. With the second Resize
    // alone, a record item would keep its old values in the fields that the JSON leaves out.
    list.Resize(0);
    list.Resize(items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        AtPlace(fmt::format("item {}", index), [&] { ReadJson(list.At(index), items[index], references); });
}

void ReadMap(ValueRef map, const Json& json, const ReferenceReader& references) {
    map.Resize(0);
    // Insert makes the entry and gives its address, and the value is then read in place. A read
    // that throws leaves the entry in the map with whatever it had received by then.
    for (const auto& [key, item] : json.Entries())
        AtPlace(key, [&] { ReadJson(ValueRef{map.type->element, map.type->insert(map.data, key)}, item, references); });
}

void ReadReference(ValueRef reference, const Json& json, const ReferenceReader& references) {
    // Clearing comes before both checks, so null gives an empty reference, and a missing reader
    // leaves no old id behind when it throws.
    reference.As<ObjectId>() = {};
    if (json.IsNull())
        return;
    // The reader is handed down unchanged through lists, maps, optionals and records, so a
    // reference at any depth ends here. Without a reader, null is the one value that a reference
    // accepts.
    if (!references)
        throw ContentError("only a scene or a template can refer to an object");
    references(reference, json.AsString());
}

void Copy(ValueRef to, ValueRef from, const std::function<void(ObjectId&)>& copied) {
    // Only the type of the target is consulted, so both values must be of that same type.
    const ValueType& type = *to.type;
    if (type.kind == Kind::Record) {
        CopyFields(type.record(), to.data, from.data, copied);
    } else if (type.element) {
        // The source must be a different value, because this would empty it too. Starting from
        // nothing also gives a shared_ptr holder a new value, instead of writing into one that
        // other holders may share.
        to.Resize(0);
        to.Resize(from.Size());
        for (std::size_t index = 0; index < from.Size(); ++index) {
            // A map has no slots after Resize, so each is made from the source's key. In a list or
            // an optional the slot already exists.
            void* item = type.kind == Kind::Map ? type.insert(to.data, std::string(type.keyAt(from.data, index)))
                                                : type.at(to.data, index);
            Copy({type.element, item}, from.At(index), copied);
        }
    } else {
        // What remains are the kinds built by ValueTypes::Plain, which have an assign. A new kind
        // with neither a record nor an element needs one as well.
        type.assign(to.data, from.data);
        // The callback gets the target's id after the assignment, so it can replace that id
        // without touching the source.
        if (type.kind == Kind::Reference && copied)
            copied(to.As<ObjectId>());
    }
}

} // namespace

void ReadJson(ValueRef value, const Json& json, const ReferenceReader& references) {
    switch (value.type->kind) {
    case Kind::Bool: value.As<bool>() = json.AsBool(); break;
    case Kind::Int: value.As<int>() = json.AsInt(); break;
    case Kind::Long: value.As<std::int64_t>() = json.AsLong(); break;
    case Kind::Float: value.As<float>() = json.AsFloat(); break;
    case Kind::Double: value.As<double>() = json.AsDouble(); break;
    case Kind::String: value.As<std::string>() = json.AsString(); break;
    case Kind::Vector2: value.As<Vector2>() = json.AsVector2(); break;
    case Kind::Vector3: value.As<Vector3>() = json.AsVector3(); break;
    case Kind::Vector4: value.As<Vector4>() = json.AsVector4(); break;
    case Kind::Quaternion: value.As<Quaternion>() = json.AsRotation(); break;
    case Kind::Color: value.As<Color>() = json.AsColor(); break;
    case Kind::Enum: ReadEnum(value, json); break;
    case Kind::List: ReadList(value, json, references); break;
    case Kind::Map: ReadMap(value, json, references); break;
    case Kind::Optional:
        // Growing to 1 keeps a value that is already there, so a record inside an optional is
        // updated field by field. Null drops the value.
        value.Resize(json.IsNull() ? 0 : 1);
        if (!json.IsNull())
            ReadJson(value.At(0), json, references);
        break;
    case Kind::Record: ReadJson(RecordRef{&value.type->record(), value.data}, json, references); break;
    case Kind::Reference: ReadReference(value, json, references); break;
    case Kind::Asset:
    case Kind::Custom: value.type->read(value.data, json); break;
    }
}

void ReadJson(RecordRef record, const Json& json, const ReferenceReader& references) {
    // The JSON drives the walk, so fields it doesn't name keep their values. An unknown name
    // throws, and the fields read before it stay changed.
    for (const auto& [name, value] : json.Entries()) {
        const Field* field = record.type->FindField(name);
        if (!field)
            throw ContentError(fmt::format("{} has no field \"{}\"", record.type->ShortName(), name));
        AtPlace(name, [&] { ReadJson(field->Of(record.data), value, references); });
    }
}

Json WriteJson(ValueRef value) {
    switch (value.type->kind) {
    case Kind::Bool: return value.As<bool>();
    case Kind::Int: return value.As<int>();
    case Kind::Long: return value.As<std::int64_t>();
    case Kind::Float: return value.As<float>();
    case Kind::Double: return value.As<double>();
    case Kind::String: return value.As<std::string>();
    case Kind::Vector2: return value.As<Vector2>();
    case Kind::Vector3: return value.As<Vector3>();
    case Kind::Vector4: return value.As<Vector4>();
    case Kind::Quaternion: return value.As<Quaternion>();
    case Kind::Color: return value.As<Color>();
    case Kind::Enum: {
        // The text is written only if EnumValue can turn it back into a value. Otherwise the
        // number goes out, which ReadEnum accepts, so a value without a name survives a round
        // trip.
        const std::string name = value.type->EnumText(LoadEnum(value));
        return value.type->EnumValue(name) ? Json(name) : Json(LoadEnum(value));
    }
    case Kind::List: {
        Json items = Json::List();
        for (std::size_t index = 0; index < value.Size(); ++index)
            items.Append(WriteJson(value.At(index)));
        return items;
    }
    case Kind::Map: {
        Json members = Json::Map();
        for (std::size_t index = 0; index < value.Size(); ++index)
            members[value.type->keyAt(value.data, index)] = WriteJson(value.At(index));
        return members;
    }
    case Kind::Optional: return value.Size() == 0 ? Json() : WriteJson(value.At(0));
    case Kind::Record: return WriteJson(RecordRef{&value.type->record(), value.data});
    // References, assets and custom values end up here as null, which the record overload then
    // leaves out. In a list they remain as null items, so the other items keep their positions.
    default: return {};
    }
}

Json WriteJson(RecordRef record) {
    Json members = Json::Map();
    for (const Field& field : record.type->Fields()) {
        // An empty optional is left out too. Reading the result into a record whose optional holds
        // a value therefore leaves that value in place.
        if (Json value = WriteJson(field.Of(record.data)); !value.IsNull())
            members[field.name] = std::move(value);
    }
    return members;
}

void CopyFields(const Type& type, void* to, const void* from, const std::function<void(ObjectId&)>& copied) {
    // Field::Of takes a mutable pointer, hence the cast. Copy must go on treating its second
    // argument as read-only.
    for (const Field& field : type.Fields())
        Copy(field.Of(to), field.Of(const_cast<void*>(from)), copied);
}
