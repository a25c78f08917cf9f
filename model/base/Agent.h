#pragma once
// A heat carrier: its name, description and the id of its property table.

#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"

namespace wl::BaseModel {

class CAgent : public CModelId {
public:
    static const int s_Version = 1;

    CAgent(const std::wstring& name, const std::wstring& description, LONG paramTableId);
    CAgent(const std::wstring& name, const std::wstring& description, LONG paramTableId, LONG id);
    CAgent(const CAgent& other);
    CAgent& operator=(const CAgent& other);
    ~CAgent() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetName() const;
    const std::wstring& GetDescription() const;
    LONG GetParamTableId() const;

    // Same id and same data.
    friend bool operator==(const CAgent& a, const CAgent& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"Вещество";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
