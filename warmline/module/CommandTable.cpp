/*
 * Registers the plug-in's commands with AutoCAD from one constant table and removes them by the
 * same table. The command stack calls plain functions without arguments, so each row gets its own
 * pair of functions made from a template, with the row's index built in. A call runs from Entry
 * through RunEntry, which does the row's steps around the body, to Body and RunBody, directly or
 * by way of RunCommand. The table and the array of entry points are matched by index alone and are
 * fixed at compile time, so no state changes between registration and removal.
 */
#include "warmline/module/CommandTable.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "warmline/about/AboutDlg.h"
#include "warmline/about/CatalogueDatabase.h"
#include "warmline/cellar-data/commands/DezudiCommands.h"
#include "warmline/devtools/DraftDump.h"
#include "warmline/devtools/TestApplication.h"
#include "warmline/devtools/TestCommands.h"
#include "warmline/devtools/TraceGraphTest.h"
#include "warmline/exports/commands/CalcExporter.h"
#include "warmline/exports/commands/TestPxfCalc.h"
#include "warmline/hydraulics/commands/HydroCalc.h"
#include "warmline/hydraulics/commands/PiezoGrafic.h"
#include "warmline/model-views/commands/ModelViewCommands.h"
#include "warmline/module/App.h"
#include "warmline/module/BuiltCommands.h"
#include "warmline/module/CollisionCommand.h"
#include "warmline/module/Menus.h"
#include "warmline/module/ProjectCommands.h"
#include "warmline/objects/ObjectEditors.h"
#include "warmline/objects/ObjectProperties.h"
#include "warmline/plan-check/AutoCheck.h"
#include "warmline/plan-commands/SLSupportArrange.h"
#include "warmline/plan-commands/devices/DeviceCommand.h"
#include "warmline/plan-commands/explication/ExplicationCommand.h"
#include "warmline/plan-commands/intersections/IntersectionCommands.h"
#include "warmline/plan-commands/marks/InsertMarks.h"
#include "warmline/plan-commands/marks/TerrainCommands.h"
#include "warmline/plan-commands/numbering/NetworkNumbering.h"
#include "warmline/plan-commands/numbering/SectionNumbering.h"
#include "warmline/plan-commands/placing/KindEntries.h"
#include "warmline/plan-commands/placing/Placement.h"
#include "warmline/plan-commands/traces/TraceCommand.h"
#include "warmline/plan-grid/CoordCommand.h"
#include "warmline/plan-grid/CoordNotes.h"
#include "warmline/plan-grid/ScaleCommand.h"
#include "warmline/plan-nodes/compensator/CompensatorEditor.h"
#include "warmline/plan-nodes/consumer/ConsumerEditor.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportEditor.h"
#include "warmline/plan-nodes/thermal/CameraEditor.h"
#include "warmline/plan-traces/charpoint/CharPointEditor.h"
#include "warmline/plan-traces/editor/TraceEditor.h"
#include "warmline/plan-traces/intersect/IntersectEditor.h"
#include "warmline/plan-traces/mark/MarkEditor.h"
#include "warmline/profile-commands/create/ProfileCommand.h"
#include "warmline/profile-commands/editing/TraceEditCommands.h"
#include "warmline/profile-commands/insert/ProfileInserts.h"
#include "warmline/profile-commands/laying/TraceLayingCommand.h"
#include "warmline/profile-commands/query/ProfileQuery.h"
#include "warmline/profile-sync/command/SyncCommand.h"
#include "warmline/project/base-model-ui/BaseModelCommands.h"
#include "warmline/project/properties/ClimatCommand.h"
#include "warmline/project/properties/ProjPropCommand.h"
#include "warmline/reports/commands/HeatFlowCommand.h"
#include "warmline/reports/commands/ReportCommand.h"
#include "warmline/reports/commands/SpecModelCommand.h"
#include "warmline/scheme/builder/SchemeCommand.h"
#include "warmline/shell/CommandRunner.h"
#include "warmline/trace-cut-drawing/TraceCutCommands.h"

namespace wl {

namespace {

// The command group of every row. Registration and removal must name the same group, as AutoCAD
// finds a command to remove by its group and global name together.
constexpr const wchar_t* kGroup = L"KEST";

// What RunEntry does around a command's body, one bit per step, so that a row can combine them
// freely. The bits say which steps are taken and not their order, which RunEntry fixes. The
// unsigned underlying type makes every combination a valid value of the enum, though 3, 5 and 7
// have no enumerator.
enum Steps : unsigned {
    kBare = 0,
    kClear = 1,
    kRunner = 2,
    kShow = 4,
};

// Without this overload the | of two steps would give an unsigned, which does not convert back to
// the Steps field of a row. The left operand becomes unsigned first, so the inner | is the
// built-in one; with two Steps it would call itself. For example, kClear | kRunner | kShow is 1 |
// 2 = 3, then 3 | 4 = 7.
constexpr Steps operator|(Steps a, Steps b) { return static_cast<Steps>(unsigned{a} | b); }

// One row of the table. It holds only pointers to literals and functions, so the whole table is a
// compile-time constant and nothing in it has to be released.
struct Command {
    // The name that identifies the command: RemoveCommands looks it up by this string, and RunBody
    // prints it.
    const wchar_t* globalName;
    // The name typed at the command line. Rows without a translated name repeat the global one
    // here.
    const wchar_t* localName;
    // AutoCAD's own command flags, handed to addCommand as they are. ACRX_CMD_SESSION also decides
    // which resource handle the command is registered with, so changing it in a row changes both.
    std::int32_t flags;
    // Used by RunEntry alone; AutoCAD never sees these bits.
    Steps steps;
    // Null while the command's body is not built.
    void (*body)();
};

// In "ВЛ_3Д_OCИ" the O and C are Latin letters: the name is registered exactly so.
constexpr Command kCommands[] = {
    {L"WL_BLKREF_DBL_CLICK", L"WL_BLKREF_DBL_CLICK", ACRX_CMD_REDRAW, kClear, &EditBlockRefCommand},
    {L"WL_POLY_DBL_CLICK", L"WL_POLY_DBL_CLICK", ACRX_CMD_REDRAW, kClear, &EditPolylineCommand},
    {L"WL_LINE_DBL_CLICK", L"WL_LINE_DBL_CLICK", ACRX_CMD_REDRAW, kClear, &EditLineCommand},
    {L"WL_PROP_OBJ", L"ВЛ_СВОЙСТВА_ОБЪЕКТА", ACRX_CMD_USEPICKSET, kClear, &EditObjectProperties},
    {L"WL_REACT_APPLY", L"ВЛ_РЕАКТ_ПРИМЕНИТЬ", ACRX_CMD_NOHISTORY | ACRX_CMD_USEPICKSET, kBare,
     &ApplyReactorChanges},
    {L"WL_PROJ_PROP", L"ВЛ_СВОЙСТВА_ПРОЕКТА", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &ProjectPropertiesCommand},
    {L"WL", L"ВЛ", ACRX_CMD_MODAL, kClear, &ShowAboutBox},
    {L"WL_HELP", L"ВЛ_СПРАВКА", ACRX_CMD_MODAL, kClear, &OpenHelp},
    {L"WL_PROJECT", L"ВЛ_ПРОЕКТ", ACRX_CMD_MODAL, kRunner, &ShowProjectPalettes},
    {L"WL_STAMP", L"ВЛ_ШТАМП", ACRX_CMD_SESSION, kRunner, &CreateProjectStamp},
    {L"WL_DRAFT_REPORT", L"ВЛ_ВЕДОМОСТЬ", ACRX_CMD_SESSION, kRunner, &CreateDrawingList},
    {L"WL_OPT", L"ВЛ_ОПЦ", ACRX_CMD_MODAL, kClear, &ShowOptions},
    {L"WL_OPT_FULL", L"ВЛ_ОПЦ_ВСЕ", ACRX_CMD_MODAL, kClear, &ShowAllOptions},
    {L"WL_LAYER_OPT", L"ВЛ_СЛОИ", ACRX_CMD_MODAL, kClear, &ShowLayerOptions},
    {L"WL_MENU", L"ВЛ_МЕНЮ", ACRX_CMD_MODAL, kBare, &ReloadPartialMenu},
    {L"WL_DEVICE", L"ВЛ_ИЗДЕЛИЕ", ACRX_CMD_SESSION, kClear | kRunner, &DeviceCommand},
    {L"WL_SCALE", L"ВЛ_МАСШТАБ", ACRX_CMD_SESSION, kClear | kRunner | kShow, &plan::ScaleCommand},
    {L"WL_RELOAD_XREF", L"ВЛ_ЗАГР_ВНСЛ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     [] { ReloadXrefCommand(); }},
    {L"WL_COORD", L"ВЛ_СЕТКА", ACRX_CMD_SESSION, kClear | kRunner | kShow, &plan::CoordCommand},
    {L"WL_COORD_NOTE", L"ВЛ_СЕТКА_ВЫНОСКА", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::CoordNoteCommand},
    {L"WL_COORD_DEFAULT", L"ВЛ_СЕТКА_ПОУМОЛЧАНИЮ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &plan::CoordDefaultCommand},
    {L"WL_DTM_CREATE", L"ВЛ_ЦМР_СОЗДАТЬ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::DtmCreateCommand},
    {L"WL_DTM_CONFIG", L"ВЛ_ЦМР_КОНФ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &plan::DtmConfigCommand},
    {L"WL_DTM_COLLECT", L"ВЛ_ЦМР_СОБРАТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &plan::DtmCollectCommand},
    {L"WL_DTM_Z", L"ВЛ_ЦМР_ТОЧКА", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &plan::DtmPointCommand},
    {L"WL_MARK", L"ВЛ_ОТМЕТКА", ACRX_CMD_MODAL, kClear | kRunner | kShow, &plan::PlaceMarks},
    {L"WL_INS_MARK", L"ВЛ_ОТМ_ВСТАВИТЬ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::InsertMarkCommand},
    {L"WL_MARK_EDITOR", L"ВЛ_ОТМ_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowMarkEditor},
    {L"WL_BASE_MODEL", L"ВЛ_СХЕМА_ПОДКЛЮЧЕНИЙ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &BaseModelCommand},
    {L"WL_BASE_MODEL_FILES", L"ВЛ_ИСХОДНЫЕ_ДАННЫЕ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &BaseModelFilesCommand},
    {L"WL_TRACE", L"ВЛ_ТРАССА", ACRX_CMD_MODAL, kClear | kRunner | kShow, &plan::TraceCommand},
    {L"WL_TRACE_EDITOR", L"ВЛ_ТРАССА_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowTraceEditor},
    {L"WL_CHAR_POINT", L"ВЛ_ХТ", ACRX_CMD_MODAL, kClear | kRunner | kShow, &plan::CharPointCommand},
    {L"WL_FIXEDSUPPORT", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::FixedSupportCommand},
    {L"WL_INTERSECTION", L"ВЛ_ПЕРЕСЕЧЕНИЕ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::IntersectionCommand},
    {L"WL_PCOMPENSATOR", L"ВЛ_ПКОМПЕНСАТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PCompensatorCommand},
    {L"WL_SCOMPENSATOR", L"ВЛ_СКОМПЕНСАТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::SCompensatorCommand},
    {L"WL_THERMAL_UNIT", L"ВЛ_ТЕПЛОВОЙ_УЗЕЛ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlaceThermalUnits},
    {L"WL_SLSUPPORT", L"ВЛ_ОПОРА", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlaceSLSupports},
    {L"WL_SLSUPPORT_ARRANGE", L"ВЛ_ОПОРА_РАССТАВИТЬ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::SLSupportArrangeCommand},
    {L"WL_CONSUMER_POINT", L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlaceConsumerPoints},
    {L"WL_SOURCE_POINT", L"ВЛ_ПОДКЛЮЧЕНИЕ_ИСТОЧНИКА", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlaceSourcePoints},
    {L"WL_PUMP_PLANT", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlacePumpPlants},
    {L"WL_OVERFALL", L"ВЛ_ПЕРЕПАД", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::PlaceOverfalls},
    {L"WL_COLLISION", L"ВЛ_КОЛЛИЗИИ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::CollisionCommand},
    {L"WL_ISECT_EDITOR", L"ВЛ_ПЕРЕСЕЧЕНИЕ_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowIntersectEditor},
    {L"WL_CP_EDITOR", L"ВЛ_ХТ_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowCharPointEditor},
    {L"WL_COMP_EDITOR", L"ВЛ_КОМПЕНСАТОР_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowCompensatorEditor},
    {L"WL_FIXSUP_EDITOR", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА_РЕДАКТОР", ACRX_CMD_MODAL,
     kClear | kRunner | kShow, &plan::ShowFixedSupportEditor},
    {L"WL_CONNECTIONS_EDIT", L"ВЛ_ПОДКЛЮЧЕНИЕ_РЕДАКТОР", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ShowConsumerPointEditor},
    {L"WL_THERMAL_UNIT_EDITOR", L"ВЛ_ТЕПЛОВОЙ_УЗЕЛ_РЕДАКТОР", ACRX_CMD_MODAL,
     kClear | kRunner | kShow, &plan::ShowCameraEditor},
    {L"WL_SECTIONS", L"ВЛ_СЕЧЕНИЕ", ACRX_CMD_MODAL, kClear | kRunner | kShow, &plan::SectionsCmd},
    {L"WL_THERMAL_UNIT_NUM", L"ВЛ_ТЕПЛОВОЙ_УЗЕЛ_НУМ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::ThermalUnitNumCmd},
    {L"WL_COMP_NUM", L"ВЛ_КОМПЕНСАТОР_НУМ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::CompNumCmd},
    {L"WL_FIXSUP_NUM", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА_НУМ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &plan::FixSupNumCmd},
    {L"WL_PROFILE", L"ВЛ_ПРОФИЛЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfileCommand},
    {L"WL_PROF_BOREHOLE", L"ВЛ_ПРОФ_СКВАЖИНА", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfBoreholeCommand},
    {L"WL_GROUND_HATCH_CFG", L"ВЛ_ГРУНТЫ_ШТРИХОВКИ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::GroundHatchCfgCommand},
    {L"WL_PROF_INFO", L"ВЛ_ПРОФ_ИНФО", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfInfoCommand},
    {L"WL_PROF_MOVE", L"ВЛ_ПОЛОЖЕНИЕ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfMoveCommand},
    {L"WL_PROF_INSERT", L"ВЛ_ПРОФ_ВСТАВИТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfInsertCommand},
    {L"WL_PROF_ALIGN", L"ВЛ_ПРОФ_ВЫРОВНЯТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfAlignCommand},
    {L"WL_PROF_TRACE", L"ВЛ_ПРОФИЛЬ_ТРАССА", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfTraceCommand},
    {L"WL_PROF_TRACE_MOVE", L"ВЛ_ТРАССА_ПОЛОЖЕНИЕ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfTraceMoveCommand},
    {L"WL_PROF_VALVE", L"ВЛ_СПУСКНИКИ_ВОЗДУШНИКИ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &profile::ProfValveCommand},
    {L"WL_PROF_VALVE_COLLECT", L"ВЛ_СПУСК_ВОЗД_ПОДОБРАТЬ", ACRX_CMD_SESSION,
     kClear | kRunner | kShow, &DoNothing},
    {L"WL_DEZUDI_UPDATE", L"ВЛ_ПОДВАЛ_ОБНОВИТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &DezudiUpdateCommand},
    {L"WL_DEZUDI_TEMPLATE", L"ВЛ_ПОДВАЛ_ШАБЛОНЫ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &DezudiTemplateCommand},
    {L"WL_DEZUDI_EDIT", L"ВЛ_ПОДВАЛ_ИЗМЕНИТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &DezudiEditCommand},
    {L"WL_HEAT_FLOW", L"ВЛ_ТЕПЛОВЫЕ_ПОТОКИ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &HeatFlowCommand},
    {L"WL_SPEC_MODEL", L"ВЛ_СПЕЦ_МОДЕЛЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &SpecModelCommand},
    {L"WL_REPORT", L"ВЛ_ОТЧЕТ", ACRX_CMD_SESSION, kClear | kRunner | kShow, &ReportCommand},
    {L"WL_TRACE_CUT", L"ВЛ_ТРАССА_РАЗРЕЗ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &TraceCutCommand},
    {L"WL_LOAD_TRACE_CUT", L"ВЛ_ЗАГРУЗИТЬ_РАЗРЕЗ", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &LoadTraceCutCommand},
    {L"WL_TEST_GRAPH", L"ВЛ_ТЕСТ_ГРАФ", ACRX_CMD_MODAL, kClear | kShow, &TestTraceGraph},
    {L"WL_CLIMAT", L"ВЛ_КЛИМАТ", ACRX_CMD_MODAL, kClear | kRunner | kShow, &ProjectClimatCommand},
    {L"WL_SYNC", L"ВЛ_СИНХ", ACRX_CMD_SESSION, kClear | kRunner | kShow, &SyncCommand},
    {L"WL_EXCEL_DB", L"ВЛ_ЕКСЕЛЬ_БД", ACRX_CMD_SESSION, kClear, &ConvertCatalogueToDatabase},
    {L"WL_3D_TRACE", L"ВЛ_3Д_ТРАССА", ACRX_CMD_SESSION, kClear | kShow, &Trace3dCommand},
    {L"WL_3D_AXIS", L"ВЛ_3Д_OCИ", ACRX_CMD_SESSION, kClear | kShow, &Axis3dCommand},
    {L"WL_3D_NETS", L"ВЛ_3Д_СЕТИ", ACRX_CMD_SESSION, kClear | kShow, &Nets3dCommand},
    {L"WL_SCHEME", L"ВЛ_СХЕМА", ACRX_CMD_SESSION, kClear | kShow, &scheme::SchemeCommand},
    {L"WL_START_EXP", L"ВЛ_СТАРТ_ЭКСП", ACRX_CMD_MODAL, kClear | kRunner | kShow,
     &StartExportCommand},
    {L"WL_PXF_EXP", L"ВЛ_ПХФ_ЭКСП", ACRX_CMD_MODAL, kClear, &PxfExportCommand},
    {L"WL_HYDRO_CALC", L"ВЛ_ГИДРО_РАСЧЕТ", ACRX_CMD_MODAL, kClear | kShow, &HydroCalcCommand},
    {L"WL_PIEZO_GRAFIC", L"ВЛ_ПЬЕЗО_ГРАФИК", ACRX_CMD_MODAL, kClear | kShow, &PiezoGraficCommand},
    {L"WL_EXPLICATION", L"ВЛ_ЭКСПЛИКАЦИЯ", ACRX_CMD_MODAL, kClear, &plan::ExplicationCommand},
    {L"WL_TEST_CMDS", L"WL_TEST_CMDS", ACRX_CMD_MODAL, kClear, &TestCommands},
    {L"WL_TEST_APPLICATION", L"WL_TEST_APPLICATION", ACRX_CMD_MODAL, kClear, &TestApplication},
    {L"WL_DRAFT_DUMP", L"ВЛ_ЧЕРТЕЖ_ДАМП", ACRX_CMD_MODAL, kClear, &DumpDraft},
    {L"WL_TEST_PXFCALC", L"WL_TEST_PXFCALC", ACRX_CMD_MODAL, kClear, &TestPxfCalcCommand},
    {L"WL_TEST_SUPPORT", L"WL_TEST_SUPPORT", ACRX_CMD_MODAL, kClear, &TestSupportCommand},
    {L"WL_TEST_FIXED", L"WL_TEST_FIXED", ACRX_CMD_MODAL, kClear, &DoNothing},
    {L"WL_AUTO_CHECK", L"ВЛ_АВТО_ПРОВЕРИТЬ", ACRX_CMD_SESSION, kClear | kRunner | kShow,
     &AutoCheckCommand},
};

// Taken from the table itself, so the entry array and the registration loop follow it when rows
// come or go.
constexpr std::size_t kCommandCount = std::size(kCommands);
// A row added or dropped stops the build until this number is changed with it, so a command cannot
// vanish from the table unnoticed.
static_assert(kCommandCount == 94);

// The last link of the call, where the row's function finally runs. A row with a null body stays
// registered and answers with a message on the command line, whereas a row bound to DoNothing runs
// and prints nothing.
void RunBody(const Command& command) {
    if (command.body != nullptr)
        command.body();
    else
        acutPrintf(L"\nКоманда %s ещё не реализована.", command.globalName);
}

// A plug-in without its application object runs no command, and the host never sees why.
void RunEntry(const Command& command, void (*body)()) {
    // The try covers the steps as well as the body, because GetApp is called in both. A row with
    // kBare makes no such call here, yet its body may: ApplyReactorChanges asks for the
    // application object itself.
    try {
        // Before the body, so that what is shown afterwards comes from this run. A row without
        // kClear, such as WL_PROJECT with kRunner alone, leaves the errors collected earlier in
        // place.
        if ((command.steps & kClear) != 0) GetApp()->ClearErrors();
        // The runner is given the argument-free Body of the row and not command.body, so a null
        // body still ends in RunBody's message on either path.
        if ((command.steps & kRunner) != 0)
            RunCommand(body);
        else
            body();
        // Reached only when the body returns normally; an exception from it skips this step. With
        // steps 5, kClear | kShow, the sequence is clear, body called directly, show; with 7 the
        // body goes through RunCommand instead.
        if ((command.steps & kShow) != 0) GetApp()->ShowErrors();
    } catch (const CAppNotStarted& error) {
        // The text of what() is taken as UTF-8 and widened. The temporary string lives until the
        // end of the full expression, so its c_str() stays valid throughout the call.
        ReportFailure(platform::Utf8ToWide(error.what()).c_str());
    }
}

// The command stack and the runner take functions without arguments: one pair per row.
template <std::size_t I>
void Body() {
    // Finds the row again from the index, since RunCommand passes no argument that could name it.
    RunBody(kCommands[I]);
}

// The function AutoCAD calls for row I. A lambda that captured the row could not be turned into a
// plain function pointer, so the index is a template argument. For row 0, WL_BLKREF_DBL_CLICK,
// AutoCAD calls Entry<0>; RunEntry clears the errors, as the steps are kClear alone, and calls
// Body<0> directly, which reaches EditBlockRefCommand through RunBody.
template <std::size_t I>
void Entry() {
    RunEntry(kCommands[I], &Body<I>);
}

// The sequence is there only to deduce the indices I, hence the unnamed parameter.
template <std::size_t... I>
constexpr std::array<AcRxFunctionPtr, kCommandCount> MakeEntries(std::index_sequence<I...>) {
    // Expands to &Entry<0>, &Entry<1> and so on in rising order, so element i always serves row i.
    // Rows may therefore be reordered or inserted anywhere in the table without touching this
    // code.
    return {&Entry<I>...};
}

// Built from the same count as the table, so no element is left null. Being constexpr, the array
// is ready before any code of the module runs.
constexpr std::array<AcRxFunctionPtr, kCommandCount> kEntries =
    MakeEntries(std::make_index_sequence<kCommandCount>());

}  // namespace

// The module handle is that of the plug-in, which AutoCAD needs for the resources of the commands
// that run in a document's context.
void RegisterCommands(HINSTANCE module) {
    for (std::size_t i = 0; i < kCommandCount; ++i) {
        const Command& command = kCommands[i];
        // A session command runs in the application context, not in that of a document, and is
        // registered with a null resource handle. The others pass the module. WL_STAMP, for
        // example, carries ACRX_CMD_SESSION and gets null, while WL_HELP, with ACRX_CMD_MODAL,
        // gets the module.
        const bool session = (command.flags & ACRX_CMD_SESSION) != 0;
        acedRegCmds->addCommand(kGroup, command.globalName, command.localName, command.flags,
                                kEntries[i], nullptr, -1, session ? nullptr : module);
    }
}

// Has to run before the module is unloaded: the command stack holds pointers to the Entry
// functions, which lie in this module's code.
void RemoveCommands() {
    // Goes name by name and does not drop the group as a whole, so a command registered in the
    // same group under a name outside this table stays.
    for (const Command& command : kCommands) acedRegCmds->removeCmd(kGroup, command.globalName);
}

}  // namespace wl
