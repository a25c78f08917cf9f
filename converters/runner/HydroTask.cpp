#include "converters/runner/HydroTask.h"

#include "converters/runner/ComObjects.h"
#include "converters/runner/ErrorReports.h"
#include "converters/runner/ObjectMakers.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/hydro/ZuluCheckValve.h"
#include "converters/zulu/hydro/ZuluCounterRes.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluHydrantWell.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluLocalResist.h"
#include "converters/zulu/hydro/ZuluLockinArm.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluRegulator.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/hydro/ZuluWaterTower.h"

namespace zuluRunner {

namespace {

using namespace hydro;

constexpr long kWaterNetwork = 2;
constexpr int kTaskWithStart = 2;

constexpr ObjectMaker kWaterMakers[] = {
    {1, Make<CZuluWaterSource>}, {2, Make<CZuluCounterRes>},   {3, Make<CZuluWaterTower>},
    {4, Make<CZuluPumpPlant>},   {5, Make<CZuluCustomer>},     {6, Make<CZuluHydroNode>},
    {7, Make<CZuluHydrantWell>}, {8, Make<CZuluPipeSegment>},  {9, Make<CZuluLockinArm>},
    {11, Make<CZuluRegulator>},  {12, Make<CZuluLocalResist>}, {13, Make<CZuluCheckValve>},
    {15, Make<CZuluSupportSeg>}};

}  // namespace

CHydroTask::CHydroTask()
    : m_task(CreateRunning<ZuluComNetOcx::IZCNHydroTaskPtr>(ZuluComNetOcx::CLSID_ZCNHydroTask)) {}

CHydroTask::~CHydroTask() = default;

bool CHydroTask::Calculate(const CStringRecord& system) {
    return CalculateWith<hydro::TaskConditions>(
        m_task, kWaterNetwork, system,
        [this](const hydro::TaskConditions& conditions) {
            if (conditions.task == kTaskWithStart) m_task->SetStartID(conditions.StartID);
            m_task->SetPoverkaFixed(conditions.PoverkaFixed);
        },
        [](ZuluComNetOcx::IZCNErrorsPtr errors, HydroError& error) {
            return ReadHydroErrors(errors, error);
        });
}

bool MakeWaterObject(unsigned objType, std::unique_ptr<CZuluObject>& object) {
    return MakeFrom(kWaterMakers, objType, object);
}

bool CHydroTask::MakeObject(unsigned objType, std::unique_ptr<CZuluObject>& object) {
    return MakeWaterObject(objType, object);
}

}  // namespace zuluRunner
