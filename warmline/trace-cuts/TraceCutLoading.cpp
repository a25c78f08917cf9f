// The start-up reading of the cross-section files: what makes a template or a saved project
// valid, and which of several of one name stays.

#include "common/files/FileHelpers.h"
#include "model/base/FileText.h"
#include "platform/xml/CMarkup.h"
#include "warmline/shell/Folders.h"
#include "warmline/trace-cuts/TraceCutFiles.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

using BaseModel::file::Inside;
using BaseModel::file::ReadInt;

// Leaves the cursor on the root itself; callers still have to go inside it. False covers a file
// that cannot be loaded as well as one with another root.
bool OpenProjectsRoot(CMarkup& markup, const CString& path) {
    return markup.Load(path) && markup.FindElem(L"projects");
}

// The first three flags are set by the mere presence of their element; its content is not read.
// The pair name stays as it was when there is no such element.
void ReadFlags(CMarkup& markup, BaseModel::NetFlags& flags) {
    const Inside inside(markup);
    flags.m_Force = markup.FindElem(L"force");
    flags.m_FromSource = markup.FindElem(L"from-sorce");
    flags.m_Pair = markup.FindElem(L"pair");
    if (markup.FindElem(L"pair-name")) flags.m_PairName = markup.GetAttrib(L"name").str();
}

}  // namespace

bool CTraceCutProjectHolder::Load(const CString& path) {
    CMarkup markup;
    if (!OpenProjectsRoot(markup, path)) return false;
    const Inside inRoot(markup);
    m_templates.clear();
    while (markup.FindElem(L"project")) {
        CTraceCutTemplate tmpl;
        tmpl.name = markup.GetAttrib(L"name");
        // Of two valid templates named alike the first stays. An invalid one does not take up the
        // name, so a valid one after it still gets in.
        if (ReadTemplate(markup, tmpl) && FindTemplate(tmpl.name) == nullptr) Add(tmpl);
    }
    return true;
}

bool CTraceCutProjectHolder::ReadTemplate(CMarkup& markup, CTraceCutTemplate& tmpl) const {
    const Inside inside(markup);
    while (markup.FindElem(L"table")) {
        CTraceCutTable table;
        table.name = markup.GetAttrib(L"name");
        if (ReadTraceCutTable(markup, table)) tmpl.tables.push_back(table);
    }
    while (markup.FindElem(L"dimention")) {
        CTraceCutDimension dimension;
        dimension.type = markup.GetAttrib(L"type");
        {
            const Inside inDimension(markup);
            ReadTraceCutParams(markup, dimension.parameters);
        }
        if (!dimension.parameters.empty()) tmpl.dimensions.push_back(dimension);
    }
    if (!markup.FindElem(L"net")) return false;
    {
        const Inside inNet(markup);
        ReadTraceCutTemplateDevices(markup, tmpl.netDevices);
    }
    while (markup.FindElem(L"bilding-device")) {
        const Inside inBuilding(markup);
        ReadTraceCutTemplateDevices(markup, tmpl.buildingDevices);
    }
    // Unlike a bad table, which is just left out, a view that cannot be read rejects the whole
    // template.
    while (markup.FindElem(L"view"))
        if (!ReadInstruction(markup, tmpl.views, CString(), CString())) return false;
    if (markup.FindElem(L"preview"))
        tmpl.previewPath =
            g_crossSectionFolder.GetPath() + kTraceCutPreviewFolder + markup.GetAttrib(L"path");
    // Building devices, views and the preview may be missing; a template needs at least one table,
    // one dimension with parameters and one net device.
    return !tmpl.tables.empty() && !tmpl.dimensions.empty() && !tmpl.netDevices.empty();
}

bool LoadTraceCutProjects(CTraceCutProjectList& list, const CString& path,
                          const CTraceCutProjectHolder& templates, bool* whole) {
    bool tookAll = true;
    CMarkup markup;
    if (!OpenProjectsRoot(markup, path)) {
        // A missing file loses nothing and counts as taken whole; one that exists but does not
        // open as a projects file does not.
        tookAll = !cmnCommonFuncs::IsFileExist(path);
    } else {
        const Inside inRoot(markup);
        while (markup.FindElem(L"project")) {
            CTraceCutProject project;
            const bool read = ReadTraceCutProject(markup, project, templates);
            if (read) CopyMainTableFlags(templates, project);
            // Adding stands before tookAll, so a project left out does not keep the later ones
            // out. With three projects and a bad second one, the first and third are added and
            // tookAll ends false.
            tookAll = read && AddTraceCutProject(list, project) && tookAll;
        }
    }
    if (whole != nullptr) *whole = tookAll;
    // Projects the list held before the call count too, so true does not mean that this file gave
    // any.
    return !list.GetProjects().empty();
}

bool ReadTraceCutProject(CMarkup& markup, CTraceCutProject& project,
                         const CTraceCutProjectHolder& templates) {
    project.SetName(markup.GetAttrib(L"name"));
    project.SetTemplateName(markup.GetAttrib(L"tmpl"));
    const CTraceCutTemplate* tmpl = templates.FindTemplate(project.GetTemplateName());
    if (tmpl == nullptr) return false;
    const Inside inside(markup);
    return markup.FindElem(L"data") && ReadTraceCutProjectData(markup, project, *tmpl);
}

bool ReadTraceCutProjectData(CMarkup& markup, CTraceCutProject& project,
                             const CTraceCutTemplate& tmpl) {
    const Inside inside(markup);
    while (markup.FindElem(L"table")) {
        CTraceCutTable table;
        table.name = markup.GetAttrib(L"name");
        if (ReadTraceCutProjectTable(markup, table, tmpl)) project.GetTables().push_back(table);
    }
    while (markup.FindElem(L"net")) {
        TraceCutNetProp net;
        if (ReadTraceCutNet(markup, net)) project.GetNets().push_back(net);
    }
    while (markup.FindElem(L"bilding-device")) {
        TraceCutDevice device;
        if (ReadTraceCutDevice(markup, device)) project.GetBuildingDevices().push_back(device);
    }
    // At least one table and one net must have been read; building devices may be missing.
    return !project.GetTables().empty() && !project.GetNets().empty();
}

bool ReadTraceCutNet(CMarkup& markup, TraceCutNetProp& net) {
    // The id is an attribute of the net element itself, so it is read before going inside.
    const LONG id = ReadInt(markup.GetAttrib(L"id"));
    const Inside inside(markup);
    // Number, left, right and marking are required, the rest is optional. A failure part way
    // leaves the values read so far in the net and its base-model net unset, so callers use the
    // net only on true.
    if (!markup.FindElem(L"net-num")) return false;
    net.SetNetNumber(ReadInt(markup.GetAttrib(L"val")));
    if (!markup.FindElem(L"left")) return false;
    net.SetLeft(ReadReal(markup.GetAttrib(L"val")));
    if (!markup.FindElem(L"right")) return false;
    net.SetRight(ReadReal(markup.GetAttrib(L"val")));
    if (!markup.FindElem(L"marking")) return false;
    const CString marking = markup.GetAttrib(L"val");
    CString description;
    if (markup.FindElem(L"description")) description = markup.GetData();
    // An absent agent reads as -1, the value SetMarking also gives a net made from a marking
    // alone.
    LONG agent = -1;
    if (markup.FindElem(L"agent")) agent = ReadInt(markup.GetAttrib(L"id"));
    double temperature = 0.0;
    if (markup.FindElem(L"temperature")) temperature = ReadReal(markup.GetAttrib(L"val"));
    double pressure = 0.0;
    if (markup.FindElem(L"pressure")) pressure = ReadReal(markup.GetAttrib(L"val"));
    // A net without flags has none set, unlike a new net.
    BaseModel::NetFlags flags{false, false, false, {}};
    if (markup.FindElem(L"flags")) ReadFlags(markup, flags);
    net.SetNet(
        BaseModel::CNet(marking.str(), description.str(), agent, temperature, pressure, flags, id));
    while (markup.FindElem(L"device")) {
        TraceCutDevice device;
        if (ReadTraceCutDevice(markup, device)) net.AppendDevice(device);
    }
    return true;
}

}  // namespace wl
