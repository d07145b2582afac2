#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace TQ_GameplayFramework {

/// The viewpoints that one camera can show, in order. The same one may be listed more than once.
template <class Viewpoint>
class ViewpointList {
public:
    static constexpr int kNotListed = -1;

    void Assign(std::vector<Handle<Viewpoint>> viewpoints) { m_viewpoints = std::move(viewpoints); }
    void Add(Viewpoint& viewpoint) { m_viewpoints.emplace_back(&viewpoint); }
    void RemoveAll(const Viewpoint& viewpoint) {
        std::erase_if(m_viewpoints, [&](const Handle<Viewpoint>& listed) { return listed.Get() == &viewpoint; });
    }

    int Count() const { return static_cast<int>(m_viewpoints.size()); }
    bool IsEmpty() const { return m_viewpoints.empty(); }
    /// Null out of range.
    Viewpoint* At(int index) const { return index >= 0 && index < Count() ? m_viewpoints[index].Get() : nullptr; }

    int IndexOf(const Viewpoint* viewpoint) const {
        for (int index = 0; viewpoint && index < Count(); ++index) {
            if (At(index) == viewpoint)
                return index;
        }
        return kNotListed;
    }

    /// The first after `index` that can become active, going round once and ending on `index` itself.
    std::optional<int> NextAvailable(int index) const {
        for (int step = 1; step <= Count(); ++step) {
            const int candidate = (index + step) % Count();
            if (At(candidate) && At(candidate)->CanBecomeActive())
                return candidate;
        }
        return std::nullopt;
    }

private:
    std::vector<Handle<Viewpoint>> m_viewpoints;
};

} // namespace TQ_GameplayFramework
