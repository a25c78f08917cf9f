#include "options/map/CompareXmls.h"

#include <utility>
#include <vector>

#include "platform/xml/CMarkup.h"

namespace options {
namespace {

constexpr const wchar_t* kRoot = L"options";

struct Option {
    CString tag;
    CString name;
    CString data;
    std::vector<std::pair<CString, CString>> attributes;
};

bool IntoRoot(CMarkup& markup) {
    markup.ResetPos();
    return markup.FindElem(kRoot) && markup.IntoElem();
}

std::vector<std::pair<CString, CString>> Attributes(const CMarkup& markup) {
    std::vector<std::pair<CString, CString>> attributes;
    for (int index = 0;; ++index) {
        const CString name = markup.GetAttribName(index);
        if (name.IsEmpty()) return attributes;
        attributes.emplace_back(name, markup.GetAttrib(name));
    }
}

// The options of the group the markup stands on; the cursor comes back to the group.
std::vector<Option> OptionsOf(CMarkup& markup) {
    std::vector<Option> options;
    markup.IntoElem();
    while (markup.FindElem())
        options.push_back(
            {markup.GetTagName(), markup.GetAttrib(L"name"), markup.GetData(), Attributes(markup)});
    markup.OutOfElem();
    return options;
}

// Every group of a document under its root, in file order.
std::vector<std::pair<CString, std::vector<Option>>> GroupsOf(CMarkup& markup) {
    std::vector<std::pair<CString, std::vector<Option>>> groups;
    while (markup.FindElem()) groups.emplace_back(markup.GetTagName(), OptionsOf(markup));
    return groups;
}

bool Unchanged(const Option& option, const std::vector<Option>* base) {
    if (base == nullptr) return false;
    for (const Option& other : *base)
        if (other.tag == option.tag && other.name == option.name) return other.data == option.data;
    return false;
}

}  // namespace

bool CmpXmls(CMarkup& base, CMarkup& current, CMarkup& out) {
    if (!IntoRoot(base) || !IntoRoot(current) || !IntoRoot(out)) return false;
    const auto baseGroups = GroupsOf(base);
    for (const auto& [group, options] : GroupsOf(current)) {
        const std::vector<Option>* baseOptions = nullptr;
        for (const auto& [name, held] : baseGroups)
            if (name == group && baseOptions == nullptr) baseOptions = &held;
        std::vector<const Option*> changed;
        for (const Option& option : options)
            if (!Unchanged(option, baseOptions)) changed.push_back(&option);
        if (changed.empty()) continue;
        while (out.FindElem()) {
        }
        out.AddElem(group);
        out.IntoElem();
        for (const Option* option : changed) {
            out.AddElem(option->tag, option->data);
            for (const auto& [name, value] : option->attributes) out.SetAttrib(name, value);
        }
        out.OutOfElem();
    }
    return true;
}

}  // namespace options
