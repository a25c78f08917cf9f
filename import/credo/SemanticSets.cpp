/*
 * Expands a table of tag lists, where one set may build on another, into sorted entries, and looks
 * a block's attributes up among them. The comparison is a single parallel pass, so it relies on
 * the attributes being iterated in the same order as the sorted tags.
 */
#include "import/credo/SemanticSets.h"

#include <algorithm>
#include <initializer_list>

namespace credo {
namespace {

struct SetDefinition {
    const wchar_t* code;
    bool keepDescription;
    int extends;  // the index of the set whose tags come first, or -1
    std::initializer_list<const wchar_t*> tags;
};

// `extends` is a position in this table: inserting or moving a row means renumbering the rows that
// refer past it.
const SetDefinition kSets[] = {
    {L"Tk_7", true, -1, {L"Диаметр", L"Материал", L"Наименование"}},
    {L"T121_1a", false, 0, {L"Владелец"}},
    {L"T122", false, 1, {L"Сеть_ТП"}},
    {L"T131", true, 2, {L"Глубина"}},
    {L"Tk_13", true, 1, {L"Давление газ."}},
    {L"T133",
     false,
     -1,
     {L"Владелец", L"Наименование", L"Марка", L"Число прокладок", L"Тип кабеля"}},
    {L"T134",
     false,
     -1,
     {L"Владелец", L"Наименование", L"Отметка(высота) верхнего провода",
      L"Отметка(высота) нижнего провода", L"Кол-во проводов"}},
    {L"T114", false, 6, {L"Напряжение"}},
};

// T131 goes through rows 2, 1 and 0 and collects 3 + 1 + 1 + 1 = 6 tags. References must end at
// -1, or the recursion would not.
std::vector<CString> TagsOf(int index) {
    const SetDefinition& set = kSets[index];
    std::vector<CString> tags = set.extends < 0 ? std::vector<CString>() : TagsOf(set.extends);
    tags.insert(tags.end(), set.tags.begin(), set.tags.end());
    return tags;
}

}  // namespace

CCredoSemanticSets::CCredoSemanticSets() {
    for (int index = 0; index < static_cast<int>(std::size(kSets)); ++index) {
        std::vector<CString> tags = TagsOf(index);
        std::sort(tags.begin(), tags.end());
        // The first set gives the starting value; the initial 0 would otherwise remain the
        // minimum.
        m_fewestTags = index == 0 ? tags.size() : std::min(m_fewestTags, tags.size());
        m_mostTags = std::max(m_mostTags, tags.size());
        m_entries.push_back({std::move(tags), {kSets[index].code, kSets[index].keepDescription}});
    }
}

std::optional<SemanticMatch> CCredoSemanticSets::MatchSemantics(
    const TopoAttributes& attributes) const {
    const std::size_t count = attributes.size();
    // With this table, only 3 to 6 attributes can match.
    if (count < m_fewestTags || count > m_mostTags) return std::nullopt;
    for (const Entry& entry : m_entries) {
        // Equal sizes are also what keeps std::equal from reading past the attributes.
        if (entry.tags.size() != count) continue;
        if (std::equal(
                entry.tags.begin(), entry.tags.end(), attributes.begin(),
                [](const CString& tag, const auto& attribute) { return tag == attribute.first; }))
            return entry.match;
    }
    return std::nullopt;
}

}  // namespace credo
