#pragma once
// The calculation of a water network.

#include "converters/runner/ZuluTask.h"

namespace zuluRunner {

class CHydroTask final : public CZuluTask {
public:
    CHydroTask();
    ~CHydroTask() override;

    bool Calculate(const CStringRecord& system) override;
    bool MakeObject(unsigned objType, std::unique_ptr<CZuluObject>& object) override;

private:
    ZuluComNetOcx::IZCNHydroTaskPtr m_task;
};

}  // namespace zuluRunner
