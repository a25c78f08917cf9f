#include "warmline/trace-cuts/TraceCutFiles.h"

#include "common/files/FileHelpers.h"
#include "model/base/FileText.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

using BaseModel::file::Inside;
using BaseModel::file::ReadInt;

// A file made empty, or one whose write protection is lifted; false when neither works.
bool MakeWritable(const CString& path) {
    if (!cmnCommonFuncs::IsFileExist(path)) return CMarkup::WriteTextFile(path, CString());
    return SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL) != FALSE;
}

void WriteDevice(CMarkup& markup, const TraceCutDevice& device) {
    markup.AddAttrib(L"purpose", device.purpose);
    markup.AddAttrib(L"name", device.name);
    markup.AddAttrib(L"gost", device.gost);
    const Inside inside(markup);
    markup.AddElem(L"pos");
    markup.AddAttrib(L"x", Formatted(L"%.2f", device.x));
    markup.AddAttrib(L"y", Formatted(L"%.2f", device.y));
    markup.AddAttrib(L"z", Formatted(L"%.2f", device.z));
    for (const auto& [name, value] : device.parameters) {
        markup.AddElem(L"param");
        markup.AddAttrib(L"name", name);
        markup.AddAttrib(L"val", value);
    }
}

void WriteTable(CMarkup& markup, const CTraceCutTable& table) {
    markup.AddElem(L"table");
    markup.AddAttrib(L"name", table.name);
    const Inside inside(markup);
    if (table.main) markup.AddElem(L"main-table");
    for (const auto& [name, value] : table.variables) {
        markup.AddElem(L"var");
        markup.AddAttrib(L"name", name);
        markup.AddAttrib(L"val", value);
    }
    for (const CTraceCutTableField& field : table.fields) {
        markup.AddElem(L"field");
        markup.AddAttrib(L"name", field.name);
        markup.AddAttrib(L"val", field.value);
        markup.AddAttrib(L"read-only", field.readOnly ? 1 : 0);
    }
}

void WriteFlags(CMarkup& markup, const BaseModel::NetFlags& flags) {
    markup.AddElem(L"flags");
    const Inside inside(markup);
    if (flags.m_Force) markup.AddElem(L"force");
    if (flags.m_FromSource) markup.AddElem(L"from-sorce");
    if (flags.m_Pair) markup.AddElem(L"pair");
    markup.AddElem(L"pair-name");
    markup.AddAttrib(L"name", CString(flags.m_PairName));
}

void WriteNet(CMarkup& markup, const TraceCutNetProp& net, const BaseModel::CNet& model) {
    markup.AddElem(L"net");
    markup.AddAttrib(L"id", Formatted(L"%ld", static_cast<long>(model.GetId())));
    const Inside inside(markup);
    markup.AddElem(L"net-num");
    markup.AddAttrib(L"val", net.GetNetNumber());
    markup.AddElem(L"left");
    markup.AddAttrib(L"val", Formatted(L"%.2f", net.GetLeft()));
    markup.AddElem(L"right");
    markup.AddAttrib(L"val", Formatted(L"%.2f", net.GetRight()));
    markup.AddElem(L"marking");
    markup.AddAttrib(L"val", CString(model.GetMarking()));
    markup.AddElem(L"description", CString(model.GetDescription()));
    markup.AddElem(L"agent");
    markup.AddAttrib(L"id", Formatted(L"%ld", static_cast<long>(model.GetAgentId())));
    markup.AddElem(L"temperature");
    markup.AddAttrib(L"val", Formatted(L"%f", model.GetProjectionTemperature()));
    markup.AddElem(L"pressure");
    markup.AddAttrib(L"val", Formatted(L"%f", model.GetProjectionPressure()));
    WriteFlags(markup, model.GetFlags());
    for (const TraceCutDevice& device : net.GetDevices()) {
        markup.AddElem(L"device");
        WriteDevice(markup, device);
    }
}

void WriteProject(CMarkup& markup, const CTraceCutProject& project) {
    markup.AddElem(L"project");
    markup.AddAttrib(L"name", project.GetName());
    markup.AddAttrib(L"tmpl", project.GetTemplateName());
    const Inside inProject(markup);
    markup.AddElem(L"data");
    const Inside inData(markup);
    for (const CTraceCutTable& table : project.GetTables()) WriteTable(markup, table);
    for (const TraceCutNetProp& net : project.GetNets())
        if (const BaseModel::CNet* model = net.GetNet()) WriteNet(markup, net, *model);
    for (const TraceCutDevice& device : project.GetBuildingDevices()) {
        markup.AddElem(L"bilding-device");
        WriteDevice(markup, device);
    }
}

// The variables and fields of a table element; `templateTable` gives a project's fields
// their template values, and without it a project's field is dropped.
bool ReadTableContent(CMarkup& markup, CTraceCutTable& table, bool isProject,
                      const CTraceCutTable* templateTable) {
    const Inside inside(markup);
    table.main = markup.FindElem(L"main-table");
    while (markup.FindElem(L"var"))
        table.variables[markup.GetAttrib(L"name")] = NormaliseNumberText(markup.GetAttrib(L"val"));
    while (markup.FindElem(L"field")) {
        if (isProject && templateTable == nullptr) continue;
        const CString name = markup.GetAttrib(L"name");
        table.fields.emplace_back(name, NormaliseNumberText(markup.GetAttrib(L"val")),
                                  ReadInt(markup.GetAttrib(L"read-only")) != 0,
                                  isProject ? templateTable->GetFieldValue(name) : CString());
    }
    return !table.fields.empty();
}

}  // namespace

bool SaveTraceCutProjects(const CTraceCutProjectList& list, const CString& path) {
    if (!MakeWritable(path)) {
        acutPrintf(L"\nСнимите защиту от записи файла %s", path.GetString());
        return false;
    }
    CMarkup markup = BaseModel::file::NewDocument();
    markup.AddElem(L"projects");
    {
        const Inside inRoot(markup);
        for (const CTraceCutProject& project : list.GetProjects()) WriteProject(markup, project);
    }
    return markup.Save(path);
}

bool ReadTraceCutTable(CMarkup& markup, CTraceCutTable& table) {
    return ReadTableContent(markup, table, false, nullptr);
}

bool ReadTraceCutProjectTable(CMarkup& markup, CTraceCutTable& table,
                              const CTraceCutTemplate& tmpl) {
    return ReadTableContent(markup, table, true, tmpl.FindTable(table.name));
}

void ReadTraceCutParams(CMarkup& markup, TextMap& parameters) {
    parameters.clear();
    while (markup.FindElem(L"param"))
        parameters[markup.GetAttrib(L"name")] = markup.GetAttrib(L"val");
}

bool ReadTraceCutDevice(CMarkup& markup, TraceCutDevice& device) {
    device.purpose = markup.GetAttrib(L"purpose");
    device.name = markup.GetAttrib(L"name");
    device.gost = markup.GetAttrib(L"gost");
    const Inside inside(markup);
    if (!markup.FindElem(L"pos")) return false;
    device.x = ReadReal(markup.GetAttrib(L"x"));
    device.y = ReadReal(markup.GetAttrib(L"y"));
    device.z = ReadReal(markup.GetAttrib(L"z"));
    ReadTraceCutParams(markup, device.parameters);
    return true;
}

bool ReadTraceCutTemplateDevices(CMarkup& markup, std::vector<CTraceCutTemplateDevice>& devices) {
    devices.clear();
    while (markup.FindElem(L"device")) {
        CTraceCutTemplateDevice& device = devices.emplace_back();
        device.purpose = markup.GetAttrib(L"purpose");
        device.name = markup.GetAttrib(L"name");
        device.view2d = markup.GetAttrib(L"view2d");
        device.view3d = markup.GetAttrib(L"view3d");
        const Inside inside(markup);
        if (markup.FindElem(L"pos")) {
            device.x = markup.GetAttrib(L"x");
            device.y = markup.GetAttrib(L"y");
            device.z = markup.GetAttrib(L"z");
        }
    }
    return !devices.empty();
}

void CopyMainTableFlags(const CTraceCutProjectHolder& templates, CTraceCutProject& project) {
    const CTraceCutTemplate* tmpl = templates.FindTemplate(project.GetTemplateName());
    if (tmpl == nullptr) return;
    const CTraceCutTable* templateMain = tmpl->GetMainTable();
    CTraceCutTable* projectMain = project.GetMainTable();
    if (templateMain == nullptr || projectMain == nullptr) return;
    for (CTraceCutTableField& field : projectMain->fields)
        if (const CTraceCutTableField* own = templateMain->FindField(field.name))
            field.readOnly = own->readOnly;
}

}  // namespace wl
