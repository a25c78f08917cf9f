#pragma once
// The calculation of a heat network.

#include "converters/runner/ZuluTask.h"

namespace zuluRunner {

// The heat network's object of that type, as its task reads it from the exchange file;
// false for a type the heat task has no kind of.
bool MakeHeatObject(unsigned objType, std::unique_ptr<CZuluObject>& object);

class CTermoTask final : public CZuluTask {
public:
    CTermoTask();
    ~CTermoTask() override;

    bool Calculate(const CStringRecord& system) override;
    bool MakeObject(unsigned objType, std::unique_ptr<CZuluObject>& object) override;

private:
    ZuluComNetOcx::IZCNTermoTaskPtr m_task;
};

}  // namespace zuluRunner
