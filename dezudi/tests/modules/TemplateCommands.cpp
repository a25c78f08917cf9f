#include "dezudi/tests/modules/TemplateCommands.h"

#include <memory>

#include "dezudi/DezudiEntry.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/dialogs/DialogEntries.h"
#include "dezudi/templates/TemplateHolder.h"
#include "dezudi/tests/modules/SampleData.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/Input.h"

namespace {

bool Ask(const wchar_t* prompt, CString& text) {
    ACHAR answer[1024];
    if (acedGetString(1, prompt, answer) != RTNORM) return false;
    text = answer;
    return true;
}

const wchar_t* Text(const CString& text) { return static_cast<const wchar_t*>(text); }

struct Section {
    const wchar_t* title;
    double height;
    int dataType;
};

dezudi::DezudiTmplPtr MakeTemplate(const CString& name, std::initializer_list<Section> sections) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = name;
    auto style = std::make_unique<UnionStyleInfo>();
    style->name = name;
    DezudiTmplTree::UTreeNode* unionNode =
        DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
    for (const Section& section : sections) {
        auto part = std::make_unique<PartStyleInfo>();
        part->title = section.title;
        part->part.height = section.height;
        part->dataKeys.emplace_back();
        part->dataKeys.back().dataType = section.dataType;
        DezudiTmplTree::AddChild(unionNode, DezudiTmplItem(std::move(part)));
    }
    return tmpl;
}

// The host's side: the two holders the cellar takes its templates from, and the sample
// data for the empty key.
struct Host : dezudi::IDezudiInit {
    dezudi::CDezudiTemplateHolder file;
    dezudi::CDezudiTemplateHolder drawing;
    CSampleData data;

    explicit Host(const CString& path) : file(path) { dezudi::InitDezudiDLL(this); }
    ~Host() { dezudi::InitDezudiDLL(nullptr); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    dezudi::CDezudiTemplateHolder* GetTemplateHolder() override { return &file; }
    dezudi::CDezudiTemplateHolder* GetDrawingTemplateHolder() override { return &drawing; }
    dezudi::IDezudiInterface* GetDezudiInterface(const CString& key) override {
        return key.IsEmpty() ? &data : nullptr;
    }
    CString GetDefaultTemplateName() override { return CString(); }
    void ReleaseDezudiInterface(const CString& key) override {
        acutPrintf(L"\nReleased: [%s]", Text(key));
    }
};

void PrintHolder(const wchar_t* which, const dezudi::CDezudiTemplateHolder& holder) {
    for (const dezudi::DezudiTmplPtr& tmpl : holder.GetTemplates()) {
        CString parts;
        for (const DezudiTmplTree::UTreeNode* node : tmpl->GetOnlyParts())
            parts += L" " + node->item.GetSection()->title;
        acutPrintf(L"\n%s [%s]:%s", which, Text(tmpl->name), Text(parts));
    }
}

}  // namespace

void ShowTemplates() {
    CString mode, name, drawingNames, showUnion, path;
    if (!Ask(L"\nMode: ", mode) || !Ask(L"\nName: ", name) || !Ask(L"\nDrawing: ", drawingNames) ||
        !Ask(L"\nUnion: ", showUnion) || !Ask(L"\nFile: ", path))
        return;
    Host host(path);
    host.file.AddNewTemplate(MakeTemplate(L"Подвал А", {{L"A", 10.0, dezudi::Text},
                                                        {L"B", 20.0, dezudi::GradLength},
                                                        {L"C", 30.5, dezudi::Line}}));
    host.file.AddNewTemplate(MakeTemplate(L"Подвал Б", {{L"D", 15.0, dezudi::Text}}));
    for (int start = 0; start < drawingNames.GetLength();) {
        int end = drawingNames.Find(L'/', start);
        if (end < 0) end = drawingNames.GetLength();
        host.drawing.AddNewTemplate(
            MakeTemplate(drawingNames.Mid(start, end - start), {{L"Чертёж", 5.0, dezudi::Text}}));
        start = end + 1;
    }
    bool result = false;
    if (mode == L"data") {
        TestPartDataDlg();
        return;
    }
    if (mode == L"setup") {
        result = dezudi::ShowDezudiPropDlg(host.file, nullptr);
    } else {
        CDezudi cellar(L"KEST_WARMLINE", L"5C1", AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0));
        result = dezudi::ShowDezudiDlg(mode == L"none" ? nullptr : &cellar, host.file, host.drawing,
                                       name, mode == L"select", showUnion == L"1");
        CString parts;
        for (const CPart* part : cellar.GetParts()) parts += L" " + part->GetHeadName();
        acutPrintf(L"\nCellar: template=[%s] union=%d parts:%s", Text(cellar.GetTemplateName()),
                   cellar.GetShowDezudiUnion() ? 1 : 0, Text(parts));
    }
    acutPrintf(L"\nTemplates: %d saved=%d", result ? 1 : 0, host.file.Save() ? 1 : 0);
    PrintHolder(L"File", host.file);
    PrintHolder(L"Drawing", host.drawing);
}
