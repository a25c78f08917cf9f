#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/ChoiceProperties.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/WhoHasInfo.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "project/ui/properties/DiskFillers.h"
#include "project/ui/properties/ItemFillers.h"

namespace {

using namespace kest::project;

CString Wide(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.string()).c_str();
}

struct Row {
    std::string caption;
    std::string value;
    bool editable;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(CMFCPropertyGridProperty& group) {
    std::vector<Row> rows;
    for (int i = 0; i < group.GetSubItemsCount(); ++i) {
        CMFCPropertyGridProperty* row = group.GetSubItem(i);
        rows.push_back({platform::WideToUtf8(row->GetName()),
                        platform::WideToUtf8(static_cast<const wchar_t*>(row->FormatProperty())),
                        row->IsAllowEdit() != FALSE});
    }
    return rows;
}

void SetClass(const std::wstring& key, const std::wstring& value) {
    platform::UniqueHKey opened;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, opened.Receive(), nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(opened.Get(), nullptr, 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

class Fillers : public testing::Test {
protected:
    kest::testing::TempFolder folder;
    kest::testing::TempFolder registry;
    kest::testing::ScopedEnv registryDir{"KEST_REGISTRY_DIR", registry.Path().string()};
    kest::controls::CParentGridProperty group{L"Свойства"};
};

TEST_F(Fillers, ADiskFileShowsItsRegisteredTypeAndReadOnlyRows) {
    SetClass(L".dwg", L"Kest.Drawing");
    SetClass(L"Kest.Drawing", L"Чертёж");
    const auto file = folder.Path() / "a.dwg";
    kest::testing::WriteBytes(file, std::string(1536, 'x'));
    ASSERT_TRUE(SetFileAttributesW(Wide(file), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    std::unique_ptr<DiskFileFiller> filler(CreateDiskFileFiller(Wide(file)));
    filler->FillProperties(&group);
    const std::vector<Row> rows = Rows(group);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (Row{"Тип", "Чертёж", false}));
    EXPECT_EQ(rows[1], (Row{"Путь", file.string(), false}));
    EXPECT_EQ(rows[2], (Row{"Размер", "1.50 кб (1536 байт)", false}));
    EXPECT_EQ(rows[6], (Row{"Атрибуты", "только-чтение, скрытый", false}));
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(rows[static_cast<size_t>(i)].value.empty()) << i;
    EXPECT_EQ(rows[3].caption, "Создан");
    EXPECT_EQ(rows[5].caption, "Открыт");
    EXPECT_TRUE(group.IsExpanded());
}

TEST_F(Fillers, AnUnregisteredTypeAndAMissingFile) {
    const auto file = folder.Path() / "notes.xyz";
    kest::testing::WriteBytes(file, "");
    std::unique_ptr<DiskFileFiller> filler(CreateDiskFileFiller(Wide(file)));
    EXPECT_EQ(filler->Info().name, CString(L"XYZ File"));
    EXPECT_EQ(filler->Info().size, CString(L"0.00 байт (0 байт)"));

    std::unique_ptr<DiskFileFiller> missing(CreateDiskFileFiller(Wide(folder.Path() / "gone")));
    EXPECT_EQ(missing->Info().path, Wide(folder.Path() / "gone"));
    EXPECT_TRUE(missing->Info().name.IsEmpty());
    EXPECT_TRUE(missing->Info().size.IsEmpty());
    EXPECT_TRUE(missing->Info().modified.IsEmpty());
}

TEST_F(Fillers, AFolderShowsFiveReadOnlyRows) {
    kest::testing::WriteBytes(folder.Path() / "1.txt", "12");
    std::filesystem::create_directory(folder.Path() / "sub");
    kest::testing::WriteBytes(folder.Path() / "sub" / "2.txt", "3");
    std::unique_ptr<FolderFiller> filler(CreateFolderFiller(Wide(folder.Path())));
    filler->FillProperties(&group);
    const std::vector<Row> rows = Rows(group);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Row{"Тип", "Папка с файлами", false}));
    EXPECT_EQ(rows[2], (Row{"Размер", "3.00 байт (3 байт)", false}));
    EXPECT_EQ(rows[3], (Row{"Содержимое", "Файлов: 2, папок: 1", false}));
    EXPECT_EQ(rows[4].caption, "Атрибуты");

    std::unique_ptr<FolderFiller> missing(CreateFolderFiller(Wide(folder.Path() / "gone")));
    EXPECT_TRUE(missing->Info().size.IsEmpty());
    EXPECT_TRUE(missing->Info().contents.IsEmpty());
}

TEST_F(Fillers, ItemRowsKeepNameFirstAndDescriptionThird) {
    SolutionFiller(SolutionInfo(L"PC-1", L"ivanov", L"3")).FillProperties(&group);
    EXPECT_EQ(Rows(group), (std::vector<Row>{{"Имя компьютера", "PC-1", false},
                                             {"Имя пользователя", "ivanov", false},
                                             {"Количество подключенных проектов", "3", false}}));

    kest::controls::CParentGridProperty project(L"Свойства");
    ProjectFiller(ProjectInfo(L"Сеть", L"/p/net.prj", L"описание")).FillProperties(&project);
    EXPECT_EQ(Rows(project), (std::vector<Row>{{"Имя", "Сеть", true},
                                               {"Путь", "/p/net.prj", false},
                                               {"Описание", "описание", true}}));

    kest::controls::CParentGridProperty filter(L"Свойства");
    ProjFilterFiller(ProjFilter(L"Планы", L"/p/Планы", L"")).FillProperties(&filter);
    EXPECT_EQ(Rows(filter)[0], (Row{"Имя", "Планы", true}));
    EXPECT_EQ(Rows(filter)[2].caption, "Описание");
}

TEST_F(Fillers, ADrawingSomeoneHasOpenShowsWhoInASecondGroup) {
    const std::wstring drawing = Wide(folder.Path() / "plan.dwg").GetString();
    ProjFile closed(L"plan.dwg", drawing.c_str(), L"");
    ProjFileFiller(closed).FillProperties(&group);
    EXPECT_TRUE(Rows(group)[0].editable);

    CMFCPropertyGridCtrl grid;
    auto* held = new kest::controls::CParentGridProperty(L"Свойства");
    grid.AddProperty(held, FALSE, FALSE);
    ASSERT_TRUE(platform::ed::WriteOwnerRecord(drawing));
    ProjFileFiller(closed).FillProperties(held);
    platform::ed::RemoveOwnerRecord(drawing);
    EXPECT_FALSE(Rows(*held)[0].editable);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    CMFCPropertyGridProperty* opened = grid.GetProperty(1);
    EXPECT_EQ(std::wstring(opened->GetName()), L"Открыт");
    const std::vector<Row> who = Rows(*opened);
    ASSERT_EQ(who.size(), 3u);
    EXPECT_EQ(who[0].caption, "Пользователь");
    EXPECT_FALSE(who[0].value.empty());
    EXPECT_EQ(who[1].caption, "Компьютер");
    EXPECT_EQ(who[2].caption, "Время");
    for (const Row& row : who) EXPECT_FALSE(row.editable);
}

}  // namespace
