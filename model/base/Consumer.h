#pragma once
// A consumer: a building connected to the network, with its building data and
// one record of loads per system that serves it.

#include <map>
#include <string>
#include <vector>

#include "model/base/ConsumerInfo.h"
#include "model/base/DeepPtr.h"
#include "model/base/ModelId.h"
#include "model/base/SystemProp.h"

namespace wl::BaseModel {

using SystemPropMap = std::map<LONG, SystemProp>;

class CConsumer : public CModelId {
public:
    static const int s_Version = 1;

    CConsumer(const std::wstring& genPlanPos, const std::wstring& description,
              const CConsumerInfo& info, const SystemPropMap& systems);
    CConsumer(const std::wstring& genPlanPos, const std::wstring& description,
              const CConsumerInfo& info, const SystemPropMap& systems, LONG id);
    CConsumer(const CConsumer& other);
    CConsumer& operator=(const CConsumer& other);
    ~CConsumer() override;

    const wchar_t* GetObjName() const override;

    const std::wstring& GetGenPlanPos() const;  // its label on the general plan
    void SetGenPlanPos(const std::wstring& genPlanPos);
    const std::wstring& GetDescription() const;
    void SetDescription(const std::wstring& description);

    const CConsumerInfo& GetInfo() const;
    CConsumerInfo& GetInfo4M();
    void SetInfo(const CConsumerInfo& info);

    const SystemPropMap& GetSystemsPropMap() const;
    void SetSystemsPropMap(const SystemPropMap& systems);
    // False, and nothing changed, when the system is present already.
    bool AddSystemProp(LONG systemId, const SystemProp& prop);
    void DeleteSystemProp(LONG systemId);
    SystemProp* EditSystemProp(LONG systemId);

    // Adds the loads, flows, pressure drop, pressure and speed of every system
    // to `total`, which is not cleared first; its temperatures and scheme stay.
    void GetTotalLoads(SystemProp& total) const;

    // The ids of its systems, ascending. The list is the consumer's own and is
    // refilled at the next call.
    const std::vector<LONG>& GetContainingId() const;

    // Same id and same data.
    friend bool operator==(const CConsumer& a, const CConsumer& b);

private:
    static constexpr const wchar_t* s_ObjectName = L"Потребитель";
    struct Data;
    DeepPtr<Data> m_Data;
};

}  // namespace wl::BaseModel
