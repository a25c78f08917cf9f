#pragma once
// The calculation of a heat network.

#include "converters/runner/ZuluTask.h"

namespace zuluRunner {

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
