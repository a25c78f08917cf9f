#pragma once
// The fillers of the notebook's items: the solution root, projects, virtual folders and
// project files. The notebook reads row 0 as the name and row 2 as the description after
// an edit, so every filler keeps that order.

#include "project/model/ProjectItems.h"
#include "project/ui/properties/PropFiller.h"

namespace kest::project {

// `name` the computer, `path` the user, `description` the number of projects.
class SolutionFiller : public CRecordFiller<SolutionInfo> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

class ProjectFiller : public CRecordFiller<ProjectInfo> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

class ProjFilterFiller : public CRecordFiller<ProjFilter> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

// A drawing someone has open shows its name read-only and a second group with who has it.
class ProjFileFiller : public CRecordFiller<ProjFile> {
public:
    using CRecordFiller::CRecordFiller;
    void FillProperties(CMFCPropertyGridProperty* group) override;
};

}  // namespace kest::project
