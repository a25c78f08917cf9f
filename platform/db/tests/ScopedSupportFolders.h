#pragma once
// Points the host's support-file search at other folders for the life of a scope and puts
// back what was there, so tests that run later in the same program see the search they
// would see alone.

#include <string>
#include <utility>
#include <vector>

#include "platform/db/database/HostServices.h"

namespace dbtest {

class ScopedSupportFolders {
public:
    explicit ScopedSupportFolders(std::vector<std::wstring> folders)
        : m_previous(acdbHostApplicationServices()->supportFolders()) {
        acdbHostApplicationServices()->setSupportFolders(std::move(folders));
    }
    ~ScopedSupportFolders() { acdbHostApplicationServices()->setSupportFolders(m_previous); }
    ScopedSupportFolders(const ScopedSupportFolders&) = delete;
    ScopedSupportFolders& operator=(const ScopedSupportFolders&) = delete;

private:
    std::vector<std::wstring> m_previous;
};

}  // namespace dbtest
