#pragma once
// The fillers of the notebook's items: the solution root, projects, virtual folders and
// project files. The notebook reads row 0 as the name and row 2 as the description after
// an edit, so every filler keeps that order.

#include "project/model/ProjectItems.h"
#include "project/ui/properties/PropFiller.h"

namespace kest::project {

// `name` the computer, `path` the user, `description` the number of projects.
class SolutionFiller : public CPropFiller {
public:
    explicit SolutionFiller(const SolutionInfo& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;

private:
    SolutionInfo m_info;
};

class ProjectFiller : public CPropFiller {
public:
    explicit ProjectFiller(const ProjectInfo& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;

private:
    ProjectInfo m_info;
};

class ProjFilterFiller : public CPropFiller {
public:
    explicit ProjFilterFiller(const ProjFilter& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;

private:
    ProjFilter m_info;
};

// A drawing someone has open shows its name read-only and a second group with who has it.
class ProjFileFiller : public CPropFiller {
public:
    explicit ProjFileFiller(const ProjFile& info) : m_info(info) {}
    void FillProperties(CMFCPropertyGridProperty* group) override;

private:
    ProjFile m_info;
};

}  // namespace kest::project
