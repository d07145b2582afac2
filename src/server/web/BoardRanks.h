#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

/// The order of every board's rows, kept beside the table so that a row's place is found in logarithmic time, however
/// far down it is. A row is its score and the number that orders equal scores, lower first. Not for use from two
/// threads at once.
class BoardRanks {
public:
    void Add(std::string_view board, std::int64_t score, std::int64_t id);
    void Remove(std::string_view board, std::int64_t score, std::int64_t id);

    /// From 1, best first; of equal scores, the lower id first. The row need not be on the board: then it is where it
    /// would go.
    std::int64_t Rank(std::string_view board, std::int64_t score, std::int64_t id) const;

    void Clear() { m_boards.clear(); }

private:
    /// Best first: the negated score, then the id.
    using Key = std::pair<std::int64_t, std::int64_t>;
    using Order = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

    std::map<std::string, Order, std::less<>> m_boards;
};
