#include "project/model/ProjectItems.h"

namespace kest::project {

const std::array<StampAttributes::Field, StampAttributes::kFieldCount>& StampAttributes::Fields() {
    static const std::array<Field, kFieldCount> fields{{
        {&StampAttributes::develop, L"develop"},
        {&StampAttributes::zavGroup, L"zav-group"},
        {&StampAttributes::glavSpec, L"glav-spec"},
        {&StampAttributes::nachOtdela, L"nach-otdela"},
        {&StampAttributes::nControl, L"n-control"},
        {&StampAttributes::gip, L"gip"},
        {&StampAttributes::code, L"code"},
        {&StampAttributes::project1, L"project1"},
        {&StampAttributes::project2, L"project2"},
        {&StampAttributes::desc1, L"desc1"},
        {&StampAttributes::desc2, L"desc2"},
        {&StampAttributes::name1, L"name1"},
        {&StampAttributes::name2, L"name2"},
        {&StampAttributes::stadia, L"stadia"},
        {&StampAttributes::list, L"list"},
        {&StampAttributes::listov, L"listov"},
        {&StampAttributes::company1, L"company1"},
        {&StampAttributes::company2, L"company2"},
    }};
    return fields;
}

bool StampAttributes::IsEmpty() const {
    for (int i = 0; i < kFieldCount; ++i)
        if (!(*this)[i].IsEmpty()) return false;
    return true;
}

}  // namespace kest::project
