#pragma once
// The property templates of the installation by name, kept in the substances
// file.

#include <map>
#include <string>

#include "model/base/AgentProp.h"
#include "model/base/DeepPtr.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel {

class CAgentPropTemplateHolder {
public:
    using TemplateMap = std::map<std::wstring, AgentPropRows>;

    CAgentPropTemplateHolder();
    // Copies and assignments mark the holder edited.
    CAgentPropTemplateHolder(const CAgentPropTemplateHolder& other);
    CAgentPropTemplateHolder& operator=(const CAgentPropTemplateHolder& other);
    ~CAgentPropTemplateHolder();

    // Replaces the templates by those of the file. A file that cannot be read,
    // is not well-formed or is not a substances file leaves the templates as
    // they were; GetError tells why.
    bool Load(const wchar_t* path);
    bool Save(const wchar_t* path);
    const CString& GetError() const;

    // A template whose name is present is dropped.
    void Add(const AgentPropTemplate& propTemplate);
    void Del(const std::wstring& name);
    void Del(const AgentPropTemplate* propTemplate);
    // Replaces the template named like `oldTemplate` by `newTemplate`. Refused
    // (false, nothing changed) when there is no such template, or when the new
    // name belongs to another template, which would swallow the edit.
    bool Edit(const AgentPropTemplate* oldTemplate, const AgentPropTemplate& newTemplate);
    void Clear();

    const TemplateMap& Get() const;
    bool GetTemplateByName(const std::wstring& name, AgentPropTemplate& propTemplate) const;

    bool WasEdited() const;
    void SetWasEdited(bool edited = true);

private:
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
