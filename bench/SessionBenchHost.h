#pragma once
// The session a bench's objects ask for while they load and store: it gives the drawing the
// bench set and keeps nothing of what is reported.

#include "platform/ed/DocManager.h"
#include "platform/testing/TempFolder.h"
#include "warmline/session/SessionHost.h"
#include "warmline/shell/LogFile.h"

namespace kest::bench {

class SessionBenchHost : public wl::ISessionHost {
public:
    void AddError(const CString&, const CString&, int) override {}
    void AddError(const CString&, const CString&, const AcDbObjectId&, int) override {}
    void AddError(const CString&, const CString&, const AcDbExtents&, int) override {}
    bool UpdateNavigatorItem(int, wl::CObjPropBinder*, bool) override { return false; }
    CString GetProjectConfigFile(const CString& path) override { return path; }
    wl::BaseModel::CBaseModel* GetBaseModel() override { return nullptr; }
    wl::CWLDraft* GetCurrentDraft() override { return draft; }
    wl::CWLDraft* draft = nullptr;
};

// A bench's session for the object's life: a folder of its own, the plug-in's log there and
// the host above; at the end the documents close before the host and the log go.
class BenchSession {
public:
    BenchSession() {
        wl::OpenLog(&m_log, folder.Wide("Warmline.log").c_str());
        wl::SetLogFile(&m_log);
        wl::SetSessionHost(&host);
    }
    ~BenchSession() {
        acDocManager->closeAll();
        wl::SetSessionHost(nullptr);
        wl::SetLogFile(nullptr);
        wl::CloseLog(&m_log);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    kest::testing::TempFolder folder;
    SessionBenchHost host;

private:
    CStdioFile m_log;
};

}  // namespace kest::bench
