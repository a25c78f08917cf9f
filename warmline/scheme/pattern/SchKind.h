#pragma once
// The kinds of the network diagram as data: how each is stored (its row of the session's
// object kinds), its data parts and first item tag, its node and caption in the navigator's
// tree, the text that names one of its objects, and the order its reactor watches its
// entities in. A new kind is a new row.

#include "core/objects/KestObject.h"
#include "warmline/session/ObjectKinds.h"

namespace wl::scheme {

struct SchKind {
    const ObjectKind& stored;
    int dataType;
    int tag;
    const wchar_t* treeType;
    // Null where the item shows the record's name.
    const wchar_t* itemName;
    const wchar_t* hint;
    // The nets are watched from the first object, the other kinds from the newest.
    bool watchedFromFirst = false;
};

inline constexpr int kSchShown = CKestObject::eXData | CKestObject::eGrafix | CKestObject::eLabel;

inline constexpr SchKind kSchNetKind{kinds::kSchNet, kSchShown,     0,   L"Схема трасса",
                                     L"Сеть",        L"Сеть схемы", true};
inline constexpr SchKind kSchFixSupKind{
    kinds::kSchFixSup,    kSchShown, 7000,
    L"Схема непод опора", nullptr,   L"Неподвижная опора на схеме"};
inline constexpr SchKind kSchCharPointKind{kinds::kSchCharPoint, kSchShown, 7000,
                                           L"Схема ХТ",          nullptr,   L"ХТ на схеме"};
inline constexpr SchKind kSchCompensatorKind{
    kinds::kSchCompensator, kSchShown | CKestObject::eParam, 7000, L"Схема компенсатор", nullptr,
    L"Компенсатор на схеме"};
inline constexpr SchKind kSchOverfallKind{kinds::kSchOverfall,
                                          CKestObject::eXData | CKestObject::eGrafix,
                                          7000,
                                          L"Схема перепад",
                                          L"Перепад",
                                          L"Перепад на схеме"};
inline constexpr SchKind kSchTUnitKind{kinds::kSchTUnit, kSchShown, 7000,
                                       L"Схема камера",  nullptr,   L"Тепловой узел на схеме"};
inline constexpr SchKind kSchSCompensatorKind{
    kinds::kSchSCompensator, kSchShown, 7000,
    L"Схема компенсатор",    nullptr,   L"Компенсатор сильфонный на схеме"};

}  // namespace wl::scheme
