#pragma once
// First-match lookups and removals over the tree's lists, which hand out the
// addresses of their stored elements.

#include <algorithm>
#include <list>

namespace kest::devices::detail {

template <class T, class Predicate>
const T* FindFirst(const std::list<T>& items, Predicate matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    return found != items.end() ? &*found : nullptr;
}

template <class T, class Predicate>
bool RemoveFirst(std::list<T>& items, Predicate matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

template <class T>
auto HasId(int id) {
    return [id](const T& item) { return item.GetId() == id; };
}

template <class T>
auto HasGuid(const CString& guid) {
    return [&guid](const T& item) { return item.GetGuid() == guid; };
}

}  // namespace kest::devices::detail
