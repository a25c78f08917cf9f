#pragma once
// A map that takes one pointer until its first entry: of the tens of thousands of devices a
// tracing places on the networks, only the casings carry end points and values. It reads and
// writes as the standard map it then holds. An empty one lends the iterators of one shared
// empty map, so a look-up in it compares equal to its end; those iterators do not outlive the
// first entry.

#include <initializer_list>
#include <map>
#include <memory>

namespace tracing {

template <class Key, class Value>
class LazyMap {
public:
    using Map = std::map<Key, Value>;
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename Map::value_type;
    using size_type = typename Map::size_type;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    LazyMap() = default;
    LazyMap(std::initializer_list<value_type> entries)
        : m_map(entries.size() == 0 ? nullptr : std::make_unique<Map>(entries)) {}
    LazyMap(const LazyMap& other) : m_map(CopyOf(other)) {}
    // A map moved from is empty and takes entries again.
    LazyMap(LazyMap&&) noexcept = default;
    LazyMap& operator=(const LazyMap& other) {
        if (this != &other) m_map = CopyOf(other);
        return *this;
    }
    LazyMap& operator=(LazyMap&&) noexcept = default;
    ~LazyMap() = default;

    bool empty() const { return m_map == nullptr || m_map->empty(); }
    size_type size() const { return m_map != nullptr ? m_map->size() : 0; }
    size_type count(const Key& key) const { return Read().count(key); }

    iterator begin() { return Lent().begin(); }
    iterator end() { return Lent().end(); }
    const_iterator begin() const { return Read().begin(); }
    const_iterator end() const { return Read().end(); }
    iterator find(const Key& key) { return Lent().find(key); }
    const_iterator find(const Key& key) const { return Read().find(key); }
    // Throws std::out_of_range for a missing key, as the map does.
    Value& at(const Key& key) { return Lent().at(key); }
    const Value& at(const Key& key) const { return Read().at(key); }

    Value& operator[](const Key& key) { return Filled()[key]; }
    size_type erase(const Key& key) { return m_map != nullptr ? m_map->erase(key) : 0; }
    void clear() { m_map.reset(); }

    friend bool operator==(const LazyMap& a, const LazyMap& b) { return a.Read() == b.Read(); }

private:
    static std::unique_ptr<Map> CopyOf(const LazyMap& other) {
        return other.empty() ? nullptr : std::make_unique<Map>(*other.m_map);
    }
    // Never written: an empty one's iterators reach no entry.
    static Map& SharedEmpty() {
        static Map empty;
        return empty;
    }
    const Map& Read() const { return m_map != nullptr ? *m_map : SharedEmpty(); }
    Map& Lent() { return m_map != nullptr ? *m_map : SharedEmpty(); }
    Map& Filled() {
        if (m_map == nullptr) m_map = std::make_unique<Map>();
        return *m_map;
    }

    std::unique_ptr<Map> m_map;  // null while empty
};

}  // namespace tracing
