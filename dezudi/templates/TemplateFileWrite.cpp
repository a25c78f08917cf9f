/*
 * Turns a holder into the template file: Save asks whether the path may be written, has SaveData
 * build the whole document in memory and then stores it. Each template is written in the layout of
 * its own version: nested unions and sections for the current one, a flat list of sections
 * followed by one union for an older one. The order of elements matters, since the reader searches
 * forward, and each function that enters an element steps back out before it returns.
 */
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

const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

void Print(const wchar_t* message) { acutPrintf(L"%s", message); }

// The reader stops at the first character that is not a digit, so 3 comes back as 3 whether or not
// a decimal part is written.
CString Precision(int value) { return cmnCommonFuncs::double2string(value, 1, 0.0, true, false); }

CString Real8(double value) { return cmnCommonFuncs::double2string(value, 8, 0.0, true, false); }

void SaveAddData(CMarkup& doc, const PartStyleInfo& style, bool old) {
    doc.AddElem(L"add-data");
    doc.IntoElem();
    doc.AddElem(L"cell_data_prec", Precision(style.precision));
    // The two elements share a name and are told apart by order alone: precision first, precision2
    // second.
    doc.AddElem(L"cell_data_prec", Precision(style.precision2));
    doc.AddElem(L"cell_data_multiplicity", Real8(style.multiplicity));
    doc.AddElem(L"cell_data_multiplicity", Real8(style.multiplicity2));
    doc.AddElem(L"last_sign_digit", style.lastSignDigit ? L"true" : L"false");
    if (!old) doc.AddElem(L"additional_params", tmplfile::AdditionalParamsToString(style.addData));
    doc.OutOfElem();
}

// False, nothing written, for a node that is not a section; a message when it lacks its style.
bool SavePartData(CMarkup& doc, const Node* node, CString& message, int version) {
    if (!node || !node->item.IsSection()) return false;
    const PartStyleInfo* style = node->item.GetSection();
    if (!style) {
        message = L"\nSYS: Не удалось прочитать данные узла дерева";
        return false;
    }
    const bool old = version < DezudiTmpl::kCurrentVersion;
    doc.AddElem(L"part");
    doc.IntoElem();
    doc.AddElem(L"title", style->title);
    CCellDataXml::SaveCellData(doc, style->dataKeys, version);
    // The older layout has room for one data type per section, taken from the first row; the
    // reader asks for it only when there are rows.
    if (old && !style->dataKeys.empty())
        doc.AddElem(L"data-type", style->dataKeys.front().dataType);
    doc.AddElem(L"head-type", style->headType);
    SaveAddData(doc, *style, old);
    tmplfile::WriteFields(doc, tmplfile::PartGraphicFields(), *style);
    doc.OutOfElem();
    return true;
}

// In the current layout the children come before the union's own graphic fields, with a recursive
// call for nested unions. A child that cannot be written stops the union, and false passes up
// through the enclosing ones; what was added until then stays in the document.
bool SaveUnionData(CMarkup& doc, const Node* node, CString& message, int version) {
    if (!node || !node->item.IsUnion() || !node->item.GetUnion()) return false;
    const UnionStyleInfo& style = *node->item.GetUnion();
    doc.AddElem(L"union");
    // An older union gets no name, type or children here: on reading, the template's name and type
    // 0 stand in.
    if (version >= DezudiTmpl::kCurrentVersion) {
        doc.SetAttrib(L"name", style.name);
        doc.SetAttrib(L"data_type", style.dataType);
        doc.IntoElem();
        for (const auto& child : node->children) {
            const bool isUnion = child->item.IsUnion();
            if (!isUnion && !child->item.IsSection()) continue;
            const bool written = isUnion ? SaveUnionData(doc, child.get(), message, version)
                                         : SavePartData(doc, child.get(), message, version);
            if (!written) {
                doc.OutOfElem();
                return false;
            }
        }
    } else {
        doc.IntoElem();
    }
    tmplfile::WriteFields(doc, tmplfile::UnionGraphicFields(), style);
    doc.OutOfElem();
    return true;
}

void SaveDezudiData(CMarkup& doc, const DezudiTmpl& tmpl) {
    for (const auto& child : tmpl.tree.Root()->children) {
        CString message;
        if (!child) return Print(L"\nSYS: Не удалось прочитать тег <cellar><part>");
        if (SavePartData(doc, child.get(), message, tmpl.version)) continue;
        if (message.IsEmpty() && SaveUnionData(doc, child.get(), message, tmpl.version)) continue;
        if (message.IsEmpty()) return;
        Print(message);
    }
}

// Every section in one flat list, then the union that holds the first.
void SaveDezudiDataOld(CMarkup& doc, const DezudiTmpl& tmpl) {
    const std::vector<Node*> parts = tmpl.GetOnlyParts();
    for (const Node* part : parts) {
        CString message;
        if (part->item.GetSection()) SavePartData(doc, part, message, tmpl.version);
    }
    // The union is reached through the first section, and front() needs the list to have one.
    if (parts.empty()) return;
    const Node* owner = parts.front()->parent;
    CString message;
    if (owner && owner->item.IsUnion()) SaveUnionData(doc, owner, message, tmpl.version);
}

}  // namespace

bool CDezudiTemplateHolder::Save() const {
    if (!m_unread.MayWrite(m_path)) return false;
    CMarkup doc;
    SaveData(doc);
    return doc.Save(m_path);
}

bool CDezudiTemplateHolder::SaveData(CMarkup& doc) const {
    doc.SetDoc(kDeclaration);
    doc.AddElem(L"cellars");
    doc.IntoElem();
    for (const DezudiTmplPtr& tmpl : m_templates) {
        doc.AddElem(L"dezudi");
        // SetAttrib works on the element just added, so it goes before IntoElem.
        doc.SetAttrib(L"name", tmpl->name);
        doc.IntoElem();
        doc.AddElem(L"version", tmpl->version);
        if (tmpl->version >= DezudiTmpl::kCurrentVersion) {
            SaveDezudiData(doc, *tmpl);
        } else {
            SaveDezudiDataOld(doc, *tmpl);
        }
        doc.OutOfElem();
    }
    doc.AddElem(L"layers");
    doc.IntoElem();
    for (const auto& [name, layer] : m_layers) {
        // An entry without a layer object still keeps its name in the file, with an empty text.
        doc.AddElem(L"layer", layer ? layer->ToString() : CString());
        doc.SetAttrib(L"name", name);
    }
    doc.OutOfElem();
    doc.OutOfElem();
    return true;
}

}  // namespace dezudi
