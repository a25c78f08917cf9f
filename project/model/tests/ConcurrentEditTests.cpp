/*
 * Edits one project through two holders that were loaded from the same state, and checks in a
 * freshly loaded project that neither side's edits wiped out the other's. TwoHolders makes random
 * edits and notes after each successful one, in maps of its own, what should now be on disk;
 * CheckNothingLost compares the two. SharedProject serves the tests that play out one fixed
 * sequence of edits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;

namespace {

constexpr int kFolders = 3;
constexpr int kBaseFiles = 6;

CString Name(const char* stem, int n) {
    return Wide(std::string(stem) + std::to_string(n) + ".dwg");
}
CString FolderName(int n) { return Wide("F" + std::to_string(n)); }

// Two holders of one project editing at random, each saving at once as the notebook does.
// With renames, the first holder also renames files; a file is known by its base name.
class TwoHolders {
public:
    // Both holders are loaded only after the creator has added the folders and base files, so they
    // start from one common state. The seed fixes the sequence of edits, and a failing seed can be
    // run again.
    TwoHolders(unsigned seed, bool renames) : m_random(seed), m_renames(renames) {
        CProjectHolder creator = m_folder.Created();
        for (int f = 0; f < kFolders; ++f)
            creator.AddFilter({}, ProjFilter(FolderName(f), L"", L""));
        // Files are dealt out in turn: with six files and three folders, F0 gets base0 and base3,
        // F1 gets base1 and base4, F2 gets base2 and base5.
        for (int i = 0; i < kBaseFiles; ++i) {
            const CString name = Name("base", i);
            m_baseFolder[name] = FolderName(i % kFolders);
            creator.AddFile({m_baseFolder[name]},
                            FileItem(name, m_folder.Drawing(Narrow(name)), L"base"));
            m_description[name] = L"base";
            m_names[name].push_back(name);
            m_identity[name] = name;
        }
        m_holders[0] = m_folder.Loaded();
        m_holders[1] = m_folder.Loaded();
    }

    void EditAtRandom(int steps) {
        // m_step goes on counting across calls, so forty calls of one step give the same step
        // numbers, and so the same distinct file names, as one call of forty.
        for (const int end = m_step + steps; m_step < end; ++m_step) {
            const int step = m_step;
            // With renames, turns last a few steps and renames and descriptions come
            // often, so that one holder's edits meet the other's renames between two saves.
            m_who = m_renames ? (Pick(4) == 0 ? 1 - m_who : m_who) : Pick(2);
            // With renames the turn passes to the other holder with a chance of one in four;
            // without them each step picks a holder afresh.
            const int who = m_who;
            CProjectHolder& holder = m_holders[who];
            // Without renames Pick gives 0 to 4 and the default branch is not reached. With
            // renames it gives 0 to 8, so four values in nine end in the default: a rename for the
            // first holder, one more description for the second.
            switch (Pick(m_renames ? 9 : 5)) {
                case 0:
                    Add(who, holder, step);
                    break;
                case 1:
                    RemoveFile(who, holder);
                    break;
                case 2:
                    Describe(who, holder, step);
                    break;
                case 3:
                    Stamp(who, holder, step);
                    break;
                case 4:
                    RemoveFolder(who, holder);
                    break;
                default:
                    if (who == 0)
                        Rename(holder, step);
                    else
                        Describe(who, holder, step);
                    break;
            }
        }
    }

    void CheckNothingLost() {
        CProjectHolder result = m_folder.Loaded();
        // RemoveFile picks base files only, so an added file leaves m_added just when its folder
        // is removed by a holder that listed it.
        for (const auto& [name, folder] : m_added) {
            ProjFile file(name, L"", L"");
            EXPECT_TRUE(result.GetFile({folder}, file))
                << Narrow(name) << " added to " << Narrow(folder);
        }
        for (const auto& [name, folder] : m_baseFolder) {
            // A file nobody removed must show under its latest name and carry its last
            // description. The contains test comes before m_removedBy is indexed below, since
            // indexing a missing name would enter it as removed by holder 0.
            if (!m_removedBy.contains(name)) {
                EXPECT_TRUE(Shows(result, folder, m_names[name].back())) << Narrow(name);
                EXPECT_TRUE(ShowsDescription(result, name)) << Narrow(name);
            } else if (!m_describedBy[name].contains(1 - m_removedBy[name])) {
                // Reached when the other holder never described or renamed the removed file, so no
                // name it ever had may show. If holder 0 removed base1 and holder 1 described it,
                // either outcome is accepted and nothing is checked.
                for (const CString& shown : m_names[name])
                    EXPECT_FALSE(Shows(result, folder, shown)) << Narrow(shown) << " was removed";
            }
        }
        for (const auto& [field, value] : m_stamp)
            EXPECT_EQ(result.GetProjStampConst()[field], value);
    }

private:
    struct Shown {
        CString base;
        CString name;
    };

    static bool Shows(CProjectHolder& holder, const CString& folder, const CString& name) {
        ProjFile file(name, L"", L"");
        return holder.GetFile({folder}, file);
    }

    // A file renamed while the other side edited it under its old name may be listed under
    // both names; the last description must be on one of them.
    bool ShowsDescription(CProjectHolder& holder, const CString& base) {
        return std::ranges::any_of(m_names[base], [&](const CString& name) {
            ProjFile file(name, L"", L"");
            return holder.GetFile({m_baseFolder[base]}, file) &&
                   file.description == m_description[base];
        });
    }

    // The count must be at least 1, as the range is 0 to count - 1; callers that pick from a list
    // return first when it is empty.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    std::vector<CString> Folders(CProjectHolder& holder) {
        std::vector<CString> names;
        holder.GetFilters({}, names);
        return names;
    }

    void Add(int who, CProjectHolder& holder, int step) {
        const std::vector<CString> folders = Folders(holder);
        if (folders.empty()) return;
        const CString folder = folders[Pick(static_cast<int>(folders.size()))];
        // The name holds both the side and the step, as in first7.dwg, so no two additions share a
        // name.
        const CString name = Name(who == 0 ? "first" : "second", step);
        // A failed ASSERT leaves only this helper, before the map is updated, and the run goes on
        // with the next step.
        ASSERT_TRUE(holder.AddFile({folder}, FileItem(name, m_folder.Drawing(Narrow(name)))))
            << Narrow(holder.GetErrMsg());
        m_added[name] = folder;
    }

    // A base file that this holder still shows, under one of its names.
    std::optional<Shown> ShownBaseFile(CProjectHolder& holder) {
        std::vector<Shown> shown;
        for (const auto& [base, folder] : m_baseFolder)
            for (const CString& name : m_names[base])
                if (Shows(holder, folder, name)) shown.push_back({base, name});
        if (shown.empty()) return std::nullopt;
        return shown[Pick(static_cast<int>(shown.size()))];
    }

    void RemoveFile(int who, CProjectHolder& holder) {
        const auto shown = ShownBaseFile(holder);
        if (!shown) return;
        ASSERT_TRUE(holder.DelFile({m_baseFolder[shown->base]}, shown->name))
            << Narrow(holder.GetErrMsg());
        // emplace keeps the first remover if the file comes back and is removed again.
        m_removedBy.emplace(shown->base, who);
    }

    void RemoveFolder(int who, CProjectHolder& holder) {
        const std::vector<CString> folders = Folders(holder);
        if (folders.empty()) return;
        const CString folder = folders[Pick(static_cast<int>(folders.size()))];
        std::vector<CString> files;
        // The names are read before the folder goes, because the notes below need what this holder
        // saw in it.
        holder.GetFiles({folder}, files);
        ASSERT_TRUE(holder.DelFilter({}, folder)) << Narrow(holder.GetErrMsg());
        for (const CString& name : files)
            if (m_identity.contains(name)) m_removedBy.emplace(m_identity[name], who);
        // Only additions that this holder listed are forgotten. One that the other side made and
        // this side had not yet read stays in m_added, so the check expects it to outlive the
        // removal of its folder.
        std::erase_if(m_added, [&](const auto& added) {
            return added.second == folder &&
                   std::find(files.begin(), files.end(), added.first) != files.end();
        });
    }

    void Describe(int who, CProjectHolder& holder, int step) {
        const auto shown = ShownBaseFile(holder);
        if (!shown) return;
        // Side and step make each text unique, so the check can tell the last description from any
        // earlier one.
        const CString text = Wide("by " + std::to_string(who) + " at " + std::to_string(step));
        ASSERT_TRUE(
            holder.SetFileDescr({m_baseFolder[shown->base]}, FileItem(shown->name, L"", text)));
        m_description[shown->base] = text;
        m_describedBy[shown->base].insert(who);
    }

    // Only the first holder renames, so that each file has one latest name.
    void Rename(CProjectHolder& holder, int step) {
        const auto shown = ShownBaseFile(holder);
        if (!shown) return;
        const CString newName = Name("renamed", step);
        ProjFile file(shown->name, L"", L"");
        ASSERT_TRUE(holder.RenameFile({m_baseFolder[shown->base]}, file, newName))
            << Narrow(holder.GetErrMsg());
        // The newest name goes to the end, where CheckNothingLost takes it with back(). Older
        // names stay, as the file may still be listed under them.
        m_names[shown->base].push_back(newName);
        m_identity[newName] = shown->base;
        // A rename is an edit: a removal by the other side may be undone by it.
        m_describedBy[shown->base].insert(0);
    }

    void Stamp(int who, CProjectHolder& holder, int step) {
        // The first holder gets the even fields 0 to 16 and the second the odd ones 1 to 17. No
        // field is written by both, so the last value noted for a field must be the one on disk.
        const int field = 2 * Pick(9) + who;
        holder.GetProjStamp()[field] = Wide(std::to_string(step));
        // The field was changed through a reference, so the save has to be asked for here.
        ASSERT_TRUE(holder.Save(holder.GetProjPath()));
        m_stamp[field] = Wide(std::to_string(step));
    }

    std::mt19937 m_random;
    bool m_renames;
    int m_step = 0;
    int m_who = 0;
    ProjectFolder m_folder;
    CProjectHolder m_holders[2];
    // Base name to folder; no edit in this class moves a file to another folder.
    std::map<CString, CString> m_baseFolder;
    std::map<CString, CString> m_description;
    // Base name to all names the file has had, oldest first.
    std::map<CString, std::vector<CString>> m_names;
    // Any name, first or later, to the base name. Files from Add are not in it, which is how
    // RemoveFolder tells them apart.
    std::map<CString, CString> m_identity;
    std::map<CString, CString> m_added;
    std::map<CString, int> m_removedBy;
    // Base name to the holders that have described or renamed it at any time, before or after a
    // removal.
    std::map<CString, std::set<int>> m_describedBy;
    std::map<int, CString> m_stamp;
};

TEST(ConcurrentEdits, TwoHoldersLoseNothingButWhatTheOtherRemoved) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TwoHolders holders(seed, false);
        holders.EditAtRandom(40);
        holders.CheckNothingLost();
    }
}

TEST(ConcurrentEdits, RenamesLoseNothingButWhatTheOtherRemoved) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TwoHolders holders(seed, true);
        // Checked after every step: a later edit could hide an earlier loss.
        for (int step = 0; step < 40; ++step) {
            // The same object goes on from step to step, so each check covers all edits made so
            // far.
            holders.EditAtRandom(1);
            holders.CheckNothingLost();
        }
    }
}

// A project with folders A and C, x.dwg in A, loaded by two holders.
struct SharedProject {
    SharedProject() {
        CProjectHolder creator = folder.Created();
        creator.AddFilter({}, ProjFilter(L"A", L"", L""));
        creator.AddFilter({}, ProjFilter(L"C", L"", L""));
        creator.AddFile({L"A"}, FileItem(L"x.dwg", folder.Drawing("x.dwg")));
        first = folder.Loaded();
        second = folder.Loaded();
    }
    // Loads the project anew on each call, so the tests see what is on disk and not what first or
    // second remember.
    std::vector<CString> Files(const CString& name) {
        std::vector<CString> files;
        folder.Loaded().GetFiles({name}, files);
        return files;
    }
    CString Description(const CString& name) {
        ProjFile x(L"x.dwg", L"", L"");
        folder.Loaded().GetFile({name}, x);
        return x.description;
    }
    ProjectFolder folder;
    CProjectHolder first;
    CProjectHolder second;
};

TEST(ConcurrentEdits, ARenamedFolderTakesTheOthersAdditionsAndEdits) {
    SharedProject project;
    // The second holder saves before the first one renames, and the first has not loaded the
    // project since. Its rename of A must therefore carry along y.dwg and a description it has not
    // seen.
    ASSERT_TRUE(
        project.second.AddFile({L"A"}, FileItem(L"y.dwg", project.folder.Drawing("y.dwg"))));
    ASSERT_TRUE(project.second.SetFileDescr({L"A"}, FileItem(L"x.dwg", L"", L"theirs")));
    ASSERT_TRUE(project.first.SetFilter({}, ProjFilter(L"A", L"B", L"")));
    std::vector<CString> folders;
    project.folder.Loaded().GetFilters({}, folders);
    // B stands where A stood, before C, and A is gone: the rename neither leaves the old folder
    // nor moves the new one to the end.
    EXPECT_TRUE(folders == (std::vector<CString>{L"B", L"C"}));
    EXPECT_TRUE(project.Files(L"B") == (std::vector<CString>{L"x.dwg", L"y.dwg"}));
    EXPECT_EQ(project.Description(L"B"), L"theirs");
}

TEST(ConcurrentEdits, AMovedFileKeepsTheOthersDescription) {
    SharedProject project;
    ASSERT_TRUE(project.second.SetFileDescr({L"A"}, FileItem(L"x.dwg", L"", L"theirs")));
    // The first holder moves x.dwg without knowing its new description, which must still arrive in
    // C.
    ASSERT_TRUE(project.first.MoveFileW({L"A"}, {L"C"}, L"x.dwg", -1));
    EXPECT_TRUE(project.Files(L"A").empty());
    EXPECT_EQ(project.Description(L"C"), L"theirs");
}

}  // namespace
