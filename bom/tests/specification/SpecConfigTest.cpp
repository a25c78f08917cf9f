/*
 * Loads product configurations from XML test data into a CSpecConfigHolder and checks what can be
 * looked up afterwards. The fixture keeps one holder for the whole test and runs a new
 * CSpecConfigSerialize over it for each load, so a second load in the same test shows what becomes
 * of the earlier content. The data source given to the load decides which documents a record ends
 * up with.
 */
#include <gtest/gtest.h>

#include <string>

#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecConfigSerialize.h"
#include "platform/base/strings/Utf8.h"

namespace {

CString Data(const char* name) {
    // KEST_TEST_DATA has to be a string literal, because the compiler joins it to "/config/".
    return CString(platform::Utf8ToWide(std::string(KEST_TEST_DATA "/config/") + name).c_str());
}

// Keeps the order of the container, so comparing the result with a list checks the order as well
// as the content.
std::vector<std::string> Texts(const auto& texts) {
    std::vector<std::string> shown;
    for (const CString& text : texts) shown.push_back(platform::WideToUtf8(text.str()));
    return shown;
}

class SpecConfig : public testing::Test {
protected:
    bool load(CSpecConfigSerialize::DataSource source, const char* file = "products.xml") {
        const CString path = Data(file);
        // The serializer lives only for this call; what it read stays in the holder of the
        // fixture.
        CSpecConfigSerialize serialize(path, folder, holder, source);
        return serialize.Load();
    }

    CDeviceConfRecord record(const wchar_t* product, const wchar_t* gost) {
        CDeviceConfRecord found;
        // An ASSERT macro cannot be used in a function that returns a value. If the pair is absent
        // the test fails here but goes on with a default record.
        EXPECT_TRUE(holder.GetDeviceOption(product, gost, found));
        return found;
    }

    // The closing backslash is needed, since file names are appended without a separator.
    const CString folder = L"C:\\Каталоги\\";
    CSpecConfigHolder holder;
};

TEST_F(SpecConfig, SkipsFaultyEntriesOneByOne) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceExcel));
    std::vector<CString> products;
    holder.GetDevices(products);
    // A product without a complete GOST and one without a name are not stored; those after
    // them are.
    EXPECT_EQ(Texts(products), (std::vector<std::string>{"Отвод", "Тройник"}));
    CSpecConfigHolder::GostMap gosts;
    ASSERT_TRUE(holder.GetDeviceOption(L"Отвод", gosts));
    // A GOST without a name, and one whose key stands after its symbol, are skipped.
    std::vector<CString> names;
    for (const auto& entry : gosts) names.push_back(entry.first);
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"ГОСТ 17375", "ГОСТ 30753"}));
    EXPECT_EQ(record(L"Отвод", L"ГОСТ 30753").GetKey(), L"второй");
}

TEST_F(SpecConfig, ReadsEveryPartOfAGost) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceExcel));
    const CDeviceConfRecord bend = record(L"Отвод", L"ГОСТ 17375");
    EXPECT_EQ(bend.GetKey(), L"Отвод;[ГОСТ];[Ду]");
    EXPECT_EQ(bend.GetSymbol(), L"О[Ду]");
    // Workbooks are joined to the folder as written; empty ones and tables are not read.
    EXPECT_EQ(Texts(bend.GetDocs()),
              (std::vector<std::string>{"C:\\Каталоги\\отводы.xls", "C:\\Каталоги\\отводы2.xls"}));
    EXPECT_EQ(bend.GetAdditionalMap(), (ParamMap{{L"label", L"2"}}));
    CString preview;
    ASSERT_TRUE(bend.GetPrevicePath(preview));
    EXPECT_EQ(preview, L"отвод.bmp");
    // The stale entry must be gone afterwards: a size of 2 shows that the views replace the old
    // content, where appending would give 3.
    std::vector<DeviceViewOption> views{{L"stale", L"", L"", L""}};
    ASSERT_TRUE(bend.GetDeviceView(views));
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].name, L"План");
    EXPECT_EQ(views[1].name, L"Разрез");
    EXPECT_EQ(views[1].driverPath, L"d3");
    std::vector<CString> params;
    ASSERT_TRUE(bend.GetCheckParam(params));
    EXPECT_EQ(Texts(params), (std::vector<std::string>{"Ду", "S"}));
    EXPECT_EQ(
        bend.GetSpecFields(),
        (ParamMap{{L"comment", L""}, {L"mass", L"[M]"}, {L"name", L"Отвод [Ду]"}, {L"pos", L"d"}}));
    // GetFormatStr works in place: the string is the template on entry and the result on return,
    // so a copy of the key is passed. [ГОСТ] becomes 17375 and [Ду] becomes 100.
    CString key = bend.GetKey();
    ASSERT_TRUE(bend.GetFormatStr(key, {{L"ГОСТ", L"17375"}, {L"Ду", L"100"}}));
    EXPECT_EQ(key, L"Отвод;17375;100");
}

TEST_F(SpecConfig, TheDatabaseSourceTakesTablesAsWritten) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceDB));
    EXPECT_EQ(Texts(record(L"Отвод", L"ГОСТ 17375").GetDocs()),
              (std::vector<std::string>{"otvody"}));
    // A source that is neither Excel nor the database still loads, but its records have no
    // documents. The "otvody" of the load before is gone too, so a new load replaces records of
    // the same product and GOST.
    ASSERT_TRUE(load(static_cast<CSpecConfigSerialize::DataSource>(1)));
    EXPECT_TRUE(record(L"Отвод", L"ГОСТ 17375").GetDocs().empty());
}

TEST_F(SpecConfig, AnEmptyRecordHasNoViewsNoPreviewAndAnEmptyCheckList) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceExcel));
    const CDeviceConfRecord tee = record(L"Тройник", L"ГОСТ 17376");
    std::vector<DeviceViewOption> views{{L"stale", L"", L"", L""}};
    EXPECT_FALSE(tee.GetDeviceView(views));
    EXPECT_TRUE(views.empty());
    CString preview = L"kept";
    EXPECT_FALSE(tee.GetPrevicePath(preview));
    EXPECT_EQ(preview, L"kept");
    std::vector<CString> params{L"stale"};
    // True goes together with an empty list here, so the result does not tell whether there is
    // anything to check. GetDeviceView returns false for the same record.
    EXPECT_TRUE(tee.GetCheckParam(params));
    EXPECT_TRUE(params.empty());
}

TEST_F(SpecConfig, LookupsOfAbsentEntriesLeaveTheOutputAlone) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceExcel));
    CDeviceConfRecord kept;
    kept.SetKey(L"kept");
    EXPECT_FALSE(holder.GetDeviceOption(L"Отвод", L"ГОСТ 0", kept));
    EXPECT_FALSE(holder.GetDeviceOption(L"Кран", L"ГОСТ 17375", kept));
    EXPECT_EQ(kept.GetKey(), L"kept");
    std::set<CString> docs{L"kept"};
    EXPECT_FALSE(holder.GetCatalogSet(L"Отвод", L"ГОСТ 0", docs));
    EXPECT_EQ(docs.size(), 1u);
    EXPECT_TRUE(holder.GetCatalogSet(L"Отвод", L"ГОСТ 17375", docs));
    // The two workbooks replace "kept"; adding to the set would have given 3.
    EXPECT_EQ(docs.size(), 2u);
}

TEST_F(SpecConfig, AFileThatCannotBeReadKeepsTheHolderAndOneWithoutProductsEmptiesIt) {
    ASSERT_TRUE(load(CSpecConfigSerialize::DataSourceExcel));
    EXPECT_FALSE(load(CSpecConfigSerialize::DataSourceExcel, "missing.xml"));
    EXPECT_EQ(holder.GetConfigMap().size(), 2u);
    // Both failures return false, but only this one changes the holder, so the result alone does
    // not tell whether the old configuration is still there.
    EXPECT_FALSE(load(CSpecConfigSerialize::DataSourceExcel, "no-products.xml"));
    EXPECT_TRUE(holder.GetConfigMap().empty());
}

}  // namespace
