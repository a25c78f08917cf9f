#pragma once
// The configuration a base model is created over: the template holders and
// the reference tables of the installation.

#include "model/base/AgentPropTemplateHolder.h"
#include "model/base/AlphaCoefValHolder.h"
#include "model/base/IncludingScheme.h"
#include "model/base/MaxHeatStreamHolder.h"
#include "model/base/NetTemplateHolder.h"
#include "model/base/SystemTemplateHolder.h"
#include "model/base/WaterConsumptionHolder.h"

namespace wl::BaseModel {

struct BaseModelConfig {
    CAgentPropTemplateHolder m_AgentPropTemplates;
    CSystemTemplateHolder m_SystemTemplates;
    CNetTemplateHolder m_NetTemplates;
    CMaxHeatStreamHolder m_MaxHeatStream;
    CWaterConsumptionHolder m_WaterConsumption;
    CAlphaCoefValHolder m_AlphaCoefVal;
    CIncludingSchemeHolder m_IncludingSchemes;
};

}  // namespace wl::BaseModel
