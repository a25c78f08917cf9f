#pragma once
// A system of the base model and the ids of its nets.

#include <string>
#include <vector>

#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"
#include "model/base/SystemTemplate.h"

namespace wl::BaseModel {

class CBaseModel;

class CSystem : public CModelId {
public:
    static const int s_Version = 1;

    CSystem(const std::wstring& name, int scheme, bool closed, const std::vector<LONG>& nets);
    CSystem(const std::wstring& name, int scheme, bool closed, const std::vector<LONG>& nets,
            LONG id);
    // A new system built from the template: its id is drawn first, then every
    // net marking of the template is added to the model (a marking without a
    // net template is left out).
    CSystem(const CSystemTemplate& systemTemplate, CBaseModel& model);
    CSystem(const CSystem& other);
    CSystem& operator=(const CSystem& other);
    ~CSystem() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetName() const;
    void SetName(const std::wstring& name);
    int GetScheme() const;
    void SetScheme(int scheme);
    bool IsClosed() const;
    void SetClosed(bool closed);
    const std::vector<LONG>& GetNets() const;
    void SetNets(const std::vector<LONG>& nets);
    // Appends the id as it is, also one already listed.
    void SetNet(LONG netId);
    const std::vector<LONG>& GetContainingId() const;  // the nets

    friend bool operator==(const CSystem& a, const CSystem& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"Система";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
