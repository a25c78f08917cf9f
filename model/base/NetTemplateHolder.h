#pragma once
// The catalogue of net templates, kept in the nets file. Markings may repeat;
// lookups reach the first template of a marking.

#include <string>
#include <vector>

#include "model/base/DeepPtr.h"
#include "model/base/NetTemplate.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

using NetTemplateList = std::vector<CNetTemplate>;

class CNetTemplateHolder {
public:
    CNetTemplateHolder();
    // A copy holds templates of its own: editing it leaves the original as it
    // was. A copy starts edited; an assignment keeps the edited flag.
    CNetTemplateHolder(const CNetTemplateHolder& other);
    CNetTemplateHolder& operator=(const CNetTemplateHolder& other);
    ~CNetTemplateHolder();

    // Replaces the templates by those of the file. A file that cannot be read,
    // is not well-formed, is not a nets file or has a net without one of its
    // elements leaves the templates as they were; GetError tells why.
    bool Load(const wchar_t* path);
    bool Save(const wchar_t* path);
    const CString& GetError() const;

    void Add(const CNetTemplate& netTemplate);
    void Del(const std::wstring& marking);
    // Gives the first template marked like `oldTemplate` the new values.
    void Edit(const CNetTemplate* oldTemplate, const CNetTemplate& newTemplate);
    void Clear();

    const NetTemplateList& Get() const;
    // The first template with the marking, or null; valid until the list changes.
    const CNetTemplate* GetTemplateByMarking(const std::wstring& marking) const;

    bool WasEdited() const;
    void SetWasEdeted(bool edited = true);

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
