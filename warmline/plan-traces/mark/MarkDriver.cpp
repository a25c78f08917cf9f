#include "warmline/plan-traces/mark/MarkDriver.h"

#include <memory>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kOptions = L"mark-opt";

CString RedBlock() { return OptionValue<CString>(kOptions, L"MarkRedBlockName"); }
CString BlackBlock() { return OptionValue<CString>(kOptions, L"MarkBlackBlockName"); }

// The path as the user set it, for the messages about the template's blocks.
const CString& TemplateOption() { return OptionValue<CString>(kOptions, L"MarkTemplatePath"); }

AcDbDatabase* WorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

bool FindBlock(const AcDbBlockTable& table, const CString& name,
               std::map<CString, AcDbObjectId>& blocks) {
    AcDbObjectId id;
    if (table.getAt(name, id) != Acad::eOk) return false;
    blocks[name] = id;
    return true;
}

void TellCopyFailed(const CString& name) {
    acutPrintf(L"\nНе удалось скопировать блок %s из файла шаблона %s.", name.GetString(),
               TemplateOption().GetString());
}

// The template's block of the name, written out and inserted into the working drawing under
// the same name; a name already in the map is there.
bool CopyBlock(AcDbDatabase& templateDrawing, const CString& name,
               std::map<CString, AcDbObjectId>& blocks) {
    if (blocks.contains(name)) return true;
    AcDbObjectId source;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block;
        if (platform::db::OpenBlock(block, &templateDrawing, name, AcDb::kForRead) != Acad::eOk) {
            acutPrintf(L"\nБлок %s в файле шаблона %s не найден.", name.GetString(),
                       TemplateOption().GetString());
            return false;
        }
        source = block->objectId();
    }
    AcDbDatabase* written = nullptr;
    if (templateDrawing.wblock(written, source) != Acad::eOk || written == nullptr) {
        TellCopyFailed(name);
        return false;
    }
    const std::unique_ptr<AcDbDatabase> exported(written);
    AcDbObjectId inserted;
    if (WorkingDrawing()->insert(inserted, name, exported.get(), true) != Acad::eOk) {
        TellCopyFailed(name);
        return false;
    }
    blocks[name] = inserted;
    return true;
}

}  // namespace

CMarkDriver::CMarkDriver() = default;
CMarkDriver::~CMarkDriver() = default;

CMarkPoint* CMarkDriver::Current() const { return static_cast<CMarkPoint*>(GetObject()); }

// Each name is looked up on its own: a drawing that holds only the black block must not get
// it copied again, which the drawing would refuse as a taken name.
bool CMarkDriver::FindBlocks() {
    m_blocks.clear();
    const AcDbObjectPointer<AcDbBlockTable> table(WorkingDrawing()->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return false;
    const bool red = FindBlock(*table, RedBlock(), m_blocks);
    const bool black = FindBlock(*table, BlackBlock(), m_blocks);
    return red && black;
}

bool CMarkDriver::EnsureBlocks() {
    const CMarkPoint* mark = Current();
    if (mark == nullptr) return false;
    if (FindBlocks()) return true;
    BlockMap blocks = m_blocks;
    const CString path = mark->GetTemplatePath();
    AcDbDatabase templateDrawing(false, true);
    if (templateDrawing.readDwgFile(path, AcDbDatabase::kForReadAndReadShare) != Acad::eOk) {
        acutPrintf(L"\nНе удалось открыть файл шаблона %s.", path.GetString());
        return false;
    }
    if (!CopyBlock(templateDrawing, RedBlock(), blocks) ||
        !CopyBlock(templateDrawing, BlackBlock(), blocks))
        return false;
    m_blocks = std::move(blocks);
    return true;
}

AcDbObjectId CMarkDriver::BlockOf(const CMarkPoint& mark) const {
    const auto found = m_blocks.find(mark.BlockName());
    return found == m_blocks.end() ? AcDbObjectId::kNull : found->second;
}

bool CMarkDriver::Draw() {
    CMarkPoint* mark = Current();
    if (!EnsureBlocks()) return false;
    const AcDbObjectId block = BlockOf(*mark);
    const CWLDraft* draft = CurrentDraft();
    if (block.isNull() || !block.isValid() || draft == nullptr) return false;
    const AcGePoint3d point = mark->GetInfo().As3d();
    auto reference = std::make_unique<AcDbBlockReference>(point, block);
    if (!draft->ScaleEntity(reference.get(), cmnCommonFuncs::ucsToWcs(point))) return false;
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(reference.get(), id) != Acad::eOk) {
        acutPrintf(L"\nНе удалось нанести блок %s на чертеж.", mark->BlockName().GetString());
        return false;
    }
    reference.release();
    mark->SetInsertPosition(mark->GetInfo().GetPos());
    mark->setObjectId(id);
    return true;
}

bool CMarkDriver::SerializeGraphicStore(AcDbEntity* entity, CoreMap& map) {
    AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr || !EnsureBlocks()) return false;
    CMarkPoint& mark = *Current();
    const AcDbObjectId block = BlockOf(mark);
    if (reference->blockTableRecord() != block) {
        // The type changed: layer and colour follow the other block.
        if (block.isNull() || reference->setBlockTableRecord(block) != Acad::eOk ||
            !mark.GetDefOptions().ApplyOptions(reference))
            return false;
    }
    AcGePoint3d point;
    if (!GetDataFromCoreMap(map, L"mark", point) || reference->setPosition(point) != Acad::eOk)
        return false;
    mark.SetInsertPosition(AcGePoint2d(point.x, point.y));
    double angle = 0.0;
    if (!GetDataFromCoreMap(map, L"angle", angle) || reference->setRotation(angle) != Acad::eOk)
        return false;
    const CWLDraft* draft = CurrentDraft();
    // A scale the user gave by hand does not outlive the store.
    return draft != nullptr && reference->setScaleFactors(AcGeScale3d(1.0)) == Acad::eOk &&
           draft->ScaleEntity(reference, point);
}

bool CMarkDriver::SerializeGraphicLoad(AcDbEntity* entity, CoreMap& map) {
    const AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) return false;
    const AcGePoint3d point = reference->position();
    SetDataToCoreMap(map, L"mark", point);
    Current()->SetInsertPosition(AcGePoint2d(point.x, point.y));
    SetDataToCoreMap(map, L"angle", reference->rotation());
    return true;
}

}  // namespace wl::plan
