#include "project/ui/titleblock/TitleBlockInserter.h"

#include <cmath>
#include <iterator>

#include "common/files/FileHelpers.h"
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

struct SheetFormat {
    const wchar_t* name;
    double width;
    double height;
};

constexpr SheetFormat kSheetFormats[] = {
    {L"A4", 297, 210},    {L"A4x3", 630, 297},  {L"A4x4", 841, 297},   {L"A4x5", 1051, 297},
    {L"A4x6", 1261, 297}, {L"A4x7", 1471, 297}, {L"A4x8", 1682, 297},  {L"A4x9", 1892, 297},
    {L"A3", 420, 297},    {L"A3x3", 891, 420},  {L"A3x4", 1189, 420},  {L"A3x5", 1486, 420},
    {L"A3x6", 1783, 420}, {L"A3x7", 2080, 420}, {L"A2", 594, 420},     {L"A2x3", 1261, 594},
    {L"A2x4", 1682, 594}, {L"A2x5", 2102, 594}, {L"A1", 841, 594},     {L"A1x3", 1783, 841},
    {L"A1x4", 2378, 841}, {L"A0", 1189, 841},   {L"A0x2", 1682, 1189}, {L"A0x3", 2523, 1189},
};

// The sheet around the drawing area: the binding margin on the left, narrow ones elsewhere.
constexpr double kLeftMargin = 20.0;
constexpr double kMargin = 5.0;

struct Tag {
    const wchar_t* name;
    CString StampAttributes::*field;
    bool onSmall;
};

// In the order the block's attributes are written and read.
const Tag kTags[] = {
    {L"Разраб.", &StampAttributes::develop, false},
    {L"Зав. гр.", &StampAttributes::zavGroup, false},
    {L"Гл. спец.", &StampAttributes::glavSpec, false},
    {L"Нач. отд.", &StampAttributes::nachOtdela, false},
    {L"Н. контр.", &StampAttributes::nControl, false},
    {L"ГИП", &StampAttributes::gip, false},
    {L"Шифр", &StampAttributes::code, true},
    {L"ПРОЕКТ_1_1", &StampAttributes::project1, false},
    {L"ПРОЕКТ_1_2", &StampAttributes::project2, false},
    {L"ПРОЕКТ_2_1", &StampAttributes::desc1, false},
    {L"ПРОЕКТ_2_2", &StampAttributes::desc2, false},
    {L"Стадия", &StampAttributes::stadia, false},
    {L"Лист", &StampAttributes::list, true},
    {L"Листов", &StampAttributes::listov, false},
    {L"НАИМЕНОВАНИЕ1", &StampAttributes::name1, false},
    {L"НАИМЕНОВАНИЕ2", &StampAttributes::name2, false},
    {L"ОРГАНИЗАЦИЯ1", &StampAttributes::company1, false},
    {L"ОРГАНИЗАЦИЯ2", &StampAttributes::company2, false},
};

void FillSheetFormats() {
    std::vector<PaperType>& formats = PaperTypes();
    if (!formats.empty()) return;
    for (const SheetFormat& format : kSheetFormats)
        formats.emplace_back(format.name, format.width, format.height);
}

template <class Visit>
bool ForEachTag(AcDbObjectId reference, AcDb::OpenMode mode, bool small, Visit visit) {
    AcDbObjectPointer<AcDbBlockReference> block(reference, mode);
    if (block.openStatus() != Acad::eOk) return false;
    for (const Tag& tag : kTags)
        if (!small || tag.onSmall) visit(block.object(), tag);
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
    return cmnDynBlockFuncs::SetValue(id, L"Формат", formatName);
}

bool TitleBlockInserter::WriteStampAttributes(AcDbObjectId reference, const StampAttributes& record,
                                              bool small) {
    return ForEachTag(reference, AcDb::kForWrite, small,
                      [&record](AcDbBlockReference* block, const Tag& tag) {
                          cmnAcadDB::SetAttributeText(block, tag.name, record.*tag.field);
                      });
}

bool TitleBlockInserter::ReadStampAttributes(AcDbObjectId reference, StampAttributes& record,
                                             bool small) {
    return ForEachTag(reference, AcDb::kForRead, small,
                      [&record](AcDbBlockReference* block, const Tag& tag) {
                          cmnAcadDB::GetAttributeText(block, tag.name, record.*tag.field);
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
