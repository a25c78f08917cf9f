/*
 * Saves a section object by walking a list of pointers to its keys, once its version names say
 * that the target knows the section. Derived classes fill the list through RegisterTag or KeyList,
 * and the walk follows that order. SaveKeys appends entries to a section and can stop early, while
 * WriteKeys hands the same keys straight to a writer. The list owns nothing, so it has to be kept
 * in step with the keys it points at.
 */
#include "converters/start/StartBaseObject.h"

#include <span>
#include <string>

namespace start {

CStartBaseObject::CStartBaseObject(START::TYPE type)
    : m_shortName(ShortNameIdentity()), m_shortNameUse(ShortNameUseIdentity()), m_type(type) {}

CStartBaseObject::CStartBaseObject(const CStartBaseObject& other)
    : CBaseData(other),
      m_shortName(other.m_shortName),
      m_shortNameUse(other.m_shortNameUse),
      m_type(other.m_type),
      m_names(other.m_names) {}

// The key list stays as it is, since it points at this object's own keys. A derived class whose
// set of keys changes with the assignment must list them again afterwards.
CStartBaseObject& CStartBaseObject::operator=(const CStartBaseObject& other) {
    CBaseData::operator=(other);
    m_shortName = other.m_shortName;
    m_shortNameUse = other.m_shortNameUse;
    m_type = other.m_type;
    m_names = other.m_names;
    return *this;
}

CStartBaseObject::~CStartBaseObject() = default;

void CStartBaseObject::GetItems(std::vector<const CStartTag*>& items) const { items = m_keys; }

bool CStartBaseObject::SetShortName(const std::wstring& name) {
    m_shortName.Set(name);
    return true;
}

bool CStartBaseObject::SetShortNameUse(int use) {
    m_shortNameUse.Set(use);
    return true;
}

void CStartBaseObject::FillSection(std::vector<std::pair<std::wstring, std::wstring>>&, int, int,
                                   const std::wstring&) const {}

void CStartBaseObject::LoadSection(const std::vector<std::pair<std::wstring, std::wstring>>&, int,
                                   int, const std::wstring&) {}

bool CStartBaseObject::Init() { return false; }

bool CStartBaseObject::AddVersionName(const std::wstring& version, const std::wstring& name) {
    return m_names.Add(version, name);
}

bool CStartBaseObject::Save(const CStartVersion& target, CIniFile& file) const {
    // With names from 4.60 on, target 4.50 returns true here, before the file is asked for a
    // section.
    if (!KnownIn(target)) return true;
    CIniFile::CIniSectionW* section = file.GetSection(SectionNameFor(target));
    return section != nullptr && SaveKeys(target, *section);
}

template <class Visit>
bool CStartBaseObject::VisitKeys(Visit visit) const {
    // The keys lie apart from the list; asking for those a few ahead hides the wait for each.
    constexpr std::size_t kAhead = 16;
    // Read once: for all the compiler knows, a byte written could change the list.
    const std::span<const CStartTag* const> keys(m_keys);
    // With 20 keys, steps 0 to 3 prefetch keys 16 to 19 and the later steps prefetch none.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + kAhead < keys.size()) {
            // A save reads only the key's first 32 bytes, which may straddle two cache lines.
            const char* key = reinterpret_cast<const char*>(keys[i + kAhead]);
            __builtin_prefetch(key);
            __builtin_prefetch(key + 31);
        }
        if (!visit(*keys[i])) return false;
    }
    return true;
}

bool CStartBaseObject::SaveKeys(const CStartVersion& target, CIniEntries& section) const {
    return VisitKeys([&](const CStartTag& key) { return key.Save(section, target); });
}

void CStartBaseObject::WriteKeys(const CStartVersion& target, CIniWriter& writer,
                                 KeyNameLines& names) const {
    // One buffer serves the whole walk, so a text made in it lasts only until a later key reuses
    // it.
    std::wstring scratch;
    VisitKeys([&](const CStartTag& key) {
        key.Write(writer, names, target, scratch);
        return true;
    });
}

}  // namespace start
