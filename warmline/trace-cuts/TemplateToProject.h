#pragma once
// A project filled anew from its template: the template's dimensions, views and evaluated
// tables, a first net with the template's net devices (and the support beside it when the
// main table gives a support width) and the building devices.

#include <vector>

#include "warmline/trace-cuts/ProjectChanger.h"

namespace wl {

class CTemplateToProject : public CProjectChanger {
public:
    using CProjectChanger::CProjectChanger;
    ~CTemplateToProject() override = default;

    // Empties the project and rebuilds it under the name; the first step that fails ends it.
    bool Apply(const CString& name);
    // True when at least one table was made.
    bool BuildTables(const std::vector<CTraceCutTable>& templateTables,
                     std::vector<CTraceCutTable>& projectTables);
    // Appends a new net, and the support net as well when the project has none and its main
    // table gives a support width; false without a main table.
    bool BuildNets(const std::vector<CTraceCutTemplateDevice>& slots, CTraceCutProject& project);
    static bool BuildDevices(const std::vector<CTraceCutTemplateDevice>& slots,
                             std::vector<TraceCutDevice>& devices);
};

}  // namespace wl
