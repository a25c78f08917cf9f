#pragma once
// The session a bench's objects ask for while they load and store: it gives the drawing the
// bench set and keeps nothing of what is reported.

#include "warmline/session/SessionHost.h"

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

}  // namespace kest::bench
