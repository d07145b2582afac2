/*
 * Resolves a query path by walking the tree one step at a time. What has been reached decides how
 * the next step is read: as a name in a node, or as an index in a list. The typed getters run the
 * same walk and give null when it ends at another kind.
 */
#include "common/formats/XMLNode.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace LightXML {
namespace {

// Texts come first, so a child element named "_text" cannot be reached by a path.
XMLNode::Object StepIntoNode(const XMLNode& node, std::string_view key) {
    if (const auto text = node.texts.find(key); text != node.texts.end()) {
        return &text->second;
    }
    if (const auto list = node.children.find(key); list != node.children.end()) {
        return &list->second;
    }
    return {};
}

XMLNode::Object StepIntoList(const XMLNodeList& list, std::string_view indexText) {
    std::size_t index = 0;
    const char* end = indexText.data() + indexText.size();
    const auto parsed = std::from_chars(indexText.data(), end, index);
    // The whole step must be a number within the list; "", "1a" and "-1" all lead nowhere.
    if (parsed.ec != std::errc() || parsed.ptr != end || index >= list.size()) {
        return {};
    }
    return &list[index];
}

template <typename T>
const T* As(const XMLNode::Object& object) {
    const auto* pointer = std::get_if<const T*>(&object);
    return pointer ? *pointer : nullptr;
}

} // namespace

XMLNode::Object XMLNode::GetObject(std::string_view path) const {
    Object reached = this;
    std::size_t stepStart = 0;
    // The comparison includes the end, so an empty path still makes one step, with an empty name,
    // and does not give this node itself.
    while (stepStart <= path.size()) {
        const std::size_t stepEnd = std::min(path.find('>', stepStart), path.size());
        const std::string_view step = path.substr(stepStart, stepEnd - stepStart);
        if (const XMLNode* node = As<XMLNode>(reached)) {
            reached = StepIntoNode(*node, step);
        } else if (const XMLNodeList* list = As<XMLNodeList>(reached)) {
            reached = StepIntoList(*list, step);
        } else {
            // The first step starts from a node, so stepStart is above 0 here and the subtraction
            // cannot wrap.
            Log::Info("xml path search truncated. Wanted: {} got: >{}", path, path.substr(0, stepStart - 1));
            break;
        }
        stepStart = stepEnd + 1;
    }
    return reached;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    return As<XMLNodeList>(GetObject(path));
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    return As<XMLNode>(GetObject(path));
}

const std::string* XMLNode::GetValue(std::string_view path) const {
    return As<std::string>(GetObject(path));
}

} // namespace LightXML
