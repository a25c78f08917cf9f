/*
 * Moves a whole model between its file and memory. Loading parses everything into separate tables
 * before it touches the model.
 */
#include "model/base/BaseModelArchiver.h"

#include "model/base/FileText.h"
#include "model/base/ModelFileSections.h"

namespace wl::BaseModel {

// A null path becomes an empty one, because a std::wstring must not be built from null.
CBaseModelArchiver::CBaseModelArchiver(const wchar_t* filePath, CBaseModel& model)
    : m_FilePath(filePath != nullptr ? filePath : L""), m_Model(model) {}

bool CBaseModelArchiver::Load() {
    CMarkup xml;
    if (!file::OpenRoot(xml, GetFilePath(), m_sModel, m_Error)) return false;
    const modelfile::Tables read = modelfile::ReadSections(xml);
    // Clearing waits until the root is open and the sections are read, since the old entries
    // cannot be brought back afterwards.
    m_Model.ClearTables();
    for (const CSystem& e : read.systems) m_Model.AddSystemByArchiver(e);
    for (const CAgentProp& e : read.agentProps) m_Model.AddAgentPrpByArchiver(e);
    for (const CAgent& e : read.agents) m_Model.AddAgentByArchiver(e);
    for (const CNet& e : read.nets) m_Model.AddNetByArchiver(e);
    for (const CSource& e : read.sources) m_Model.AddSourceByArchiver(e);
    for (const CConsumer& e : read.consumers) m_Model.AddConsumerByArchiver(e);
    // Drops the message of an earlier failed attempt.
    m_Error.Empty();
    return true;
}

bool CBaseModelArchiver::Save() {
    CMarkup xml = file::NewDocument();
    modelfile::WriteModel(xml, m_Model);
    return file::SaveDocument(xml, GetFilePath(), m_Error);
}

}  // namespace wl::BaseModel
