#pragma once
// A host's side of the data palette for the tests: nodes that record what the palette asks
// of them, menu commands that record their runs, and a filler over a tree of such nodes.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/windows/ImageList.h"
#include "project/ui/datapalette/DataPaletteFiller.h"
#include "project/ui/datapalette/MenuCommand.h"
#include "project/ui/datapalette/TreeItem.h"

namespace datapalettetest {

using kest::project::CDataPalette;
using kest::project::CMenuCommand;
using kest::project::CTreeItem;

class TestNode : public CTreeItem {
public:
    using CTreeItem::CTreeItem;

    int GetItemType() const override { return type; }
    bool OnLeftDblClk() override {
        ++doubleClicks;
        return true;
    }
    void GetMenuExecutersPointers(std::vector<std::uint64_t>& out) override {
        for (CMenuCommand* command : commands)
            out.push_back(reinterpret_cast<std::uint64_t>(command));
    }
    bool KeyDown(UINT key, UINT /*repeat*/, UINT /*flags*/) override {
        keys.push_back(key);
        return handlesKeys;
    }
    // A group named after the node, with an editable name and a read-only length.
    void FillPropertyGrid(CMFCPropertyGridCtrl* grid) override {
        auto* group = new CMFCPropertyGridProperty(GetName());
        grid->AddProperty(group);
        AddStringProp(group, L"Имя", GetName(), L"Имя узла", 1);
        AddDoubleProp(group, L"Длина", 12.345, L"Длина участка", 2, 0);
        AddIntProp(group, L"Номер", -7, L"Номер узла", 0);
    }

    // The protected row helpers, for the tests of their own.
    using CTreeItem::AddDoubleProp;
    using CTreeItem::AddIntProp;
    using CTreeItem::AddStringProp;

    int type = 2;
    int doubleClicks = 0;
    bool handlesKeys = false;
    std::vector<UINT> keys;
    std::vector<CMenuCommand*> commands;
};

class TestCommand : public CMenuCommand {
public:
    TestCommand(UINT id, UINT flags, const wchar_t* text) : CMenuCommand(id, flags), m_text(text) {}

    void Execute(CDataPalette* palette, std::uint64_t itemId) override {
        runs.emplace_back(palette, itemId);
    }
    CString GetText() const override { return m_text; }

    std::vector<std::pair<CDataPalette*, std::uint64_t>> runs;

private:
    CString m_text;
};

// Owns its nodes; the tree is built by adding nodes under their parents.
class TestFiller : public kest::project::IDataPaletteFiller,
                   public kest::project::IDataItemFactory {
public:
    TestFiller() { images.Create(16, 16, ILC_COLOR32, 0, 4); }

    TestNode* Add(TestNode* parent, const wchar_t* name, const wchar_t* modelId = L"",
                  int icon = 0) {
        nodes.push_back(std::make_unique<TestNode>(icon, parent, name, modelId));
        TestNode* node = nodes.back().get();
        if (parent != nullptr)
            parent->AddChild(node);
        else
            root = node;
        return node;
    }

    void GetImageList(CImageList*& out) override { out = &images; }
    IDataItemFactory* GetFactory() override { return withoutFactory ? nullptr : this; }
    CTreeItem* GetRoot() override { return root; }
    std::vector<CTreeItem*>* GetChildItems(CTreeItem* node) override {
        return &node->GetChildren();
    }

    std::vector<std::unique_ptr<TestNode>> nodes;
    TestNode* root = nullptr;
    CImageList images;
    bool withoutFactory = false;
};

}  // namespace datapalettetest
