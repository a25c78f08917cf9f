#pragma once
// A session host whose project lists drawings it has sessions for; a path without one cannot
// be read.

#include <vector>

#include "warmline/session/tests/DraftTestSupport.h"

namespace planmodeltest {

struct ProjectHost : drafttest::RecordingHost {
    bool GetModelProject(CString& additionalData, std::vector<CString>& paths) override {
        if (!hasProject) return false;
        additionalData = projectData;
        paths = drawings;
        return true;
    }
    wl::CWLDraft* LoadProjectDraft(const CString& path) override {
        loaded.push_back(path);
        for (wl::CWLDraft* draft : drafts)
            if (draft->GetPath() == path) return draft;
        return nullptr;
    }

    // The one drawing of the project, the current one.
    void ServeOnly(wl::CWLDraft& draft) {
        currentDraft = &draft;
        drafts = {&draft};
        drawings = {draft.GetPath()};
    }

    bool hasProject = true;
    CString projectData;
    std::vector<CString> drawings;
    std::vector<wl::CWLDraft*> drafts;
    std::vector<CString> loaded;
};

}  // namespace planmodeltest
