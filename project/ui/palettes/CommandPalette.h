#pragma once
// A host's commands as a tree of groups read from its command-list file: the selected
// command's description below the tree, a double click sends its text to the command line.

#include <memory>
#include <vector>

#include "platform/ui/acad/AcUiEdit.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "plinth/palettes/ThemePalette.h"

class CMarkup;

namespace kest::project {

struct CommandData {
    CString name;
    CString desc;
    // Sent to the command line unchanged.
    CString cmds;
};

// Tells the description box about the selection and sends a command on a double click.
class CCommandTree : public CTreeCtrl {
public:
    CCommandTree() = default;
    explicit CCommandTree(CEdit* description) : m_description(description) {}

protected:
    afx_msg void OnSelChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* notice, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CEdit* m_description = nullptr;
};

class CCommandPalette : public CThemePalette {
public:
    explicit CCommandPalette(Mishap::CErrorHandlerI& errorHandler);
    CCommandPalette(Mishap::CErrorHandlerI& errorHandler, const CString& commandFile);
    ~CCommandPalette() override;

    CTreeCtrl& Tree() { return *m_tree; }
    CEdit& Description() { return *m_description; }

protected:
    int Create(CAdUiPaletteSet* paletteSet) override;
    void ThemeModified(AdUiThemeElement element) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // The file is read once, when the palette is created.
    void LoadCommands();
    void FillTree(CMarkup& xml, HTREEITEM parent);
    void DeleteItemsData();

    CString m_commandFile;
    std::unique_ptr<CAcUiEdit> m_description;
    std::unique_ptr<CCommandTree> m_tree;
    CImageList m_images;
    std::unique_ptr<CAdUiCoupledGroupCtrl> m_group;
    // The records of the command nodes, which point at them.
    std::vector<std::unique_ptr<CommandData>> m_commands;
};

}  // namespace kest::project
