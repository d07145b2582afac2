#pragma once

#include <map>

#include "common/TQXMLSerialization.h"
#include "framework/notation/TQMiniJSON.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"
#include "framework2/Shared.h"

namespace TQGameplay::Support {

// Both frameworks speak the same bytes, the same JSON and the same XML.

namespace TQNetworkSerialization = Shared::TQNetworkSerialization;
namespace TQHashSerialization = Shared::TQHashSerialization;
using Shared::hashtableFromBytes;
using Shared::toBytes;
using Shared::Support::TQXMLSerialization;

class TQMiniJSON : public Shared::RememberingJson<TQMiniJSON> {};

namespace MiniJsonExtensions {

std::string toJson(const Table& table);
std::string toJson(const std::map<std::string, std::string>& dictionary);
// Nothing when the text holds something else.
std::optional<Shared::TableList> arrayListFromJson(std::string_view json);
std::optional<Table> hashtableFromJson(std::string_view json);

} // namespace MiniJsonExtensions

} // namespace TQGameplay::Support
