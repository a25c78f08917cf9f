#pragma once
// The sections of the model file: what the archiver reads into, and the
// reading and writing of the whole document.

#include <vector>

#include "model/base/BaseModel.h"
#include "platform/xml/CMarkup.h"

namespace wl::BaseModel::modelfile {

// The entries read from one file, per table in file order.
struct Tables {
    std::vector<CSystem> systems;
    std::vector<CAgentProp> agentProps;
    std::vector<CAgent> agents;
    std::vector<CNet> nets;
    std::vector<CSource> sources;
    std::vector<CConsumer> consumers;
};

// Reads the sections below the current element, the root "model".
Tables ReadSections(CMarkup& xml);

// Adds the root "model" with its six sections.
void WriteModel(CMarkup& xml, const CBaseModel& model);

}  // namespace wl::BaseModel::modelfile
