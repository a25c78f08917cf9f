#include "options/records/HatchOptItem.h"

#include "options/text/FieldText.h"

template <class Self, class Fields>
void CHatchOptItem::Describe(Self& self, Fields& fields) {
    DescribeEntity(self, fields);
    fields(L"pattern-name", self.patternName);
    fields(L"pattern-scale", self.patternScale);
    fields(L"pattern-angle", self.patternAngle);
}

CString CHatchOptItem::ToString() const {
    return options::WriteFields([this](auto& fields) { Describe(*this, fields); });
}

void CHatchOptItem::FromString(const CString& text) {
    options::ReadFields(text, [this](auto& fields) { Describe(*this, fields); });
}

bool CHatchOptItem::ApplyOptions(AcDbEntity*, AcDbDatabase*) const { return false; }
