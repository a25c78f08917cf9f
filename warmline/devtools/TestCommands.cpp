#include "warmline/devtools/TestCommands.h"

#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/ScopedSavers.h"

namespace wl {

namespace {

struct Test {
    const wchar_t* answer;
    void (*run)();
};

// Only the whole names run a test: the letters of the list, the default among them, run none.
constexpr Test kTests[] = {
    {L"КонструкторАрматуры", &TestDeviceConstructor},
    {L"СравнитьФалыНастроек", &TestCompareSettingsFiles},
    {L"КэшИзделий", &TestDeviceCache},
    {L"ДобавитьНайтиИзделие", &TestAddFindDevice},
    {L"Реакторы", &TestPointInput},
    {L"кОнструкторскийрасчет", &TestConstructiveCalculation},
    {L"Кварцтест", &TestGraphs},
    {L"ВывестиВершины", &TestPrintVertices},
    {L"ТестSection", &TestSection},
};

}  // namespace

void TestCommands() {
    const cmnAcadDB::CDocLocker locker;
    const cmnAcadDB::CLayerUnlocker unlocker;
    CString answer;
    if (!cmnAcadDB::GetKword(
            L"КонструкторАрматуры К СравнитьФалыНастроек С КэшИзделий И ДобавитьНайтиИзделие Д "
            L"Реакторы Р, кОнструкторскийрасчет О Кварцтест Ц ВывестиВершины В ТестSection Т",
            L"[КонструкторАрматуры/СравнитьФалыНастроек/КэшИзделий/ДобавитьНайтиИзделие/"
            L"Реакторы/кОнструкторскийрасчет/Кварцтест/ВывестиВершины/ТестSection]:<О>",
            answer))
        return;
    for (const Test& test : kTests)
        if (answer == test.answer) {
            test.run();
            return;
        }
}

}  // namespace wl
