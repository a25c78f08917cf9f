// The driver's block attributes and the default options of the main entity.

#include "core/drivers/BlockExchange.h"
#include "core/drivers/KestDriver.h"
#include "options/records/EntOptItem.h"

bool CKestDriver::UpdateGrafix(AcDbEntity* entity) {
    return m_object->GetDefOptions().ApplyOptions(entity);
}

bool CKestDriver::LoadAttribute(AcDbBlockReference* reference, const CString& tag,
                                CoreParam& value) {
    return kest::core::block::LoadAttribute(reference, tag, value);
}

bool CKestDriver::UpdateAttribute(AcDbBlockReference* reference, const CString& tag,
                                  const CoreParam& value) {
    return kest::core::block::UpdateAttribute(reference, tag, value);
}

bool CKestDriver::CreateAttribute(AcDbObjectPointer<AcDbAttribute>& attribute,
                                  AcDbBlockReference* reference, const CString& tag,
                                  bool multiline) const {
    return kest::core::block::CreateAttribute(attribute, reference, tag, multiline);
}
