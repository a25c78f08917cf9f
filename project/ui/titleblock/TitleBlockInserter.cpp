#include "project/ui/titleblock/TitleBlockInserter.h"

#include <cmath>
#include <iterator>

#include "common/files/FileHelpers.h"
#include "common/text/TitleBlock.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/database/DocLocker.h"
#include "plinth/jigs/RectJig.h"
#include "project/ui/dialogs/StampAttrDlg.h"
#include "project/ui/module/ModuleResources.h"
#include "project/ui/palettes/PaperType.h"

namespace kest::project {

namespace {

// The sheet around the drawing area: the binding margin on the left, narrow ones elsewhere.
constexpr double kLeftMargin = 20.0;
constexpr double kMargin = 5.0;

// The stamp's fields, each beside its text in the title block's table.
constexpr CString StampAttributes::*kFields[] = {
    &StampAttributes::develop,    &StampAttributes::zavGroup, &StampAttributes::glavSpec,
    &StampAttributes::nachOtdela, &StampAttributes::nControl, &StampAttributes::gip,
    &StampAttributes::code,       &StampAttributes::project1, &StampAttributes::project2,
    &StampAttributes::desc1,      &StampAttributes::desc2,    &StampAttributes::stadia,
    &StampAttributes::list,       &StampAttributes::listov,   &StampAttributes::name1,
    &StampAttributes::name2,      &StampAttributes::company1, &StampAttributes::company2,
};
static_assert(std::size(kFields) == std::size(titleblock::kStampTexts));

void FillSheetFormats() {
    std::vector<PaperType>& formats = PaperTypes();
    if (!formats.empty()) return;
    for (const titleblock::SheetFormat& format : titleblock::kSheetFormats)
        formats.emplace_back(format.name, format.width, format.height);
}

template <class Visit>
bool ForEachTag(AcDbObjectId reference, AcDb::OpenMode mode, bool small, Visit visit) {
    AcDbObjectPointer<AcDbBlockReference> block(reference, mode);
    if (block.openStatus() != Acad::eOk) return false;
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        if (!small || titleblock::kStampTexts[i].onSmall)
            visit(block.object(), titleblock::kStampTexts[i].tag, kFields[i]);
    return true;
}

}  // namespace

TitleBlockInserter::TitleBlockInserter(const CEntOptItem& settings, const CString* helpPath)
    : m_settings(settings), m_helpPath(helpPath) {
    FillSheetFormats();
}

CString TitleBlockInserter::FormatFor(double width, double height) {
    const std::vector<PaperType>& formats = PaperTypes();
    auto row = formats.begin();
    while (row != formats.end() && row->height < height) ++row;
    while (row != formats.end() && row->width < width) ++row;
    return row != formats.end() ? row->name : formats.back().name;
}

bool TitleBlockInserter::PickSheet(AcGePoint3d& insertionPoint, CString& formatName) {
    formatName.Empty();
    AcGePoint3d lower;
    AcGePoint3d upper;
    if (!cmnRectJig::GetRectanglePoint(lower, upper)) return false;
    lower.x -= kLeftMargin;
    lower.y -= kMargin;
    upper.x += kMargin;
    upper.y += kMargin;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
    insertionPoint = AcGePoint3d(lower.x, lower.y, 0.0).transformBy(ucs);
    formatName = FormatFor(std::fabs(upper.x - lower.x), std::fabs(upper.y - lower.y));
    return true;
}

bool TitleBlockInserter::InsertTitleBlockReference(const CString& templatePath,
                                                   const CString& blockName,
                                                   const AcGePoint3d& insertionPoint,
                                                   const CString& formatName, AcDbObjectId& id) {
    if (!cmnCommonFuncs::IsFileExist(templatePath)) {
        acutPrintf(L"\nНе найден файл шаблона штампа:\n%s", templatePath.GetString());
        return false;
    }
    if (!cmnAcadDB::createBlockRef(templatePath, blockName, insertionPoint, id)) return false;
    return cmnDynBlockFuncs::SetValue(id, titleblock::kFormatProperty, formatName);
}

bool TitleBlockInserter::WriteStampAttributes(AcDbObjectId reference, const StampAttributes& record,
                                              bool small) {
    return ForEachTag(reference, AcDb::kForWrite, small,
                      [&record](AcDbBlockReference* block, const wchar_t* tag, auto field) {
                          cmnAcadDB::SetAttributeText(block, tag, record.*field);
                      });
}

bool TitleBlockInserter::ReadStampAttributes(AcDbObjectId reference, StampAttributes& record,
                                             bool small) {
    return ForEachTag(reference, AcDb::kForRead, small,
                      [&record](AcDbBlockReference* block, const wchar_t* tag, auto field) {
                          cmnAcadDB::GetAttributeText(block, tag, record.*field);
                      });
}

bool TitleBlockInserter::Insert(const CString& templatePath, const CString& blockName,
                                const StampAttributes* record, bool small) {
    const cmnAcadDB::CDocLocker lock;
    AcGePoint3d insertionPoint;
    CString formatName;
    if (!PickSheet(insertionPoint, formatName)) return false;
    AcDbObjectId id;
    if (!InsertTitleBlockReference(templatePath, blockName, insertionPoint, formatName, id))
        return false;
    if (record != nullptr) WriteStampAttributes(id, *record, small);
    StampAttributes shown;
    ReadStampAttributes(id, shown, small);
    bool confirmed = false;
    {
        const ModuleResources resources;
        CStampAttrDlg dialog(shown, nullptr);
        if (m_helpPath != nullptr) dialog.SetHelpPath(*m_helpPath);
        confirmed = dialog.DoModal() == IDOK;
    }
    if (confirmed) WriteStampAttributes(id, shown, small);
    AcDbObjectPointer<AcDbBlockReference> block(id, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk) return false;
    if (!confirmed) {
        block->erase();
        return false;
    }
    m_settings.ApplyOptions(block.object());
    return true;
}

}  // namespace kest::project
