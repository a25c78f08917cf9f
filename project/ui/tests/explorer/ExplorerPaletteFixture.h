/*
 * Builds the notebook over a throwaway solution on disk and gives tests the means to fill it and
 * read it back. MakeProject writes a project with its files and enters it in the solution file
 * through ListProject; AddPalette then makes a palette over that same file, puts it into the set
 * and connects the event recorder. The solution file is the link between the two, so projects are
 * best made before the palette. TreeText gives the text under which a project is both listed and
 * found in the tree.
 */
#pragma once
// The notebook in a palette set over a solution in a temporary folder, as the host builds
// it, with a recorder of what it tells the host. Projects are made on disk with their
// filters and files; the tree is read back as lines "text kind flags", indented two blanks
// a level.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "errors/Mishap.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/TempFolder.h"
#include "project/model/ProjectEvents.h"
#include "project/model/ProjectHolder.h"
#include "project/model/SolutionHolder.h"
#include "project/ui/explorer/ExplorerPalette.h"
#include "project/ui/explorer/ExplorerTree.h"
#include "project/ui/palettes/ProjPaletteSet.h"
#include "project/ui/resource.h"

namespace kest::project::testing {

// The yes-or-no events answer true, so nothing the notebook asks is refused; a test that needs
// another answer overrides that method.
class EventRecorder : public IProjectEvent {
public:
    bool OnCurrentProjectChanged(const CString& projectPath) override {
        currentChanges.push_back(projectPath);
        calls.push_back(L"current " + projectPath);
        return true;
    }
    void OnSolutionChanged() override {}
    bool OnProjectChanged(const CString&) override { return true; }
    bool OnProjectCreate(CProjectHolder&) override { return true; }
    void OnProjectDocsClosed(const CString&) override {}
    void OnProjectDeleted(const CString& projectPath) override {
        calls.push_back(L"deleted " + projectPath);
    }
    void OnFileAdded(const CString&, const CString&) override {}
    void OnFileRenamed(const CString&, const CString&, const CString&) override {}
    void OnFileDeleted(const CString&, const CString&) override {}
    void OnDocSave(const CString&, AcApDocument*) override {}
    bool CanSaveDoc(const CString&, AcApDocument*) override { return true; }
    void OnDocSaved(const CString&, AcApDocument*, bool) override {}
    void OnDocSaveAs(const CString&, AcApDocument*) override {}
    void OnStamp() override {}
    void OnDrawingList() override {}

    std::vector<CString> currentChanges;
    // The current-project changes and deletions, in order.
    std::vector<CString> calls;
};

// A file of a project: the filters it lies in, its name, and where it lies on disk
// relative to the temporary folder.
struct ListedFile {
    // Outermost first; an empty list puts the file directly under the project.
    std::vector<CString> filters;
    CString name;
    std::string disk;
    // When false, the file is listed and then removed, which leaves the project with an entry for
    // a missing file.
    bool onDisk = true;
};

class ExplorerPaletteTest : public ::testing::Test {
protected:
    CString Wide(const std::string& relative) const { return CString(m_folder.Wide(relative)); }
    std::filesystem::path Disk(const std::string& relative) const { return m_folder / relative; }

    // A project file at `relative` with its filters and files, listed in the solution.
    CString MakeProject(const std::string& relative, const std::vector<CString>& filters,
                        const std::vector<ListedFile>& files) {
        const CString path = Wide(relative);
        std::filesystem::create_directories(Disk(relative).parent_path());
        CProjectHolder holder;
        // EXPECT and not ASSERT, as gtest's fatal assertions need a function returning void.
        EXPECT_TRUE(holder.Create(path)) << platform::WideToUtf8(holder.GetErrMsg().str());
        for (const CString& filter : filters) {
            std::vector<CString> above;
            CString name = filter;
            // Splits a path of filters at its slashes: "F/G/H" gives above = {F, G} and name = H.
            for (int slash = name.Find(L'/'); slash >= 0; slash = name.Find(L'/')) {
                above.push_back(name.Left(slash));
                name = name.Mid(slash + 1);
            }
            EXPECT_TRUE(holder.AddFilter(above, ProjFilter(name, L"", L"")));
        }
        for (const ListedFile& file : files) {
            std::filesystem::create_directories(Disk(file.disk).parent_path());
            // Overwrites whatever lies there, so a test that needs a real drawing has to save it
            // after MakeProject.
            kest::testing::WriteBytes(Disk(file.disk), "drawing");
            EXPECT_TRUE(holder.AddFile(file.filters, ProjFile(file.name, Wide(file.disk), L"")))
                << platform::WideToUtf8(holder.GetErrMsg().str());
            if (!file.onDisk) std::filesystem::remove(Disk(file.disk));
        }
        ListProject(path);
        return path;
    }

    void ListProject(const CString& path) {
        CSolutionHolder solution(m_solutionPath);
        // The first project creates the solution; later ones load it and add to it.
        if (!solution.Load()) {
            ASSERT_TRUE(solution.CreateNew());
        }
        ASSERT_TRUE(solution.AddProject(path, TreeText(path)));
    }

    static CString TreeText(const CString& path) {
        CString name;
        CProjectHolder::GetProjectName(name, path);
        CString text;
        text.Format(L"%s [%s]", name.GetString(), path.GetString());
        return text;
    }

    CExplorerPalette* AddPalette(const ProjectSettings& settings = ProjectSettings()) {
        auto* palette = new CExplorerPalette(m_handler, m_solutionPath);
        palette->SetSettings(settings);
        EXPECT_TRUE(m_set->AddPalette(L"Навигатор", palette));
        // Connected last, so events raised while the palette is being added are not recorded.
        palette->SetEventInterface(&m_events);
        return palette;
    }

    static CExplorerTree& TreeOf(CExplorerPalette& palette) {
        CWnd* splitter = palette.GetDlgItem(IDC_NOTEBOOK_SPLITTER);
        // dynamic_cast gives null for a null pointer as for another class, so both cases reach the
        // throw, which gtest reports as a failure.
        auto* tree = dynamic_cast<CExplorerTree*>(
            splitter != nullptr ? splitter->GetDlgItem(IDC_NOTEBOOK_TREE) : nullptr);
        if (tree == nullptr) throw std::runtime_error("the notebook has no tree");
        return *tree;
    }

    // Every item, expanded or not, as "text kind flags"; project texts shortened to their
    // names.
    static std::vector<std::string> Outline(CExplorerTree& tree) {
        std::vector<std::string> lines;
        Outline(tree, tree.GetRootItem(), 0, lines);
        return lines;
    }

    static bool Expanded(CTreeCtrl& tree, HTREEITEM item) {
        return (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    // Looks at direct children and returns the first whose text starts with prefix, so "A" finds
    // "A [path]". Null when none does.
    static HTREEITEM Child(CTreeCtrl& tree, HTREEITEM parent, const std::string& prefix) {
        for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
             item = tree.GetNextSiblingItem(item))
            if (platform::WideToUtf8(tree.GetItemText(item).str()).rfind(prefix, 0) == 0)
                return item;
        return nullptr;
    }

    // The order of these members matters: m_solutionPath is built with Wide(), which reads
    // m_folder, and destruction runs backwards, so m_set goes before the recorder, the handler and
    // the folder.
    kest::testing::TempFolder m_folder;
    CString m_solutionPath = Wide("Проекты.xml");
    Mishap::CStandardErrorHandler m_handler;
    EventRecorder m_events;
    std::unique_ptr<CProjPaletteSet> m_set = std::make_unique<CProjPaletteSet>(m_handler, 0);

private:
    static void Outline(CTreeCtrl& tree, HTREEITEM item, int depth,
                        std::vector<std::string>& lines) {
        // Siblings are walked by the loop and children by the recursion, so a parent's line comes
        // directly before those of its children.
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            std::string text = platform::WideToUtf8(tree.GetItemText(item).str());
            if (const auto bracket = text.find(" ["); bracket != std::string::npos)
                text.resize(bracket);
            // The low byte holds the kind and the next byte the flags: 0x0102 is written as "2 1".
            const DWORD_PTR data = tree.GetItemData(item);
            lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + text + " " +
                            std::to_string(data & 0xFF) + " " +
                            std::to_string((data & 0xFF00) >> 8));
            Outline(tree, tree.GetChildItem(item), depth + 1, lines);
        }
    }
};

}  // namespace kest::project::testing
