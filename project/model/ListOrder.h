#pragma once
// The order of a folder's list of files or of sub-folders, items known by name.

#include <algorithm>
#include <vector>

namespace kest::project {

// Whether `mine` is in another order than the base's items followed by my additions.
template <class Item>
bool Reordered(const std::vector<Item>& mine, const std::vector<Item>& base) {
    auto inBase = [&](const Item& item) {
        return std::ranges::any_of(base, [&](const Item& b) { return b.name == item.name; });
    };
    std::vector<const Item*> expected;
    for (const Item& b : base)
        if (std::ranges::any_of(mine, [&](const Item& m) { return m.name == b.name; }))
            expected.push_back(&b);
    for (const Item& m : mine)
        if (!inBase(m)) expected.push_back(&m);
    if (expected.size() != mine.size()) return true;
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (expected[i]->name != mine[i].name) return true;
    return false;
}

// Puts the items of `target` that `order` holds in the order of `order`; the others follow
// in their own order.
template <class Item>
void FollowOrder(const std::vector<Item>& order, std::vector<Item>& target) {
    auto rank = [&](const Item& item) {
        const auto found =
            std::ranges::find_if(order, [&](const Item& o) { return o.name == item.name; });
        return found - order.begin();
    };
    std::ranges::stable_sort(target,
                             [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
}

}  // namespace kest::project
