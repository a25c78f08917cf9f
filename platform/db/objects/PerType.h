#pragma once
// A drawing has many objects and few types: what depends on an object's type alone (a cast,
// a class test) is worked out once per type and then looked up.

#include <typeinfo>
#include <unordered_map>

namespace platform::db {

template <class Value>
class PerType {
public:
    // What `work` makes of the first object of the object's type that was asked about.
    template <class Object, class Work>
    const Value& of(const Object& object, Work work) {
        const auto [at, added] = m_known.try_emplace(&typeid(object));
        if (added) at->second = work(object);
        return at->second;
    }

private:
    std::unordered_map<const std::type_info*, Value> m_known;
};

}  // namespace platform::db
