#include <gtest/gtest.h>

#include <map>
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
class TwoHolders {
public:
    explicit TwoHolders(unsigned seed) : m_random(seed) {
        CProjectHolder creator = m_folder.Created();
        for (int f = 0; f < kFolders; ++f)
            creator.AddFilter({}, ProjFilter(FolderName(f), L"", L""));
        for (int i = 0; i < kBaseFiles; ++i) {
            const CString name = Name("base", i);
            m_baseFolder[name] = FolderName(i % kFolders);
            creator.AddFile({m_baseFolder[name]},
                            FileItem(name, m_folder.Drawing(Narrow(name)), L"base"));
            m_description[name] = L"base";
        }
        m_holders[0] = m_folder.Loaded();
        m_holders[1] = m_folder.Loaded();
    }

    void EditAtRandom(int steps) {
        for (int step = 0; step < steps; ++step) {
            const int who = Pick(2);
            CProjectHolder& holder = m_holders[who];
            switch (Pick(5)) {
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
                default:
                    RemoveFolder(who, holder);
                    break;
            }
        }
    }

    void CheckNothingLost() {
        CProjectHolder result = m_folder.Loaded();
        for (const auto& [name, folder] : m_added) {
            ProjFile file(name, L"", L"");
            EXPECT_TRUE(result.GetFile({folder}, file))
                << Narrow(name) << " added to " << Narrow(folder);
        }
        for (const auto& [name, folder] : m_baseFolder) {
            ProjFile file(name, L"", L"");
            const bool present = result.GetFile({folder}, file);
            const bool removed = m_removedBy.contains(name);
            if (!removed) {
                EXPECT_TRUE(present) << Narrow(name);
                if (present) {
                    EXPECT_EQ(file.description, m_description[name]) << Narrow(name);
                }
            } else if (!m_describedBy[name].contains(1 - m_removedBy[name])) {
                EXPECT_FALSE(present) << Narrow(name) << " was removed";
            }
        }
        for (const auto& [field, value] : m_stamp)
            EXPECT_EQ(result.GetProjStampConst()[field], value);
    }

private:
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
        const CString name = Name(who == 0 ? "first" : "second", step);
        ASSERT_TRUE(holder.AddFile({folder}, FileItem(name, m_folder.Drawing(Narrow(name)))))
            << Narrow(holder.GetErrMsg());
        m_added[name] = folder;
    }

    // A base file that this holder still shows.
    std::optional<CString> ShownBaseFile(CProjectHolder& holder) {
        std::vector<CString> shown;
        for (const auto& [name, folder] : m_baseFolder) {
            ProjFile file(name, L"", L"");
            if (holder.GetFile({folder}, file)) shown.push_back(name);
        }
        if (shown.empty()) return std::nullopt;
        return shown[Pick(static_cast<int>(shown.size()))];
    }

    void RemoveFile(int who, CProjectHolder& holder) {
        const auto name = ShownBaseFile(holder);
        if (!name) return;
        ASSERT_TRUE(holder.DelFile({m_baseFolder[*name]}, *name)) << Narrow(holder.GetErrMsg());
        m_removedBy.emplace(*name, who);
    }

    void RemoveFolder(int who, CProjectHolder& holder) {
        const std::vector<CString> folders = Folders(holder);
        if (folders.empty()) return;
        const CString folder = folders[Pick(static_cast<int>(folders.size()))];
        std::vector<CString> files;
        holder.GetFiles({folder}, files);
        ASSERT_TRUE(holder.DelFilter({}, folder)) << Narrow(holder.GetErrMsg());
        for (const CString& name : files)
            if (m_baseFolder.contains(name)) m_removedBy.emplace(name, who);
        std::erase_if(m_added, [&](const auto& added) {
            return added.second == folder &&
                   std::find(files.begin(), files.end(), added.first) != files.end();
        });
    }

    void Describe(int who, CProjectHolder& holder, int step) {
        const auto name = ShownBaseFile(holder);
        if (!name) return;
        const CString text = Wide("by " + std::to_string(who) + " at " + std::to_string(step));
        ASSERT_TRUE(holder.SetFileDescr({m_baseFolder[*name]}, FileItem(*name, L"", text)));
        m_description[*name] = text;
        m_describedBy[*name].insert(who);
    }

    void Stamp(int who, CProjectHolder& holder, int step) {
        const int field = 2 * Pick(9) + who;
        holder.GetProjStamp()[field] = Wide(std::to_string(step));
        ASSERT_TRUE(holder.Save(holder.GetProjPath()));
        m_stamp[field] = Wide(std::to_string(step));
    }

    std::mt19937 m_random;
    ProjectFolder m_folder;
    CProjectHolder m_holders[2];
    std::map<CString, CString> m_baseFolder;
    std::map<CString, CString> m_description;
    std::map<CString, CString> m_added;
    std::map<CString, int> m_removedBy;
    std::map<CString, std::set<int>> m_describedBy;
    std::map<int, CString> m_stamp;
};

TEST(ConcurrentEdits, TwoHoldersLoseNothingButWhatTheOtherRemoved) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TwoHolders holders(seed);
        holders.EditAtRandom(40);
        holders.CheckNothingLost();
    }
}

}  // namespace
