#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace LightXML {

struct XMLNode;
using XMLNodeList = std::vector<XMLNode>;

/// One element read by XMLParser.
///
/// Queries take a path of steps joined by '>', such as "versions>0>platform>0>@id": a child's name is followed by its
/// index, and "_name", "_text" and "@attribute" give texts. Results point into the tree and are null when the path
/// leads nowhere or to something of another kind.
struct XMLNode {
    using Object = std::variant<std::monostate, const std::string*, const XMLNode*, const XMLNodeList*>;

    Object GetObject(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    const XMLNode* GetNode(std::string_view path) const;
    const std::string* GetValue(std::string_view path) const;

    std::map<std::string, std::string, std::less<>> texts{{"_text", ""}};
    std::map<std::string, XMLNodeList, std::less<>> children;
};

} // namespace LightXML
