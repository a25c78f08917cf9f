#include "common/data/BaseConfig.h"

#include <algorithm>

#include "common/data/BaseHolder.h"

namespace kest {

CBaseConfig::CBaseConfig() = default;

CBaseConfig::~CBaseConfig() = default;

void CBaseConfig::Init() {}

void CBaseConfig::Load() {
    for (IDataHolder* holder : m_holders) holder->Load();
}

void CBaseConfig::Save() {
    for (IDataHolder* holder : m_holders) holder->Save();
}

void CBaseConfig::Uninit() {}

void CBaseConfig::RegisterHolder(IDataHolder* holder) {
    if (std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end())
        m_holders.push_back(holder);
}

void CBaseConfig::RegisterHolderLog(IDataHolderLog* log) {
    if (log == nullptr) return;
    const bool taken = std::any_of(m_ownedLogs.begin(), m_ownedLogs.end(),
                                   [log](const auto& owned) { return owned.get() == log; });
    if (!taken) m_ownedLogs.emplace_back(log);
    for (IDataHolder* holder : m_holders) {
        auto* base = dynamic_cast<CBaseHolder*>(holder);
        if (base == nullptr) {
            log->AddMessage(L"CONFIG:dynamic_cast error in");
            log->AddMessage(L"kest::CBaseConfig::RegisterHolderLog");
            return;
        }
        base->RegisterLog(log);
    }
}

}  // namespace kest
