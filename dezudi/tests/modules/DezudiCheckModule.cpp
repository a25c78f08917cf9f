// A module for the tests: commands that open the cellar dialogs on records of their own, so
// that scripts answer them, and print what the dialogs left in the records.
//   DZUNION      the union dialog on a union "Объединение" 15 wide
//   DZFREEZE     one letter per section A, B, C: n none, h the head alone, b both frozen;
//                the freezing dialog through its entry point
//   DZFREEZENONE the freezing entry point without a cellar
//   DZVIEW       new section (1) or not (0); layer names, one letter each; data rows (0 or
//                1); the section look dialog on a section "Отметка" / "земли"
//   DZDATA       the result's object type and its keys joined by "/"; the data source
//                dialog on an offer of pipes (twice), wells and nodes
//   DZPARTDATA   "default", "grad" or "separator": the section data dialog on that record
//                with the data of wells and pipes below
//   DZTMPL       the cellar template dialog (TemplateCommands.h)

#include <memory>
#include <vector>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/dialogs/AddPartDataDlg.h"
#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/dialogs/PartDataPropDlg.h"
#include "dezudi/dialogs/PartViewPropDlg.h"
#include "dezudi/dialogs/UnionPropDlg.h"
#include "dezudi/tests/modules/SampleData.h"
#include "dezudi/tests/modules/TemplateCommands.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_DEZUDI_TEST";
constexpr const wchar_t* kGuid = L"5C1";

bool AskText(const wchar_t* prompt, CString& text) {
    ACHAR answer[1024];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

const wchar_t* Text(const CString& text) { return static_cast<const wchar_t*>(text); }

void ShowUnion() {
    UnionStyleInfo style;
    style.name = L"Объединение";
    style.cell.width = 15.0;
    style.cell.border.layer = L"Рамки";
    style.object.textOpt.layer = L"Тексты";
    style.object.align = 0;
    style.object.position = 1;
    CLayerOptMap layers;
    CString name = style.name;
    CUnionPropDlg dialog(&style, &layers, &name);
    const int result = static_cast<int>(dialog.DoModal());
    acutPrintf(L"\nUnion: %d name=[%s] width=%g border=[%s] text=[%s] align=%d position=%d", result,
               Text(style.name), style.cell.width, Text(style.cell.border.layer),
               Text(style.object.textOpt.layer), style.object.align, style.object.position);
}

void FreezeParts() {
    CString states;
    if (!AskText(L"\nStates: ", states)) return;
    CDezudi cellar(L"KEST_WARMLINE", kGuid, AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0));
    CDezudi::UTreeNode* root = cellar.GetTree().Root();
    const wchar_t* titles[] = {L"A", L"B", L"C"};
    for (int index = 0; index < 3; ++index) {
        PartStyleInfo info;
        info.title = titles[index];
        auto part = std::make_unique<CPart>(AcGePoint2d(0, 0), 100.0, kGuid, CPartStyle(info),
                                            AcGeVector2d(1, 0));
        const wchar_t state = index < states.GetLength() ? states[index] : L'n';
        part->GetHeadCellM().SetFreezed(state != L'n');
        part->GetWorkingCellM().SetFreezed(state == L'b');
        cellar.AddToTree(root, std::move(part));
    }
    acutPrintf(L"\nFreeze: %d", dezudi::FreezePartsDlg(&cellar) ? 1 : 0);
    for (const CPart* part : cellar.GetParts())
        acutPrintf(L"\n%s head=%d work=%d", Text(part->GetHeadName()),
                   part->GetHeadCell().IsFreezed() ? 1 : 0,
                   part->GetWorkingCell().IsFreezed() ? 1 : 0);
}

CString OneLine(CString text) {
    text.Replace(L"\r\n", L"|");
    return text;
}

PartStyleInfo SampleSection(bool withDataRow) {
    PartStyleInfo style;
    style.title = L"Отметка\r\nземли";
    style.part.height = 20.0;
    style.head.width = 50.0;
    style.part.headDistance = 5.0;
    style.precision = 1;
    style.head.border.layer = L"HB";
    style.headObject.lineOpt.layer = L"HL";
    style.headObject.textOpt.layer = L"HT";
    style.work.border.layer = L"WB";
    style.workObject.lineOpt.layer = L"WL";
    style.workObject.textOpt.layer = L"WT";
    if (withDataRow) {
        style.dataKeys.emplace_back();
        style.dataKeys.back().style.textOpt.layer = L"CT";
    }
    return style;
}

void ShowSectionLook() {
    CString isNew, layerNames, rows;
    if (!AskText(L"\nNew: ", isNew) || !AskText(L"\nLayers: ", layerNames) ||
        !AskText(L"\nRows: ", rows))
        return;
    CLayerOptMap layers;
    for (int index = 0; index < layerNames.GetLength(); ++index) {
        auto config = std::make_shared<CLayerOptConfig>();
        config->name = CString(layerNames[index]);
        layers[config->name] = config;
    }
    PartStyleInfo style = SampleSection(rows == L"1");
    CPartViewPropDlg dialog(&style, &layers, nullptr, isNew == L"1" ? 1 : 0);
    const int result = static_cast<int>(dialog.DoModal());
    acutPrintf(L"\nView: %d title=[%s] height=%g width=%g distance=%g precision=%d", result,
               Text(OneLine(style.title)), style.part.height, style.head.width,
               style.part.headDistance, style.precision);
    acutPrintf(L"\nHead: %s %s %s", Text(style.head.border.layer),
               Text(style.headObject.lineOpt.layer), Text(style.headObject.textOpt.layer));
    acutPrintf(L"\nWork: %s %s %s", Text(style.work.border.layer),
               Text(style.workObject.lineOpt.layer), Text(style.workObject.textOpt.layer));
    if (!style.dataKeys.empty())
        acutPrintf(L"\nCell text: %s align=%d", Text(style.dataKeys.front().style.textOpt.layer),
                   style.dataKeys.front().style.align);
}

std::vector<CString> Split(const CString& text) {
    std::vector<CString> parts;
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(L'/', start);
        if (end < 0) end = text.GetLength();
        parts.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    return parts;
}

void ShowDataSource() {
    CString type, keys;
    if (!AskText(L"\nType: ", type) || !AskText(L"\nKeys: ", keys)) return;
    const DataOffer offer = {
        {L"Труба", {L"Длина", L"Диаметр", L"Уклон"}},
        {L"Колодец", {L"Отметка", L"Глубина", L"Отметка"}},
        {L"Труба", {L"Материал"}},
        {L"Узел", {L"k1", L"k2", L"k3", L"k4", L"k5"}},
    };
    DataTypeKeys result{type, Split(keys)};
    CAddPartDataDlg dialog(&offer, L"Данные раздела", L"Данные", L"Объект:", L"Свойства", &result);
    const int shown = static_cast<int>(dialog.DoModal());
    CString joined;
    for (const CString& key : result.second) joined += (joined.IsEmpty() ? L"" : L"/") + key;
    acutPrintf(L"\nData: %d [%s] keys=[%s]", shown, Text(result.first), Text(joined));
}

PartStyleInfo SampleDataRecord(const CString& kind) {
    PartStyleInfo style;
    if (kind == L"default") return style;
    style.title = L"Длина/Уклон";
    CDataKeys keys;
    keys.sources = {{L"Колодец", L"Ось, смещение"}};
    keys.data = {{L"Труба", L"Длина"}, {L"Колодец", L"Отметка"}, {L"Труба", L"Уклон"}};
    keys.dataType = dezudi::GradLength;
    keys.mergeByData = true;
    keys.mergeByUpData = true;
    keys.separator = kind == L"separator" ? 7 : 1;
    style.precision = 2;
    style.multiplicity = 0.05;
    style.precision2 = -1;
    style.dataKeys.push_back(keys);
    return style;
}

CString PairsText(const DataKeyList& pairs) {
    CString text;
    for (const auto& [type, key] : pairs) text += (text.IsEmpty() ? L"" : L"|") + type + L":" + key;
    return text;
}

void ShowPartData() {
    CString kind;
    if (!AskText(L"\nRecord: ", kind)) return;
    PartStyleInfo style = SampleDataRecord(kind);
    CSampleData data;
    CPartDataPropDlg dialog(&style, &data);
    const int result = static_cast<int>(dialog.DoModal());
    acutPrintf(L"\nPart data: %d head=%d precision=%d/%d multiplicity=%g/%g last=%d", result,
               style.headType, style.precision, style.precision2, style.multiplicity,
               style.multiplicity2, style.lastSignDigit ? 1 : 0);
    if (style.dataKeys.empty()) return;
    const CDataKeys& keys = style.dataKeys.front();
    acutPrintf(L"\nRow: type=%d merge=%d up=%d separator=%d", keys.dataType,
               keys.mergeByData ? 1 : 0, keys.mergeByUpData ? 1 : 0, keys.separator);
    acutPrintf(L"\nSources: [%s]\nData: [%s]", Text(PairsText(keys.sources)),
               Text(PairsText(keys.data)));
}

void FreezeNothing() { acutPrintf(L"\nFreeze: %d", dezudi::FreezePartsDlg(nullptr) ? 1 : 0); }

struct Command {
    const wchar_t* name;
    void (*run)();
};

constexpr Command kCommands[] = {
    {L"DZUNION", &ShowUnion},      {L"DZFREEZE", &FreezeParts},  {L"DZFREEZENONE", &FreezeNothing},
    {L"DZVIEW", &ShowSectionLook}, {L"DZDATA", &ShowDataSource}, {L"DZPARTDATA", &ShowPartData},
    {L"DZTMPL", &ShowTemplates},
};

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            acrxDynamicLinker->unlockApplication(appId);
            for (const Command& command : kCommands)
                acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_MODAL,
                                        command.run);
            break;
        case AcRx::kUnloadAppMsg:
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
