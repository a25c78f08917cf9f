#include "platform/db/objects/AppName.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace platform::db {

namespace {

// The names given so far, spelled as given. A set's nodes never move, so a name found stays
// where it was found.
class NamePool {
public:
    const std::wstring* find(std::wstring_view name) {
        // Most names asked for in a row are one application's: that one skips the lock.
        thread_local const std::wstring* last = nullptr;
        if (last != nullptr && *last == name) return last;
        last = lookUp(name);
        return last;
    }

private:
    const std::wstring* lookUp(std::wstring_view name) {
        {
            const std::shared_lock reading(m_lock);
            if (const auto found = m_names.find(name); found != m_names.end()) return &*found;
        }
        const std::unique_lock writing(m_lock);
        return &*m_names.emplace(name).first;
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view name) const {
            return std::hash<std::wstring_view>()(name);
        }
    };
    std::shared_mutex m_lock;
    std::unordered_set<std::wstring, Hash, std::equal_to<>> m_names;
};

// Left standing at exit: objects of static databases may still name their applications then.
NamePool& Pool() {
    static NamePool* const pool = new NamePool;
    return *pool;
}

// Left standing too. A reader makes an application unnamed and names it once read: the empty
// name is asked for as often as any other.
const std::wstring* EmptyName() {
    static const std::wstring* const empty = new std::wstring;
    return empty;
}

}  // namespace

AppName::AppName() : m_name(EmptyName()) {}

AppName::AppName(std::wstring_view name) : m_name(name.empty() ? EmptyName() : Pool().find(name)) {}

}  // namespace platform::db
