#pragma once
// The base of every section object: its kind, its names per START version and the list of
// the keys it writes, in writing order.

#include <string>
#include <utility>
#include <vector>

#include "converters/start/BaseData.h"
#include "converters/start/IniFile.h"
#include "converters/start/ObjectType.h"

namespace start {

class CStartBaseObject : public CBaseData {
public:
    explicit CStartBaseObject(START::TYPE type);
    // Copies the kind, the names and the base keys. The key list points into the object that
    // owns the keys, so each derived class builds its own list over its own keys.
    CStartBaseObject(const CStartBaseObject& other);
    CStartBaseObject& operator=(const CStartBaseObject& other);
    ~CStartBaseObject() override;

    // Replaces the contents of `items` with the key list.
    void GetItems(std::vector<const CStartTag*>& items) const override;
    const std::wstring& GetShortName() const override { return m_shortName.GetStr(); }
    bool SetShortName(const std::wstring& name) override;
    int GetShortNameUse() const override { return m_shortNameUse.GetInt(); }
    bool SetShortNameUse(int use) override;
    virtual void FillSection(std::vector<std::pair<std::wstring, std::wstring>>& entries, int, int,
                             const std::wstring&) const;
    virtual void LoadSection(const std::vector<std::pair<std::wstring, std::wstring>>& entries, int,
                             int, const std::wstring&);
    virtual bool Init();

    const wchar_t* GetSectionName() const { return START::GetObjectName(m_type); }
    START::TYPE GetType() const { return m_type; }
    bool AddVersionName(const std::wstring& version, const std::wstring& name);
    void RegisterTag(const CStartTag& tag) { m_keys.push_back(&tag); }

    // Nothing when the target does not know the section; false only when the file gives no
    // section.
    bool Save(const CStartVersion& target, CIniFile& file) const;
    // Whether the target knows the section, and its name there.
    bool KnownIn(const CStartVersion& target) const { return m_names.KnownIn(target); }
    const std::wstring& SectionNameFor(const CStartVersion& target) const {
        return m_names.NameFor(target);
    }
    // Appends the keys, each as the target knows it; false at the first key that fails.
    virtual bool SaveKeys(const CStartVersion& target, CIniEntries& section) const;
    // As SaveKeys, straight into the file's bytes.
    virtual void WriteKeys(const CStartVersion& target, CIniWriter& writer,
                           KeyNameLines& names) const;

protected:
    void AddVersionNames(const SharedNameList& names) { m_names.Add(names); }
    const std::vector<const CStartTag*>& KeyList() const { return m_keys; }
    std::vector<const CStartTag*>& KeyList() { return m_keys; }

private:
    // Hands each key to `visit` in order until it says false; whether none did.
    template <class Visit>
    bool VisitKeys(Visit visit) const;

    CStartTag m_shortName;
    CStartTag m_shortNameUse;
    START::TYPE m_type;
    VersionNames m_names;
    std::vector<const CStartTag*> m_keys;
};

}  // namespace start
