/*
 * Keeps one JSON value in a variant and hands it out by kind: the As functions convert it, or
 * throw ContentError with a short quote of what was found. Null stands in for an empty list or
 * object: the const Items and Entries read it as empty, while the others turn it into one before
 * handing it out for change. Lookup, Append, Erase and Merge rest on those two, so content can be
 * built up from a value that starts as null.
 */
#include "engine/core/Json.h"

#include <utility>

#include <fmt/core.h>

namespace {

template <int Count>
glm::vec<Count, float> ReadVector(const Json& json) {
    // One number fills every component: 2 read as three numbers gives (2, 2, 2).
    if (json.IsNumber())
        return glm::vec<Count, float>(json.AsFloat());
    if (!json.IsArray() || json.Items().size() != Count)
        throw ContentError(fmt::format("expected {} numbers, found {:.60}", Count, json.Dump()));
    glm::vec<Count, float> vector;
    for (int index = 0; index < Count; ++index)
        vector[index] = json.Items()[index].AsFloat();
    return vector;
}

} // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // The copy is complete before the old value goes, so a value can be assigned a part of itself.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // `other` may be a part of this value, so take it out before letting go.
    auto taken = std::move(other.m_value);
    m_value = std::move(taken);
    return *this;
}

Json::Json(bool value) : m_value(value) {}
Json::Json(std::int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(static_cast<double>(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* text) : m_value(std::string(text)) {}
Json::Json(std::string text) : m_value(std::move(text)) {}
Json::Json(std::string_view text) : m_value(std::string(text)) {}
Json::Json(Vector2 value) : m_value(Array{value.x, value.y}) {}
Json::Json(Vector3 value) : m_value(Array{value.x, value.y, value.z}) {}
Json::Json(Vector4 value) : m_value(Array{value.x, value.y, value.z, value.w}) {}
Json::Json(Quaternion value) : Json(Vector4(value.x, value.y, value.z, value.w)) {}
Json::Json(Color value) : Json(value.Rgba()) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Members members) : m_value(std::move(members)) {}

Json Json::Map(std::initializer_list<Member> members) {
    return Members(members);
}

Json Json::List(std::initializer_list<Json> items) {
    return Array(items);
}

// A null pointer leaves the value as it was, so a null from CarriedAsset means that no asset is
// carried.
void Json::Carry(std::shared_ptr<Asset> asset) {
    if (asset)
        m_value = std::move(asset);
}

// Always throws, so callers go on after it as if their check had passed.
void Json::Expected(std::string_view kind) const {
    throw ContentError(fmt::format("expected {}, found {:.60}", kind, Dump()));
}

bool Json::AsBool() const {
    if (!IsBool())
        Expected("true or false");
    return std::get<bool>(m_value);
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value))
        Expected("a smaller number");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    if (IsInteger())
        return std::get<std::int64_t>(m_value);
    const double value = AsDouble();
    // The limit lies just below 2^63, about 9.22e18, so the cast below cannot overflow. Infinity
    // fails it too, and NaN fails the first test, being unequal to itself. 3.0 gives 3, and 3.5
    // throws.
    if (value != std::floor(value) || std::abs(value) > 9e18)
        Expected("a whole number");
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (!IsNumber())
        Expected("a number");
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(m_value)) : std::get<double>(m_value);
}

const std::string& Json::AsString() const {
    if (!IsString())
        Expected("a text");
    return std::get<std::string>(m_value);
}

Vector2 Json::AsVector2() const {
    return ReadVector<2>(*this);
}

Vector3 Json::AsVector3() const {
    return ReadVector<3>(*this);
}

Vector4 Json::AsVector4() const {
    return ReadVector<4>(*this);
}

Quaternion Json::AsRotation() const {
    // Four items are a quaternion, and three are Euler angles. A lone number throws in Items,
    // though AsVector3 would take it.
    if (Items().size() != 4)
        return FromEuler(AsVector3());
    const Vector4 parts = AsVector4();
    // The list holds x, y, z, w, as the constructor from a Quaternion writes it, but w goes first
    // here: [0, 0, 0, 1] becomes {1, 0, 0, 0}.
    return {parts.w, parts.x, parts.y, parts.z};
}

Color Json::AsColor() const {
    if (IsString()) {
        const std::optional<Color> color = Color::Parse(AsString());
        if (!color)
            Expected("a colour such as \"#1E88D2\"");
        return *color;
    }
    // Three items leave out the alpha, which is then 1.
    const Vector4 parts = Items().size() == 3 ? Vector4(AsVector3(), 1.0f) : AsVector4();
    return {parts.x, parts.y, parts.z, parts.w};
}

std::shared_ptr<Asset> Json::CarriedAsset() const {
    const auto* asset = std::get_if<std::shared_ptr<Asset>>(&m_value);
    return asset ? *asset : nullptr;
}

const Json::Array& Json::Items() const {
    static const Array kNone;
    if (!IsArray() && !IsNull())
        Expected("a list");
    return IsNull() ? kNone : std::get<Array>(m_value);
}

Json::Array& Json::Items() {
    if (IsNull())
        m_value = Array{};
    // Null was replaced above, so this reaches the value's own list and never the shared kNone,
    // which must not be changed.
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Members& Json::Entries() const {
    static const Members kNone;
    if (!IsObject() && !IsNull())
        Expected("an object");
    return IsNull() ? kNone : std::get<Members>(m_value);
}

Json::Members& Json::Entries() {
    if (IsNull())
        m_value = Members{};
    return const_cast<Members&>(std::as_const(*this).Entries());
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kMissing;
    const Json* found = Find(key);
    return found ? *found : kMissing;
}

// Adds the key where it is missing, even if the caller only meant to look; the const overload adds
// nothing.
Json& Json::operator[](std::string_view key) {
    if (const Json* found = Find(key))
        return const_cast<Json&>(*found);
    return Entries().emplace_back(key, Json()).second;
}

const Json& Json::At(std::string_view key) const {
    const Json* found = Find(key);
    if (!found)
        throw ContentError(fmt::format("\"{}\" is missing", key));
    return *found;
}

void Json::Erase(std::string_view key) {
    // Every entry of that name goes, where Find sees only the first.
    std::erase_if(Entries(), [key](const Member& member) { return member.first == key; });
}

void Json::Append(Json item) {
    Items().push_back(std::move(item));
}

void Json::Merge(const Json& changes) {
    // Only two objects are merged key by key; anything else, lists included, is replaced whole.
    // {"a": 1, "b": {"c": 2}} with {"b": {"d": 3}} gives {"a": 1, "b": {"c": 2, "d": 3}}. A null
    // in the changes overwrites the old value and does not remove its key.
    if (!IsObject() || !changes.IsObject()) {
        *this = changes;
        return;
    }
    for (const auto& [key, value] : changes.Entries())
        (*this)[key].Merge(value);
}

bool Json::operator==(const Json& other) const {
    // Only a mixed pair is compared as doubles, so 2 equals 2.0; two integers are compared
    // exactly, even where a double would round them.
    return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsDouble() == other.AsDouble()
                                                                              : m_value == other.m_value;
}
