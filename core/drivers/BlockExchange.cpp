// Block attributes and dynamic block properties exchanged with parameter maps, the same for
// both object drivers.

#include "core/drivers/BlockExchange.h"

#include <memory>

#include "core/params/AttProperties.h"
#include "options/records/TextOptItem.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/entities/MText.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/interact/PointForms.h"

namespace kest::core::block {

namespace {

// A multi-line attribute shows its multiline text, which the text string does not reach.
bool SetMultilineText(AcDbAttribute* attribute, const CString& text) {
    // A single-line attribute has nothing more to set, and true lets the caller's chain of checks
    // go on.
    if (!attribute->isMTextAttribute()) return true;
    // getMTextAttribute hands out a copy that the caller owns. The new contents reach the
    // attribute only when the copy is set back.
    const std::unique_ptr<AcDbMText> mtext(attribute->getMTextAttribute());
    return mtext->setContents(text) == Acad::eOk &&
           attribute->setMTextAttribute(mtext.get()) == Acad::eOk;
}

// The value as the property takes it, or false when their types do not match. Points are
// not written at all.
bool PropertyValue(const AcDbDynBlockReferenceProperty& property, const CoreParam& value,
                   AcDbEvalVariant& variant) {
    // The types must agree exactly, with no widening: an integer 3 meant for a real property
    // returns false, and WriteProperties then fails.
    const short type = property.propertyType();
    switch (value.GetType()) {
        case CoreParam::eStr:
            variant = AcDbEvalVariant(value.ToString().GetString());
            return type == RTSTR;
        case CoreParam::eInt:
            // An integer fits two property types, and the variant has to carry the property's own
            // one. For any other type it stays empty and the return below refuses it.
            if (type == RTSHORT) variant = AcDbEvalVariant(static_cast<short>(value.GetInt()));
            if (type == RTLONG) variant = AcDbEvalVariant(value.GetInt());
            return type == RTSHORT || type == RTLONG;
        case CoreParam::eDbl:
            variant = AcDbEvalVariant(value.GetDbl());
            return type == RTREAL && !property.readOnly();
        default:
            return false;
    }
}

}  // namespace

bool WriteProperties(const AcDbObjectId& id, const CoreMap& map) {
    // The wrapper opens the reference by its id, which is why callers close theirs first.
    const AcDbDynBlockReference reference(id);
    if (!reference.isDynamicBlock()) return false;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i) {
        const auto entry = map.find(CString(properties[i].propertyName().kwszPtr()));
        // A property without an entry keeps its value, and an entry that names no property is
        // ignored.
        if (entry == map.end()) continue;
        const CoreParam::Type type = entry->second.GetType();
        // Points are passed over here because PropertyValue would answer false for them and end
        // the whole write.
        if (type == CoreParam::ePoint2d || type == CoreParam::ePoint3d) continue;
        AcDbEvalVariant variant;
        // The first failure ends the loop; properties earlier in the array have already been set
        // by then.
        if (!PropertyValue(properties[i], entry->second, variant) ||
            properties[i].setValue(variant) != Acad::eOk)
            return false;
    }
    return true;
}

bool ReadProperties(const AcDbObjectId& id, CoreMap& map) {
    // Cleared before the block is examined, so the map comes back empty when the reference is not
    // dynamic.
    map.clear();
    const AcDbDynBlockReference reference(id);
    if (!reference.isDynamicBlock()) return false;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i) {
        const CString name = properties[i].propertyName().kwszPtr();
        // Only a stored value takes the name. If a point property comes first and a real one of
        // the same name follows, the point leaves no entry and the real is read.
        if (map.count(name) != 0) continue;
        const AcDbEvalVariant value = properties[i].value();
        switch (properties[i].propertyType()) {
            case RTREAL:
                map[name].SetValue(value.resval.rreal);
                break;
            case RTSHORT:
                map[name].SetValue(static_cast<int>(value.resval.rint));
                break;
            case RTLONG:
                map[name].SetValue(static_cast<int>(value.resval.rlong));
                break;
            case RTSTR:
                // The text is copied into a CString, since the variant that holds it ends with
                // this pass of the loop.
                map[name].SetValue(CString(value.resval.rstring));
                break;
            default:
                break;
        }
    }
    return true;
}

bool LoadAttribute(AcDbBlockReference* reference, const CString& tag, CoreParam& value) {
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (!cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead)) return false;
    const bool multiline = attribute->isMTextAttribute();
    value.SetValue(CString(multiline ? attribute->getMTextAttributeConst()->contentsConst()
                                     : attribute->textStringConst()));
    // The attribute knows "invisible" while the flag means "visible", so the test is turned round.
    // A visible, unlocked, multiline attribute gives kVisible | kMText.
    const int flags = (attribute->isInvisible() ? 0 : AttProperties::kVisible) |
                      (attribute->lockPositionInBlock() ? AttProperties::kLockPosition : 0) |
                      (multiline ? AttProperties::kMText : 0);
    CTextOptItem options;
    // On this failure the value already has the attribute's text but not its placement.
    if (!options.LoadByObject(attribute)) return false;
    AttProperties placement(options, flags);
    // Only x and y are kept; UpdateAttribute writes the position back with z = 0.
    placement.SetLocation(cmnAcadDB::As2d(attribute->position()));
    value.SetAttParam(placement);
    return true;
}

bool UpdateAttribute(AcDbBlockReference* reference, const CString& tag, const CoreParam& value) {
    const AttProperties& placement = value.GetAttParam();
    AcDbObjectPointer<AcDbAttribute> attribute;
    // With the definition in use, it is enough that the attribute exists: one that is found is
    // opened for read only, and neither the value's text nor its placement is applied.
    if (placement.IsUseDefinition())
        return cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead) ||
               cmnAcadDB::AddAttributeByDefinition(attribute, reference, tag);
    if (!CreateAttribute(attribute, reference, tag, placement.IsMText())) return false;
    bool done = attribute->setInvisible(!placement.IsVisible()) == Acad::eOk &&
                attribute->setLockPositionInBlock(placement.IsLockPosition()) == Acad::eOk;
    // Visibility and the position lock are written every time, but location and text options only
    // when the placement asks for an update, and each of these only when it is present.
    if (done && placement.IsUpdate()) {
        const AcGePoint2d location = placement.GetLocation();
        done = (!placement.HasLocation() ||
                attribute->setPosition(AcGePoint3d(location.x, location.y, 0)) == Acad::eOk) &&
               (placement.GetTextOption() == nullptr ||
                placement.GetTextOption()->ApplyOptions(attribute));
    }
    // The text comes last, after CreateAttribute may have put an empty multiline text in place.
    // The multiline step asks the attribute itself, not the placement's flag, so an attribute that
    // was multiline already gets its contents too.
    return done && attribute->setTextString(value.ToString()) == Acad::eOk &&
           SetMultilineText(attribute, value.ToString());
}

bool CreateAttribute(AcDbObjectPointer<AcDbAttribute>& attribute, AcDbBlockReference* reference,
                     const CString& tag, bool multiline) {
    // The holder may come in with an object still open, so it is emptied before the look-up.
    attribute.close();
    if (!cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite)) {
        // The add gets a copy of the pointer, so the second look-up uses the caller's reference
        // whatever the add does to its argument.
        AcDbBlockReference* owner = reference;
        if (!cmnAcadDB::AddAttributeToBlockRef(owner, tag) ||
            !cmnAcadDB::GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite))
            return false;
    }
    if (multiline) {
        // The attribute starts from an empty multiline text, which replaces what it showed; the
        // caller has to write the text afterwards, as UpdateAttribute does.
        const auto text = std::make_unique<AcDbMText>();
        if (attribute->convertIntoMTextAttribute(true) != Acad::eOk ||
            attribute->setMTextAttribute(text.get()) != Acad::eOk) {
            // A caller that gets false must not be left holding an attribute open for write.
            attribute.close();
            return false;
        }
    }
    return attribute != nullptr;
}

}  // namespace kest::core::block
