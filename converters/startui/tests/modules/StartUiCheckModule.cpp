// A module for the tests: a command that builds START models and shows the export dialog over
// them, so that scripts answer it and the output shows what came back.
//   STARTEXP  network names (comma-separated), soil layers ("level:purpose:name:code;..." or
//             Enter for none), connect text, table; prints the result, the layers and the
//             titles and the soil codes of the pipe sections of every network.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "converters/start/STARTModel.h"
#include "converters/startui/dialog/STARTExpDlg.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/rx/DynamicLinker.h"

namespace {

// The command is added and removed under this one group name, so unloading takes away exactly what
// loading registered.
constexpr const wchar_t* kGroup = L"KEST_START_UI_TEST";

// Returns false on every result other than RTNORM, and then leaves text as it was. The first
// argument 1 lets the answer contain spaces, which connect texts and table names can have; without
// it a space would end the input.
bool AskText(const wchar_t* prompt, std::wstring& text) {
    ACHAR answer[2048];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

// Empty pieces are dropped, so "A,,B," gives A and B, and an empty text gives no pieces at all.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    std::wstringstream stream(text);
    for (std::wstring piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Two pipe sections, a node and a cap, the title named after the network, three cycles.
std::unique_ptr<start::CSTARTModel> NetworkModel(const std::wstring& name) {
    auto model = std::make_unique<start::CSTARTModel>();
    model->Init();
    model->GetTitle4M().SetId(name);
    model->GetTitle4M().SetMode(1);
    model->GetDescription4M().SetDescription(L"Трубопровод");
    model->GetDescription4M().SetNormaDoc(3);
    model->GetTHistorySect4M().SetTMax(150.0);
    // The cycles get temperatures 0.5, 1.0 and 1.5, frequencies 10, 20 and 30, and periods 1, 2
    // and 3, so a mixed-up cycle can be told from its values.
    for (int i = 1; i <= 3; ++i) {
        start::CTCycle cycle;
        cycle.Init();
        cycle.SetTemp(0.5 * i);
        cycle.SetFrequency(10 * i);
        cycle.SetPeriod(i);
        model->GetTHistorySect4M().Append(cycle);
    }
    // The sections run 1-2 and 2-3 and meet at node 2; the cap below sits on 3, the free end of
    // the second.
    for (const auto& [from, to] : {std::pair{L"1", L"2"}, std::pair{L"2", L"3"}}) {
        start::CPipeLot pipe;
        pipe.Init();
        pipe.SetSnode(from);
        pipe.SetEnode(to);
        model->GetPipeLot4M().Append(pipe);
    }
    start::CNode node;
    node.Init();
    node.SetSnode(L"N5");
    model->GetNodeSect4M().Append(node);
    start::CCap cap;
    cap.Init();
    cap.SetSnode(L"3");
    model->GetCapSect4M().Append(cap);
    return model;
}

// Turns "1:Основание:Peat:402" into a layer at level 1. The text gives the purpose second, while
// the constructor takes it last, hence the order of the indexes below.
start::SoilLevels Levels(const std::wstring& text) {
    start::SoilLevels levels;
    for (const std::wstring& layer : Split(text, L';')) {
        // Split is not used for the fields because it drops empty ones. In "1::Peat" the empty
        // purpose has to keep its place, or Peat would be read as the purpose.
        std::vector<std::wstring> fields;
        std::wstringstream stream(layer);
        for (std::wstring field; std::getline(stream, field, L':');) fields.push_back(field);
        // Pads a short layer with empty strings, so that "1:Основание" still has fields 2 and 3 to
        // read, and cuts off fields beyond the fourth.
        fields.resize(4);
        levels.insert(start::SoilLevel(std::stod(fields[0]), fields[2].c_str(), fields[3].c_str(),
                                       fields[1].c_str()));
    }
    return levels;
}

// Asks for all four answers before building anything, so a cancelled prompt ends the command with
// no dialog and no output.
void ExportToStart() {
    std::wstring names, layers, connection, table;
    if (!AskText(L"\nNetworks: ", names) || !AskText(L"\nSoils <none>: ", layers) ||
        !AskText(L"\nConnection: ", connection) || !AskText(L"\nTable: ", table))
        return;
    // The vector owns the models and the map holds plain pointers to them, so the vector has to
    // live until the last print below. Its growth moves only the unique_ptrs, and the models stay
    // where they are.
    std::vector<std::unique_ptr<start::CSTARTModel>> models;
    start::NetworkModels networks;
    // A name given twice leaves one map entry that points to the later model; the earlier one
    // stays owned by the vector.
    for (const std::wstring& name : Split(names, L',')) {
        models.push_back(NetworkModel(name));
        networks[name.c_str()] = models.back().get();
    }
    start::SoilLevels levels = Levels(layers);
    const bool exported =
        start::ShowSTARTExpDlg(&networks, levels, connection.c_str(), table.c_str());
    // The result and everything after it are printed for a refused export too, so a script can
    // compare the state after either outcome.
    acutPrintf(L"\nExport: %d", exported ? 1 : 0);
    for (const start::SoilLevel& level : levels)
        acutPrintf(L"\nLayer: %g [%s] [%s] [%s]", level.GetLevel(),
                   static_cast<const wchar_t*>(level.GetName()),
                   static_cast<const wchar_t*>(level.GetCode()),
                   static_cast<const wchar_t*>(level.GetPurpose()));
    for (const auto& [name, model] : networks)
        acutPrintf(L"\nTitle %s: [%s]", static_cast<const wchar_t*>(name),
                   model->GetTitle().GetId().c_str());
    for (const auto& [name, model] : networks)
        for (const start::CPipeLot& pipe : model->GetLotPartList())
            acutPrintf(L"\nPipe %s %s-%s: [%s] [%s]", static_cast<const wchar_t*>(name),
                       pipe.GetSnode().c_str(), pipe.GetEnode().c_str(), pipe.GetGbottom().c_str(),
                       pipe.GetGup().c_str());
}

}  // namespace

// C linkage and default visibility keep the name unmangled and exported, so that the loader can
// find the entry point.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg:
            // An application stays locked in memory by default; unlocking it lets the tests unload
            // the module.
            acrxDynamicLinker->unlockApplication(appId);
            acedRegCmds->addCommand(kGroup, L"STARTEXP", L"STARTEXP", ACRX_CMD_MODAL,
                                    &ExportToStart);
            break;
        case AcRx::kUnloadAppMsg:
            // The command holds the address of ExportToStart, so it has to go before the module's
            // code does.
            acedRegCmds->removeGroup(kGroup);
            break;
        default:
            break;
    }
    return AcRx::kRetOK;
}
