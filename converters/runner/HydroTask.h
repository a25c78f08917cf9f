#pragma once
// The calculation of a water network.

#include "converters/runner/ZuluTask.h"

namespace zuluRunner {

// The water network's object of that type, as its task reads it from the exchange file;
// false for a type the water task has no kind of.
bool MakeWaterObject(unsigned objType, std::unique_ptr<CZuluObject>& object);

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
