#pragma once
// A title-block drawing as the installation ships one: the large block "ШТАМП" with every
// tag, the small "ШТАМП_М" with the code and the sheet, both offering the sheet formats as
// their dynamic property "Формат".

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/testing/DynBlockDrawing.h"

namespace kest::project::testing {

inline const wchar_t* const kFormats[] = {L"A4",   L"A4x3", L"A4x4", L"A4x5", L"A4x6", L"A4x7",
                                          L"A4x8", L"A4x9", L"A3",   L"A3x3", L"A3x4", L"A3x5",
                                          L"A3x6", L"A3x7", L"A2",   L"A2x3", L"A2x4", L"A2x5",
                                          L"A1",   L"A1x3", L"A1x4", L"A0",   L"A0x2", L"A0x3"};

inline const wchar_t* const kLargeTags[] = {
    L"Разраб.",       L"Зав. гр.",     L"Гл. спец.",   L"Нач. отд.",  L"Н. контр.",
    L"ГИП",           L"Шифр",         L"ПРОЕКТ_1_1",  L"ПРОЕКТ_1_2", L"ПРОЕКТ_2_1",
    L"ПРОЕКТ_2_2",    L"Стадия",       L"Лист",        L"Листов",     L"НАИМЕНОВАНИЕ1",
    L"НАИМЕНОВАНИЕ2", L"ОРГАНИЗАЦИЯ1", L"ОРГАНИЗАЦИЯ2"};

inline void WriteTemplate(const std::wstring& path) {
    AcDbDatabase drawing;
    platform::db::DynamicPropertyDefinition format{L"Формат", AcDbEvalVariant(L"A4")};
    for (const wchar_t* name : kFormats) format.allowedValues.emplace_back(name);
    const auto block = [&](const wchar_t* name, std::vector<const wchar_t*> tags) {
        const AcDbObjectId id = dbtest::AddBlock(drawing, name, AcGePoint3d::kOrigin);
        double y = 0;
        for (const wchar_t* tag : tags)
            dbtest::AddEntity(id, new AcDbAttributeDefinition(AcGePoint3d(0, y += 5, 0), L"", tag));
        AcDbObjectPointer<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
        ASSERT_EQ(platform::db::SetDynamicProperties(*record, {format}), Acad::eOk);
    };
    block(L"ШТАМП", std::vector<const wchar_t*>(std::begin(kLargeTags), std::end(kLargeTags)));
    block(L"ШТАМП_М", {L"Шифр", L"Лист"});
    ASSERT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
}

}  // namespace kest::project::testing
