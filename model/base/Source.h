#pragma once
// A heat source and the ids of the systems it feeds.

#include <string>
#include <vector>

#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"

namespace wl::BaseModel {

class CSource : public CModelId {
public:
    static const int s_Version = 1;

    CSource(const std::wstring& marking, const std::wstring& description,
            const std::vector<LONG>& systems);
    CSource(const std::wstring& marking, const std::wstring& description,
            const std::vector<LONG>& systems, LONG id);
    CSource(const CSource& other);
    CSource& operator=(const CSource& other);
    ~CSource() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetMarking() const;
    void SetMarking(const std::wstring& marking);
    const std::wstring& GetDescription() const;
    void SetDescription(const std::wstring& description);
    const std::vector<LONG>& GetSystems() const;
    void SetSystems(const std::vector<LONG>& systems);
    const std::vector<LONG>& GetContainingId() const;  // the systems
    int GetScheme() const;
    void SetScheme(int scheme);

    friend bool operator==(const CSource& a, const CSource& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"Источник";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
