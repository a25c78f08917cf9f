#pragma once
// The system templates of the installation by name, kept in the systems file.

#include <map>
#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/SystemTemplate.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class CSystemTemplateHolder {
public:
    using TemplateMap = std::map<std::wstring, CSystemTemplate>;

    CSystemTemplateHolder();
    // A copy starts not edited; an assignment keeps the edited flag.
    CSystemTemplateHolder(const CSystemTemplateHolder& other);
    CSystemTemplateHolder& operator=(const CSystemTemplateHolder& other);
    ~CSystemTemplateHolder();

    // Replaces the templates by those of the file. A file that cannot be read,
    // is not well-formed, is not a systems file or has a system without its
    // number leaves the templates as they were; GetError tells why.
    bool Load(const wchar_t* path);
    bool Save(const wchar_t* path);
    const CString& GetError() const;

    // A template of the same name is replaced.
    void Add(const CSystemTemplate& systemTemplate);
    void Del(const std::wstring& name);
    // Stores the changed template under its own name in place of the one named
    // like `oldTemplate`; `changed` may be that stored template itself.
    void Edit(const CSystemTemplate* oldTemplate, const CSystemTemplate& changed);
    void Clear();

    const CSystemTemplate* GetTemplateByName(const std::wstring& name) const;
    const TemplateMap& Get() const;

    bool WasEdited() const;
    void SetWasEdited();

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
