#pragma once
// Draws a project drawing's title block: the user drags out the drawing area, the sheet
// format follows from its size, the block is inserted with that format and the file's texts,
// and the user confirms them in the title-block dialog (a cancel takes the block away).

#include "options/records/EntOptItem.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point3d.h"
#include "project/model/ProjectItems.h"

class AcDbBlockReference;

namespace kest::project {

class TitleBlockInserter {
public:
    TitleBlockInserter(const CEntOptItem& settings, const CString* helpPath);

    // `record` may be null; the small block carries only the code and the sheet number.
    bool Insert(const CString& templatePath, const CString& blockName,
                const StampAttributes* record, bool small);
    // The world point of the sheet's lower-left corner and the name of its format.
    bool PickSheet(AcGePoint3d& insertionPoint, CString& formatName);
    bool InsertTitleBlockReference(const CString& templatePath, const CString& blockName,
                                   const AcGePoint3d& insertionPoint, const CString& formatName,
                                   AcDbObjectId& id);
    bool WriteStampAttributes(AcDbObjectId reference, const StampAttributes& record, bool small);
    bool ReadStampAttributes(AcDbObjectId reference, StampAttributes& record, bool small);

    // The first format, in the list's order, at least as high as the sheet and then the first
    // from there at least as wide; the largest when none is.
    static CString FormatFor(double width, double height);

private:
    CEntOptItem m_settings;
    const CString* m_helpPath;
};

}  // namespace kest::project
