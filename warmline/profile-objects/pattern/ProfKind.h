#pragma once
// The kinds of objects on a profile as data: how each is stored (its row of the session's
// object kinds: code and extended-data application), the data parts and first item tag of
// its parameter text, the class name its reactor reports, the text that names one of its
// objects, and its node in the navigator's tree. A new kind is a new row.

#include "core/objects/KestObject.h"
#include "warmline/session/ObjectKinds.h"

namespace wl::profile {

struct ProfKind {
    const ObjectKind& stored;
    int dataType;
    int tag;
    // The class name the collection reports.
    const char* collectionClass;
    const wchar_t* hint;
    const wchar_t* treeType;
    // In the log line of a failed update when it is not the class name.
    const char* logClass = nullptr;
};

inline const char* LogClass(const ProfKind& kind) {
    return kind.logClass != nullptr ? kind.logClass : kind.collectionClass;
}

inline constexpr int kXDataAndGraphics = CKestObject::eXData | CKestObject::eGrafix;

inline constexpr ProfKind kProfFrameKind{
    kinds::kProfObject,
    kXDataAndGraphics | CKestObject::eAttr | CKestObject::eParam,
    2000,
    "CProfObjectCollection",
    L"Профиль",
    L"Профиль"};
inline constexpr ProfKind kProfCharPntKind{kinds::kProfCharPnt,      kXDataAndGraphics, 2000,
                                           "CProfCharPntCollection", L"ХТ на профиле",  L"Проф_ХТ"};
inline constexpr ProfKind kProfConnectKind{
    kinds::kProfConnect,      kXDataAndGraphics, 7000,
    "CProfConnectCollection", L"Подключения",    L"Проф_Подключение"};
// Named in hints as the characteristic points are.
inline constexpr ProfKind kProfAbonentKind{kinds::kProfAbonent,      kXDataAndGraphics, 2000,
                                           "CProfAbonentCollection", L"ХТ на профиле",  L"Абонент"};

// Both the sliding and the fixed supports report the one class name.
inline constexpr ProfKind kProfSupportKind{kinds::kProfSupport,      kXDataAndGraphics, 2000,
                                           "CProfSupportCollection", L"Опора",          L"Опора"};

inline constexpr ProfKind kProfFixedSupportKind{
    kinds::kProfFixedSupport, kXDataAndGraphics, 2000,
    "CProfSupportCollection", L"Опора",          L"Неподвижная опора"};

// Named in hints as the characteristic points are.
inline constexpr ProfKind kProfCompensatorKind{kinds::kProfCompensator,
                                               kXDataAndGraphics | CKestObject::eParam,
                                               2000,
                                               "CProfJackCollection",
                                               L"ХТ на профиле",
                                               L"Компенсаторы",
                                               "CProfCompensatorCollection"};

inline constexpr ProfKind kProfPumpPlantKind{
    kinds::kProfPumpPlant,          kXDataAndGraphics,  7000, "CProfPumpPlantCollection",
    L"Насосная станция на профиле", L"Насосные станции"};

// Valves show in the tree as consumers do, with their icon.
inline constexpr ProfKind kProfValveKind{kinds::kValveObject,    kXDataAndGraphics,     2000,
                                         "CProfValveCollection", L"Спускник/воздушник", L"Абонент"};

inline constexpr ProfKind kProfIntersectKind{
    kinds::kProfIntersect,      kXDataAndGraphics,         7000,
    "CProfIntersectCollection", L"Пересечения на профиле", L"Проф_Пересечение"};

// A well names itself by a description of its own; the row's hint is not shown.
inline constexpr ProfKind kProfWellKind{kinds::kProfCamera,     kXDataAndGraphics, 2000,
                                        "CProfWellCollection",  L"Колодец",        L"Камера",
                                        "CProfCameraCollection"};

}  // namespace wl::profile
