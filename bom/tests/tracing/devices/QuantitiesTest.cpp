/*
 * Reads quantities through CAbstructDevice::Quantities and requires the record's own GetParam
 * readers to give the same answers. The kind and the document set by Record choose the
 * instructions, and these choose the column or expression applied to the row.
 */
#include <gtest/gtest.h>

#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/devices/AbstructDevice.h"
#include "common/text/NumberText.h"

namespace {

using device_testing::BoundInstructions;
using tracing::CAbstructDevice;

CAbstructDevice Record(const CString& kind, const CString& gost) {
    CAbstructDevice record;
    // The name is set because a plain record is looked up under it; it plays the part of the kind
    // here.
    record.SetName(kind);
    record.SetInfoMap(
        {{L"ГОСТ", gost}, {L"L", L"120"}, {L"M", L"2,5"}, {L"Dн", L"57"}, {L"Lп", L"300"}});
    return record;
}

// The instructions of the test file: the kind's document, else its "Общий", else the kind
// "Общий" for a kind the file lacks.
TEST(RecordQuantities, ReadThroughTheInstructionsOfTheKindAndDocument) {
    BoundInstructions instructions;
    // The coupler doubles "M", so 2.5 gives 5, and it has no outer diameter. "Кран" is not in the
    // file and falls back to the general kind, which does read 57. An empty text means that the
    // chosen instructions lack the quantity.
    const struct {
        const wchar_t* kind;
        const wchar_t* gost;
        const wchar_t* quantity;
        const wchar_t* text;
    } cases[] = {
        {L"Муфта", L"ГОСТ 1", L"Масса", L"5.00000000"},
        {L"Муфта", L"ГОСТ 1", L"Длинна", L"120.00000000"},
        {L"Муфта", L"ГОСТ 1", L"НаружныйД", L""},
        {L"Кран", L"ГОСТ 1", L"НаружныйД", L"57.00000000"},
        {L"Изоляция", L"Без толщины", L"ДлиннаПрямоугольника", L"300.00000000"},
        {L"Изоляция", L"Без толщины", L"Тип", L""},
        {L"Изоляция", L"Другой", L"ДлиннаПрямоугольника", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(device_testing::Utf8(c.quantity));
        const CAbstructDevice record = Record(c.kind, c.gost);
        const CAbstructDevice::Quantities quantities(record);
        EXPECT_EQ(quantities.Str(c.quantity), c.text);
        EXPECT_EQ(record.GetParamStr(c.quantity), c.text);
        // Numbers must be those of the text answer, so a quantity without an instruction converts
        // from an empty text.
        EXPECT_EQ(quantities.Double(c.quantity), cmnCommonFuncs::string2double(c.text));
        EXPECT_EQ(record.GetParamDouble(c.quantity), quantities.Double(c.quantity));
        EXPECT_EQ(record.GetParamInt(c.quantity), quantities.Int(c.quantity));
    }
    // The temporary record lives until the end of this statement, long enough for Quantities to
    // read from it.
    EXPECT_EQ(CAbstructDevice::Quantities(Record(L"Муфта", L"ГОСТ 1")).Int(L"Длинна"), 120);
}

TEST(RecordQuantities, NoneWithoutInstructions) {
    // The row does hold a mass under "M", but with no instructions bound nothing leads to that
    // column.
    const CAbstructDevice record = Record(L"Муфта", L"ГОСТ 1");
    const CAbstructDevice::Quantities quantities(record);
    EXPECT_EQ(quantities.Str(L"Масса"), L"");
    EXPECT_EQ(quantities.Double(L"Масса"), 0.0);
    EXPECT_EQ(quantities.Int(L"Масса"), 0);
}

}  // namespace
