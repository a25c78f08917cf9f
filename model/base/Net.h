#pragma once
// A net: one pipeline of one heat carrier, found by its marking.

#include <string>

#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"
#include "model/base/NetFlags.h"
#include "model/base/NetTemplate.h"

namespace wl::BaseModel {

class CNet : public CModelId {
public:
    static const int s_Version = 1;

    CNet(const std::wstring& marking, const std::wstring& description, LONG agentId,
         double temperature, double pressure, const NetFlags& flags);
    CNet(const std::wstring& marking, const std::wstring& description, LONG agentId,
         double temperature, double pressure, const NetFlags& flags, LONG id);
    // A new net with the template's data; its heat carrier is not bound yet (-1).
    explicit CNet(const CNetTemplate& netTemplate);
    CNet(const CNet& other);
    CNet& operator=(const CNet& other);
    ~CNet() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetMarking() const;
    void SetMarking(const std::wstring& marking);
    const std::wstring& GetDescription() const;
    void SetDescription(const std::wstring& description);
    LONG GetAgentId() const;
    void SetAgentId(LONG agentId);
    double GetProjectionTemperature() const;  // degrees Celsius
    void SetProjectionTemperature(double temperature);
    double GetProjectionPressure() const;  // megapascals
    void SetProjectionPressure(double pressure);
    const NetFlags& GetFlags() const;
    void SetFlags(const NetFlags& flags);

    // The other net's data; the id stays.
    void CopyProp(const CNet& other);

    friend bool operator==(const CNet& a, const CNet& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"Сеть";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
