#pragma once
// The registry of an application's data holders: loads and saves them in the
// order they were registered and hands them the log. A derived configuration
// creates and registers its holders in Init (then the log) and releases them
// in Uninit; the holders are not owned, the log is.

#include <memory>
#include <vector>

#include "common/data/DataHolder.h"

namespace kest {

class CBaseConfig : public IDataConfig {
public:
    CBaseConfig();
    ~CBaseConfig() override;
    CBaseConfig(const CBaseConfig&) = delete;
    CBaseConfig& operator=(const CBaseConfig&) = delete;

    void Init() override;
    // Every holder in turn; a failure is only logged by its holder.
    void Load() override;
    void Save() override;
    void Uninit() override;

protected:
    // A holder registered already is not added again.
    void RegisterHolder(IDataHolder* holder);
    // Takes the log (null is allowed) and gives it to the holders registered
    // so far; holders registered later get no log.
    void RegisterHolderLog(IDataHolderLog* log);

private:
    std::vector<IDataHolder*> m_holders;
    // Every log ever taken stays alive until the end: a holder that missed a
    // later log may still write to an earlier one.
    std::vector<std::unique_ptr<IDataHolderLog>> m_ownedLogs;
};

}  // namespace kest
