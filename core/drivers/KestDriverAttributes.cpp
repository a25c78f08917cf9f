// The driver's block attributes and the default options of the main entity.

#include <memory>

#include "core/drivers/KestDriver.h"
#include "core/params/AttProperties.h"
#include "options/records/EntOptItem.h"
#include "options/records/TextOptItem.h"
#include "platform/db/entities/MText.h"
#include "plinth/database/BlockAttributes.h"
#include "plinth/interact/PointForms.h"

namespace {

// A multi-line attribute shows its multiline text, which the text string does not reach.
bool SetMultilineText(AcDbAttribute* attribute, const CString& text) {
    if (!attribute->isMTextAttribute()) return true;
    const std::unique_ptr<AcDbMText> mtext(attribute->getMTextAttribute());
    return mtext->setContents(text) == Acad::eOk &&
           attribute->setMTextAttribute(mtext.get()) == Acad::eOk;
}

}  // namespace

bool CKestDriver::UpdateGrafix(AcDbEntity* entity) {
    return m_object->GetDefOptions().ApplyOptions(entity);
}

bool CKestDriver::LoadAttribute(AcDbBlockReference* reference, const CString& tag,
                                CoreParam& value) {
    AcDbAttribute* attribute = nullptr;
    if (!cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead)) return false;
    const bool multiline = attribute->isMTextAttribute();
    value.SetValue(CString(multiline ? attribute->getMTextAttributeConst()->contentsConst()
                                     : attribute->textStringConst()));
    const int flags = (attribute->isInvisible() ? 0 : AttProperties::kVisible) |
                      (attribute->lockPositionInBlock() ? AttProperties::kLockPosition : 0) |
                      (multiline ? AttProperties::kMText : 0);
    CTextOptItem options;
    if (!options.LoadByObject(attribute)) {
        attribute->close();
        return false;
    }
    AttProperties placement(options, flags);
    placement.SetLocation(cmnAcadDB::As2d(attribute->position()));
    value.SetAttParam(placement);
    attribute->close();
    return true;
}

bool CKestDriver::UpdateAttribute(AcDbBlockReference* reference, const CString& tag,
                                  const CoreParam& value) {
    const AttProperties& placement = value.GetAttParam();
    AcDbAttribute* attribute = nullptr;
    if (placement.IsUseDefinition()) {
        const bool held =
            cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead) ||
            cmnAcadDB::AddAttributeByDefinition(attribute, reference, tag);
        if (held && attribute != nullptr) attribute->close();
        return held;
    }
    if (!CreateAttribute(attribute, reference, tag, placement.IsMText())) return false;
    bool done = attribute->setInvisible(!placement.IsVisible()) == Acad::eOk &&
                attribute->setLockPositionInBlock(placement.IsLockPosition()) == Acad::eOk;
    if (done && placement.IsUpdate()) {
        const AcGePoint2d location = placement.GetLocation();
        done = attribute->setPosition(AcGePoint3d(location.x, location.y, 0)) == Acad::eOk &&
               (placement.GetTextOption() == nullptr ||
                placement.GetTextOption()->ApplyOptions(attribute));
    }
    done = done && attribute->setTextString(value.ToString()) == Acad::eOk &&
           SetMultilineText(attribute, value.ToString());
    attribute->close();
    return done;
}

bool CKestDriver::CreateAttribute(AcDbAttribute*& attribute, AcDbBlockReference* reference,
                                  const CString& tag, bool multiline) const {
    attribute = nullptr;
    if (!cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite)) {
        AcDbBlockReference* owner = reference;
        if (!cmnAcadDB::AddAttributeToBlockRef(owner, tag) ||
            !cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite))
            return false;
    }
    if (multiline) {
        const auto text = std::make_unique<AcDbMText>();
        if (attribute->convertIntoMTextAttribute(true) != Acad::eOk ||
            attribute->setMTextAttribute(text.get()) != Acad::eOk) {
            attribute->close();
            attribute = nullptr;
            return false;
        }
    }
    return attribute != nullptr;
}
