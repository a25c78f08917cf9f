#pragma once
// Attributes of block references, found by their tag (compared exactly, letter case
// included): reading and writing their texts, giving a reference the attributes of its
// block's definitions, erasing and copying them. The caller opens the reference; functions
// that add or erase attributes need it open for write.

#include "platform/base/strings/CString.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

namespace cmnAcadDB {

// The attribute is held open in the mode; on no iterator the holder stays as it was.
bool GetBlockRefAttribute(AcDbObjectPointer<AcDbAttribute>& attribute,
                          AcDbBlockReference* reference, const CString& tag, AcDb::OpenMode mode);
bool GetAttributeText(AcDbBlockReference* reference, const CString& tag, CString& text);
bool SetAttributeText(AcDbBlockReference* reference, const CString& tag, const CString& text);
// A missing attribute is made from the block's definitions first.
bool UpdateAttribute(AcDbBlockReference* reference, const CString& tag, const CString& text,
                     bool visible);
bool LoadAttribute(AcDbBlockReference* reference, const CString& tag, CString& text, bool& visible);
// One attribute for each definition of the block that the reference lacks.
bool AddAttributesToBlockRef(AcDbBlockReference*& reference);
// The new attribute is held open for the caller; no definition with the tag adds nothing
// and is not a failure.
bool AddAttributeByDefinition(AcDbObjectPointer<AcDbAttribute>& attribute,
                              AcDbBlockReference* reference, const CString& tag);
// An attribute with only the tag, unless the reference has one.
bool AddAttributeToBlockRef(AcDbBlockReference*& reference, const CString& tag);
void EraseAllAttributesFromBlockRef(AcDbBlockReference* reference);
// The target gets its definitions' attributes afresh with the texts of the source's
// attributes of the same tags.
void CopyAllAttributesFromNotResidentToResidentBlockRef(AcDbBlockReference* resident,
                                                        AcDbBlockReference* notResident);
// Moves the attributes by the way from the point to the reference's position.
void updateBlockRefAttributes(AcGePoint3d point, AcDbBlockReference* reference);

}  // namespace cmnAcadDB
