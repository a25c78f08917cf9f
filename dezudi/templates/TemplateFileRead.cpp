/*
 * Reads the template file into a holder: Load opens the document and LoadData walks its templates,
 * building a tree of unions and sections for each. A template's version picks the path: the
 * current layout nests through LoadChildren and LoadUnionData, which call each other, while an
 * older one has a single union and a flat row of sections. The functions share one position in the
 * document, so whoever enters an element leaves it again, on failure too. From the section and
 * union readers, false with an empty message means another kind of element.
 */
#include <algorithm>
#include <cwchar>

#include "common/files/FileHelpers.h"
#include "common/text/NumberText.h"
#include "dezudi/templates/CellDataXml.h"
#include "dezudi/templates/TemplateHolder.h"
#include "dezudi/templates/imp/AdditionalParams.h"
#include "dezudi/templates/imp/StyleFields.h"
#include "platform/ed/CommandLine.h"
#include "platform/xml/CMarkup.h"

namespace dezudi {

namespace {

using Node = DezudiTmplTree::UTreeNode;

const CString kNoNode = L"\nSYS: Не удалось найти узел дерева";

CString MissingTag(const wchar_t* owner, const wchar_t* tag) {
    return CString(L"\nSYS: Не удалось прочитать тег <cellar><") + owner + L"><" + tag + L">";
}

void Print(const CString& message) { acutPrintf(L"%s", static_cast<const wchar_t*>(message)); }

int ReadInt(const CString& text) {
    return static_cast<int>(std::wcstol(static_cast<const wchar_t*>(text), nullptr, 10));
}

// Searches forward from the current element, so a second call with the same name finds the next
// one of that name; when none is left, data keeps its old value.
bool FindData(CMarkup& doc, const wchar_t* name, CString& data) {
    if (!doc.FindElem(name)) return false;
    data = doc.GetData();
    return true;
}

void ReadAddData(CMarkup& doc, PartStyleInfo& style) {
    CString data;
    if (FindData(doc, L"cell_data_prec", data)) style.precision = ReadInt(data);
    // The second element of this name holds precision2; a file with just one leaves precision2 at
    // its default. The multiplicities below pair up in the same way.
    if (FindData(doc, L"cell_data_prec", data)) style.precision2 = ReadInt(data);
    if (FindData(doc, L"cell_data_multiplicity", data))
        style.multiplicity = cmnCommonFuncs::string2double(data);
    if (FindData(doc, L"cell_data_multiplicity", data))
        style.multiplicity2 = cmnCommonFuncs::string2double(data);
    if (FindData(doc, L"last_sign_digit", data)) style.lastSignDigit = data == L"true";
    if (FindData(doc, L"additional_params", data))
        tmplfile::AdditionalParamsFromString(data, style.addData);
}

// Old files keep the look of a row's objects on the section.
void ApplyWorkStyleToCellData(PartStyleInfo& style) {
    for (CDataKeys& row : style.dataKeys) row.style = style.workObject;
}

// Steps out of the element before failing, so the caller's next search goes on with the following
// sibling and not among the children of the faulty one.
bool LeaveFailed(CMarkup& doc, CString& message, const CString& why) {
    message = why;
    doc.OutOfElem();
    return false;
}

// One "part" below the parent; false without a message for another element.
bool LoadPartData(CMarkup& doc, Node* parent, CString& message, int version) {
    if (!(doc.GetTagName() == L"part")) return false;
    if (!parent) {
        message = kNoNode;
        return false;
    }
    const bool old = version < DezudiTmpl::kCurrentVersion;
    doc.IntoElem();
    PartStyleInfo style;
    CString data;
    if (!FindData(doc, L"title", data))
        return LeaveFailed(doc, message, MissingTag(L"part", L"title"));
    style.title = data;
    if (!CCellDataXml::LoadCellData(doc, style.dataKeys, message, version)) {
        doc.OutOfElem();
        return false;
    }
    // An older section has one data type of its own, which goes to the first row; without rows the
    // tag is not asked for.
    if (old && !style.dataKeys.empty()) {
        if (!FindData(doc, L"data-type", data))
            return LeaveFailed(doc, message, MissingTag(L"part", L"data-type"));
        style.dataKeys.front().dataType = ReadInt(data);
    }
    if (!FindData(doc, L"head-type", data))
        return LeaveFailed(doc, message, MissingTag(L"part", L"head-type"));
    style.headType = ReadInt(data);
    if (doc.FindElem(L"add-data")) {
        doc.IntoElem();
        ReadAddData(doc, style);
        doc.OutOfElem();
    }
    if (const wchar_t* missing = tmplfile::ReadFields(doc, tmplfile::PartGraphicFields(), style))
        return LeaveFailed(doc, message, MissingTag(L"part", missing));
    // Has to follow ReadFields, which fills the workObject that is copied to the rows here.
    if (old && !style.dataKeys.empty()) ApplyWorkStyleToCellData(style);
    DezudiTmplTree::AddChild(parent, DezudiTmplItem(std::make_unique<PartStyleInfo>(style)));
    doc.OutOfElem();
    return true;
}

bool LoadUnionData(CMarkup& doc, const DezudiTmpl& tmpl, Node* parent, CString& message);

// Every following child as a section or a union below the parent, up to the first that is
// neither; a faulty one is told and passed over.
void LoadChildren(CMarkup& doc, const DezudiTmpl& tmpl, Node* parent) {
    while (doc.FindElem()) {
        CString message;
        if (LoadPartData(doc, parent, message, tmpl.version)) continue;
        if (message.IsEmpty() && LoadUnionData(doc, tmpl, parent, message)) continue;
        if (message.IsEmpty()) return;
        Print(message);
    }
}

bool LoadUnionData(CMarkup& doc, const DezudiTmpl& tmpl, Node* parent, CString& message) {
    if (!parent) {
        message = kNoNode;
        return false;
    }
    if (!(doc.GetTagName() == L"union")) return false;
    const bool old = tmpl.version < DezudiTmpl::kCurrentVersion;
    auto style = std::make_unique<UnionStyleInfo>();
    // An older union is read without a name or data type of its own, so it takes the template's
    // name and type 0.
    if (old) {
        style->name = tmpl.name;
        style->dataType = 0;
    } else {
        style->name = doc.GetAttrib(L"name");
        style->dataType = ReadInt(doc.GetAttrib(L"data_type"));
    }
    // Taken before the move empties style. The node is made this early because the children need
    // it as their parent; the union's own fields are read into it afterwards.
    UnionStyleInfo& read = *style;
    Node* node = DezudiTmplTree::AddChild(parent, DezudiTmplItem(std::move(style)));
    doc.IntoElem();
    if (!old) {
        LoadChildren(doc, tmpl, node);
        // LoadChildren has already moved onto the first graphic field while looking for another
        // child, and a forward search from there would miss it.
        doc.ResetMainPos();
    }
    if (const wchar_t* missing = tmplfile::ReadFields(doc, tmplfile::UnionGraphicFields(), read))
        return LeaveFailed(doc, message, MissingTag(L"union", missing));
    doc.OutOfElem();
    return true;
}

// All or nothing: one faulty section rejects the template, where LoadChildren would tell it and go
// on. The union is read first because it becomes the parent of the sections, though
// SaveDezudiDataOld writes it after them; hence the reset before the sections are sought.
bool LoadDezudiDataOld(CMarkup& doc, DezudiTmpl& tmpl) {
    Node* root = tmpl.tree.Root();
    if (!doc.FindElem(L"union")) return false;
    CString message;
    if (!LoadUnionData(doc, tmpl, root, message)) {
        if (!message.IsEmpty()) Print(message);
        return false;
    }
    doc.ResetMainPos();
    if (root->children.empty()) return false;
    Node* owner = root->children.front().get();
    while (doc.FindElem(L"part")) {
        if (!LoadPartData(doc, owner, message, tmpl.version)) {
            Print(message);
            return false;
        }
    }
    return true;
}

}  // namespace

bool CDezudiTemplateHolder::Load(const CString& path) {
    if (!path.IsEmpty()) m_path = path;
    CMarkup doc;
    if (!doc.Load(m_path)) {
        m_unread.Loaded(m_path, false);
        InitLayerMap();
        // A file that is there is told with what is wrong in it, its line among that.
        if (cmnCommonFuncs::IsFileExist(m_path))
            acutPrintf(L"\nНе удалось прочитать файл шаблонов подвала: %s",
                       doc.GetError().GetString());
        else
            acutPrintf(L"\nНе найден файл шаблонов подвала: %s",
                       static_cast<const wchar_t*>(m_path));
        return false;
    }
    const bool read = LoadData(doc);
    // Save later asks m_unread whether the path may be written, so both outcomes of a load are
    // recorded.
    m_unread.Loaded(m_path, read);
    return read;
}

bool CDezudiTemplateHolder::LoadData(CMarkup& doc) {
    doc.ResetPos();
    if (!doc.FindElem(L"cellars")) {
        Print(L"\nSYS: Не удалось прочитать тег <cellars>");
        return false;
    }
    doc.IntoElem();
    while (doc.FindElem(L"dezudi")) {
        auto tmpl = std::make_shared<DezudiTmpl>();
        tmpl->name = doc.GetAttrib(L"name");
        doc.IntoElem();
        CString data;
        // A template without a version counts as version 1. The search for children goes on from
        // this element, so in the current layout whatever stands before it is not read.
        tmpl->version = FindData(doc, L"version", data) ? ReadInt(data) : 1;
        bool read = true;
        if (tmpl->version < DezudiTmpl::kCurrentVersion) {
            read = LoadDezudiDataOld(doc, *tmpl);
        } else {
            LoadChildren(doc, *tmpl, tmpl->tree.Root());
        }
        // A reload replaces the templates it read before instead of doubling them.
        if (read) AddNewTemplate(std::move(tmpl));
        doc.OutOfElem();
    }
    std::stable_sort(
        m_templates.begin(), m_templates.end(),
        [](const DezudiTmplPtr& a, const DezudiTmplPtr& b) { return a->name < b->name; });
    doc.ResetMainPos();
    if (doc.FindElem(L"layers")) {
        doc.IntoElem();
        while (doc.FindElem(L"layer")) {
            auto layer = std::make_shared<CLayerOptConfig>();
            layer->FromString(doc.GetData());
            // Set after FromString so that the attribute decides the name, which is also the key
            // in the map.
            layer->name = doc.GetAttrib(L"name");
            m_layers[layer->name] = layer;
        }
        doc.OutOfElem();
    }
    doc.OutOfElem();
    return true;
}

}  // namespace dezudi
