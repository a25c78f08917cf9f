#pragma once
// The drawing list of a project: a table in the current drawing with one row per title
// block found in the project's drawings (sheet, name, note), ordered by sheet number, made
// from the table of a template drawing and placed by the user in place of any earlier list.

#include <memory>
#include <vector>

#include "options/records/EntOptItem.h"
#include "platform/base/strings/CString.h"
#include "project/model/ProjectItems.h"

class AcDbDatabase;
class AcDbTable;

namespace kest::project {

class CPrjDwgListVedomCreator {
public:
    struct VedomItem {
        CString sheet;
        CString name;
        CString note;
    };

    CPrjDwgListVedomCreator(const CString& templatePath, const CString& largeBlockName,
                            const CString& smallBlockName, const CEntOptItem& tableOptions);

    // True when a list was placed.
    bool Create(std::vector<std::shared_ptr<ProjectItem>>& files);

private:
    bool CollectInfo(const std::vector<std::shared_ptr<ProjectItem>>& files);
    // The entries of the title blocks of that name in the drawing's model space.
    void CollectBlocks(AcDbDatabase& drawing, const CString& blockName, bool small,
                       const CString& note);
    void FillTableRows(AcDbTable& table);
    static bool IsStampNumberGreater(const VedomItem& a, const VedomItem& b);

    std::vector<VedomItem> entries;
    CString templatePath;
    CEntOptItem tableOptions;
    CString largeBlockName;
    CString smallBlockName;
};

}  // namespace kest::project
