#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

/// A JSON value whose objects keep their order. Reading it as the wrong kind throws ContentError.
///
/// A value can also carry a ready-made asset, which is how builders hand meshes and textures to the scene loader.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(bool value);
    Json(std::int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(Vector2 value);
    Json(Vector3 value);
    Json(Vector4 value);
    Json(Quaternion value); ///< as [x, y, z, w]
    Json(Color value);
    Json(Array items);
    Json(Members members);
    template <std::derived_from<Asset> T>
    Json(std::shared_ptr<T> asset) : Json() {
        Carry(std::move(asset));
    }

    /// `Json::Map({{"name", "Rail"}, {"position", position}})`
    static Json Map(std::initializer_list<Member> members = {});
    static Json List(std::initializer_list<Json> items = {});

    /// What is wrong with a value of the outermost object, which costs only that key.
    struct Flaw {
        std::string key;
        std::string why;
        bool isLeftOut = false;  ///< the value is no longer there; otherwise it reads with U+FFFD for what was wrong
        bool isRepeated = false; ///< the key was given more than once: the later value is read, whole
    };

    /// Comments are allowed, and a byte order mark before the text is skipped. Of a key that an object repeats, the
    /// later value is kept. Throws ContentError with the line and column.
    static Json Parse(std::string_view text);
    /// The reader of every file that a player may edit by hand. As Parse, but a flaw in a value of the outermost object
    /// costs only its key, which `flaws` then gets, in the order met: a number that a double cannot hold (1e400) or
    /// that is misspelt (010), a word that JSON has no value for (True, NaN), an array or an object nested too deeply,
    /// and a slip in the text itself (a bracket too many, a text that is not closed), are left out; bytes that are no
    /// UTF-8, an escape that is no character (half of a surrogate pair, "\q"), and U+0000, in a key or a text, read as
    /// U+FFFD; a quote typed into a text, where its line shows where the text ends, reads as a quote; another control
    /// character in a text is taken as it is, and a key of the outermost object given twice is a flaw too, of which
    /// the later value is read (and what was found in the earlier, or a slip cost of it, is then not a flaw). A comma
    /// before the end of an object or an array, or left out between two members, a brace too many, a stray mark where a
    /// key should be, or a mark in place of the opening brace or before it (a quote, a figure or a word among them; one
    /// that is more than a bracket is a flaw), costs nothing; a text that ends inside a member closes all that is open,
    /// and one that starts with a key has lost its opening brace. A slip that leaves a text or an array open costs the
    /// members up to the next line that starts with a key, or up to the next key of its object on its own line; each
    /// member that it costs beside its own is a flaw too. After the outermost object, the next key is read as more of
    /// it, and text without one is passed over. Only a text that holds no outermost value, a value other than an object
    /// with more after it and no brace or key there, or an object of which every member is lost, throws. With a `depth`
    /// above 1, a flaw costs only the member of the innermost object of that many, from the outermost in, that it is
    /// in; its key is then the keys on the way, joined by '/'. An object of that depth holds no object: a line in it
    /// that starts with a key whose value is one is a member of the object around, as a closing brace left out before
    /// it meant.
    static Json ReadWhatItCan(std::string_view text, std::vector<Flaw>& flaws, std::size_t depth = 1);
    /// On one line, or indented.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return m_value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(m_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_value); }
    bool IsArray() const { return std::holds_alternative<Array>(m_value); }
    bool IsObject() const { return std::holds_alternative<Members>(m_value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    Vector2 AsVector2() const; ///< one number fills every component of a vector
    Vector3 AsVector3() const;
    Vector4 AsVector4() const;
    Quaternion AsRotation() const; ///< from three Euler angles or [x, y, z, w]
    Color AsColor() const;
    /// Null unless the value carries an asset.
    std::shared_ptr<Asset> CarriedAsset() const;

    /// A null value reads as empty, and becomes an array or an object when written through.
    const Array& Items() const;
    Array& Items();
    const Members& Entries() const;
    Members& Entries();

    const Json* Find(std::string_view key) const;
    /// Null when the key is missing.
    const Json& operator[](std::string_view key) const;
    /// Adds the key when it is missing.
    Json& operator[](std::string_view key);
    /// Throws when the key is missing.
    const Json& At(std::string_view key) const;
    void Erase(std::string_view key);
    void Append(Json item);

    /// Lays `changes` over this value: objects merge key by key, anything else is replaced.
    void Merge(const Json& changes);

    bool operator==(const Json& other) const;

private:
    void Carry(std::shared_ptr<Asset> asset);
    [[noreturn]] void Expected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members, std::shared_ptr<Asset>>
        m_value;
};
