/*
 * Gives the cellar module the vocabulary, station sources and data objects for one profile. A type
 * name is looked up in the cellar vocabulary, whose entry supplies the key lists and makes the
 * data object. Callers get raw pointers that stay good as long as the adapter lives, and an
 * unknown type gives null or an empty list.
 */
#include "warmline/cellar-data/ProfDezudiAdapter.h"

#include "warmline/cellar-data/CellarVocabulary.h"

namespace wl {

namespace {

std::vector<CString> Texts(std::span<const wchar_t* const> words) {
    return std::vector<CString>(words.begin(), words.end());
}

}  // namespace

dezudi::IDezudiSource* CProfDezudiAdapter::CreateSource(const CDataKeys& keys) {
    auto source = std::make_unique<CProfSource>();
    if (!source->Init(m_profile, keys.sources)) return nullptr;
    // The vector holds pointers, so its growth moves no source and pointers given out earlier stay
    // valid.
    return m_sources.emplace_back(std::move(source)).get();
}

dezudi::IDezudiData* CProfDezudiAdapter::GetData(const std::pair<CString, CString>& valueKey) {
    const auto& [typeName, key] = valueKey;
    const CString cacheKey = typeName + key;
    if (const auto cached = m_data.find(cacheKey); cached != m_data.end())
        return cached->second.get();
    const CellarObjectType* type = FindCellarObjectType(typeName);
    if (type == nullptr) return nullptr;
    std::unique_ptr<CBaseProfData> data = type->makeData();
    // Only an object whose Init succeeded is stored, so a pair that failed is tried afresh at the
    // next call.
    if (!data->Init(m_profile, key)) return nullptr;
    return m_data.emplace(cacheKey, std::move(data)).first->second.get();
}

std::vector<CString> CProfDezudiAdapter::GetObjectTypes() {
    std::vector<CString> names;
    for (const CellarObjectType& type : CellarObjectTypes()) names.emplace_back(type.name);
    return names;
}

std::vector<CString> CProfDezudiAdapter::GetPositionKeys(const CString& objectType) {
    const CellarObjectType* type = FindCellarObjectType(objectType);
    return type != nullptr ? Texts(type->positionKeys) : std::vector<CString>();
}

std::vector<CString> CProfDezudiAdapter::GetValueKeys(const CString& objectType) {
    const CellarObjectType* type = FindCellarObjectType(objectType);
    return type != nullptr ? Texts(type->valueKeys) : std::vector<CString>();
}

std::vector<CString> CProfDezudiAdapter::GetRangeKeys(const CString& objectType) {
    const CellarObjectType* type = FindCellarObjectType(objectType);
    return type != nullptr ? Texts(type->rangeKeys) : std::vector<CString>();
}

}  // namespace wl
