#include "bom/dialogs/DeviceInfo.h"

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/xdata/EntityMarks.h"

namespace {

// The complex fields under the names of their extended-data applications, in writing order.
constexpr struct {
    const wchar_t* name;
    int DeviceInfo::*field;
} kNumbers[] = {{L"COMPLEX", &DeviceInfo::complexNum},
                {L"COMVIEWNUM", &DeviceInfo::complexViewNum},
                {L"COLLECTION", &DeviceInfo::collectionType}};

constexpr struct {
    const wchar_t* name;
    CString DeviceInfo::*field;
} kTexts[] = {{L"COMPLEXNAME", &DeviceInfo::complexName},
              {L"COMPLEXDESC", &DeviceInfo::complexDesc}};

}  // namespace

bool DeviceInfo::SaveComplexData() const {
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk) return false;
    for (const auto& number : kNumbers)
        if (!utlXData::markEntity(reference.object(), number.name, this->*number.field))
            return false;
    for (const auto& text : kTexts)
        if (!utlXData::markEntity(reference.object(), text.name, this->*text.field)) return false;
    return true;
}

void DeviceInfo::ReadComplexData(const AcDbObject* entity) {
    for (const auto& number : kNumbers)
        utlXData::checkEntity(entity, number.name, this->*number.field);
    for (const auto& text : kTexts) utlXData::checkEntity(entity, text.name, this->*text.field);
}
