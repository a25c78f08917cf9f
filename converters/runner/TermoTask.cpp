#include "converters/runner/TermoTask.h"

#include "converters/runner/ComObjects.h"
#include "converters/runner/ErrorReports.h"
#include "converters/runner/ObjectMakers.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/PumpPlant.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace zuluRunner {

namespace {

using namespace termo;

constexpr long kHeatNetwork = 1;

constexpr ObjectMaker kHeatMakers[] = {{1, Make<CTermoSource>},
                                       {2, Make<CNode>},
                                       {3, Make<CCustomer>},
                                       {4, Make<CPumpPlant>},
                                       {6, Make<CTrassSegment>}};

}  // namespace

CTermoTask::CTermoTask()
    : m_task(CreateRunning<ZuluComNetOcx::IZCNTermoTaskPtr>(ZuluComNetOcx::CLSID_ZCNTermoTask)) {}

CTermoTask::~CTermoTask() = default;

// "RoObr" and "RoPod" are read with the conditions; the component is not given them.
bool CTermoTask::Calculate(const CStringRecord& system) {
    return CalculateWith<termo::TaskConditions>(
        m_task, kHeatNetwork, system,
        [this](const termo::TaskConditions& conditions) {
            m_task->SetMaxGot(conditions.MaxGot);
            m_task->SetNalTermoLoss(conditions.NalTermoLoss);
            m_task->SetNalUseGVS(conditions.NalUseGVS);
            m_task->SetNalUseLeaks(conditions.NalUseLeaks);
            m_task->SetNalUseSoplo(conditions.NalUseSoplo);
            m_task->SetPovCalcRo(conditions.PovCalcRo);
            m_task->SetPovTermoLoss(conditions.PovTermoLoss);
            m_task->SetPovUseFromNal(conditions.PovUseFromNal);
            m_task->SetPovUseLeaks(conditions.PovUseLeaks);
            m_task->SetStartID(conditions.StartID);
        },
        [this](ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error) {
            return ReadTermoErrors(Objects(), errors, error);
        });
}

bool MakeHeatObject(unsigned objType, std::unique_ptr<CZuluObject>& object) {
    return MakeFrom(kHeatMakers, objType, object);
}

bool CTermoTask::MakeObject(unsigned objType, std::unique_ptr<CZuluObject>& object) {
    return MakeHeatObject(objType, object);
}

}  // namespace zuluRunner
