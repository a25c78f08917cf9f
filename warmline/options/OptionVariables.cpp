/*
 * Gives every option of the schema's tables a variable and finds it by group and key. The store is
 * filled in one pass on first use: a row that names a member is bound to the profile record, any
 * other row gets a variable owned by the store. Look-ups then hand out typed pointers into that
 * storage, so a write through one is seen by every other holder of the same option.
 */
#include "warmline/options/OptionVariables.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "options/records/TextOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "profile/view/ProfOpt.h"
#include "warmline/options/schema/SchemaTables.h"

namespace wl {

bool g_dtmUseXRef = true;

namespace {

// A variable of its own, one alternative per option type in type-code order.
using OwnedVariable =
    std::variant<bool, int, double, CString, CEntOptItem, CTextOptItem, CMTextOptItem, CPolyOptItem,
                 CHatchOptItem, CSecOptItem, CDeviceOpt>;

// Turns a run-time type code into a compile-time alternative: the pack expands to a table with one
// maker per index, and the code picks the maker. Code 3, for example, yields an empty CString. The
// code isn't checked here, so a row's type must be below the number of alternatives.
template <std::size_t... I>
OwnedVariable MakeOwned(std::size_t type, std::index_sequence<I...>) {
    static constexpr OwnedVariable (*makers[])() = {
        [] { return OwnedVariable(std::in_place_index<I>); }...};
    return makers[type]();
}

// A group and key as the schema's tables spell them: the texts live as long as the program,
// and a look-up hashes the caller's texts in place instead of copying them.
using Key = std::pair<std::wstring_view, std::wstring_view>;

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
        const std::hash<std::wstring_view> hash;
        // The factor keeps a group and key apart from the same two texts swapped.
        return hash(key.first) * 31 + hash(key.second);
    }
};

class VariableStore {
public:
    VariableStore() {
        for (const schema::OptionGroup& group : schema::AllGroups()) {
            for (const schema::OptionRow& row : group.rows) {
                const OptionVariable variable = Place(group.key, row);
                if (row.build & schema::kInitial) Initialise(variable, row);
            }
        }
    }

    // Both texts must be non-null and null-terminated, as the views measure their length.
    OptionVariable Find(const wchar_t* group, const wchar_t* key) const {
        const auto found = m_variables.find(Key(group, key));
        if (found == m_variables.end())
            throw std::out_of_range(
                platform::WideToUtf8(std::wstring(L"no option ") + group + L"/" + key));
        return found->second;
    }

private:
    OptionVariable Place(const wchar_t* group, const schema::OptionRow& row) {
        const Key key(group, row.key);
        if (const auto* member = &row.member; member->index() != 0) {
            return m_variables[key] = std::visit(
                       [](auto pointer) -> OptionVariable {
                           // std::visit needs the lambda to compile for the empty alternative too,
                           // although the index test above keeps it from being reached.
                           if constexpr (std::is_same_v<decltype(pointer), std::monostate>)
                               throw std::logic_error("option without a member");
                           else
                               return &(GetProfOpt().*pointer);
                       },
                       *member);
        }
        // An unordered_map doesn't move its elements when it grows, so the address taken below
        // stays valid as more rows are placed. A group and key met twice keep the first variable.
        OwnedVariable& owned =
            m_owned.try_emplace(key, MakeOwned(row.type, std::make_index_sequence<11>()))
                .first->second;
        return m_variables[key] =
                   std::visit([](auto& value) { return OptionVariable(&value); }, owned);
    }

    // The initial value of a variable the schema build leaves alone.
    static void Initialise(const OptionVariable& variable, const schema::OptionRow& row) {
        std::visit([&](auto* value) { COptMapItem(row.type, value, {}).FromText(row.value); },
                   variable);
    }

    std::unordered_map<Key, OwnedVariable, KeyHash> m_owned;
    std::unordered_map<Key, OptionVariable, KeyHash> m_variables;
};

VariableStore& Store() {
    // Built on the first call, so a look-up made while other globals are being initialised still
    // finds a full store.
    static VariableStore store;
    return store;
}

}  // namespace

OptionVariable FindOptionVariable(const wchar_t* group, const wchar_t* key) {
    return Store().Find(group, key);
}

ProfOpt& GetProfOpt() {
    static ProfOpt record;
    return record;
}

CString& SlidingSupportsFilePath() {
    static CString path;
    return path;
}

}  // namespace wl
