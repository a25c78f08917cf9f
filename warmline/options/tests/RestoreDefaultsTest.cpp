/*
 * Checks what a second schema build does to options that a file has already changed. The fixture
 * builds the defaults and loads changed.xml over them; the tests then build again and look at the
 * live records, at a saved file, or at pairs of options where one is copied from the other. The
 * fixed data root keeps the paths in the saved text equal to those in the reference file.
 */
#include <gtest/gtest.h>

#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "profile/view/ProfOpt.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wl::OptionValue;
using wloptionstest::FirstDifference;
using wloptionstest::ReadBytes;

// Options over the data root "D:\Data\" that have read a file with every value changed.
class RestoredDefaults : public ::testing::Test {
protected:
    // The order matters: the load comes after the build, since a build writes defaults over much
    // of what a file has set.
    void SetUp() override {
        wloptionstest::UseDataRoot(L"D:\\Data\\");
        options.BuildSchema();
        m_kept = std::make_unique<wloptionstest::KeptVariables>(options);
        ASSERT_TRUE(options.Load(KEST_TEST_DATA "/changed.xml", true));
    }
    void TearDown() override {
        // Released while the options it was made from still exist.
        m_kept.reset();
        wl::CDataFolder::Reset();
    }

    // Declared first because the two environment values below are made from its path, and members
    // are initialised in declaration order.
    kest::testing::TempFolder m_folder;
    kest::testing::ScopedEnv m_registry{"KEST_REGISTRY_DIR", (m_folder / "registry").string()};
    kest::testing::ScopedEnv m_keys{"KEST_PROTECTION_DIR", (m_folder / "keys").string()};
    wl::COptions options;

private:
    std::unique_ptr<wloptionstest::KeptVariables> m_kept;
};

// Proves that the load took effect; otherwise the rebuild tests could pass on values that had
// never changed.
TEST_F(RestoredDefaults, TheProfileRecordHoldsTheChangedValues) {
    const ProfOpt& record = wl::GetProfOpt();
    EXPECT_EQ(record.optName, L"ВЛ-X");
    EXPECT_EQ(record.noteArrow, 2.5);
    EXPECT_EQ(record.scalePrecision, 3);
    EXPECT_EQ(record.ordIntersTextOpt.styleName, L"ВЛ_НАДПИСЬ-X");
}

TEST_F(RestoredDefaults, ARebuildRestoresTheProfileRecordsNames) {
    ProfOpt& record = wl::GetProfOpt();
    // These seven are spoiled by hand. The option name needs no such step, as the file has already
    // made it "ВЛ-X".
    for (CString* name :
         {&record.lengthParamName, &record.heightParamName, &record.scaleOffsetParamName,
          &record.horScaleTag, &record.vertScaleTag, &record.nameTag, &record.xDataMark})
        *name = L"changed";
    options.BuildSchema();
    EXPECT_EQ(record.lengthParamName, L"ШИРИНА");
    EXPECT_EQ(record.heightParamName, L"ВЫСОТА");
    EXPECT_EQ(record.scaleOffsetParamName, L"МАСШТ_ОТСТУП");
    EXPECT_EQ(record.horScaleTag, L"ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ");
    EXPECT_EQ(record.vertScaleTag, L"ВЕРТИКАЛЬНЫЙ_МАСШТАБ");
    EXPECT_EQ(record.nameTag, L"НАЗВАНИЕ");
    EXPECT_EQ(record.xDataMark, L"KEST_WL");
    EXPECT_EQ(record.optName, L"ВЛ");
}

TEST_F(RestoredDefaults, ARebuildKeepsOnlyInitialValuesUnlistedFieldsAndOtherLayers) {
    options.BuildSchema();
    ASSERT_TRUE(options.Save(m_folder.Wide("restored.xml").c_str()));
    EXPECT_EQ(FirstDifference(ReadBytes(m_folder / "restored.xml"),
                              ReadBytes(KEST_TEST_DATA "/restored.xml")),
              "");
    // The "-X" value is the file's, kept through the rebuild because this option gets its default
    // only as an initial value.
    EXPECT_EQ(OptionValue<CString>(L"project-opt", L"LastOpenProject"), L"-X");
    EXPECT_EQ(options.GetLayers().count(L"USER-LAYER"), 1u);
}

TEST_F(RestoredDefaults, CopiesFollowTheirSources) {
    options.BuildSchema();
    // Taken by value, so evening out the listed fields below leaves the live option alone.
    auto underground = OptionValue<CEntOptItem>(L"trace-opt", L"underground-opt");
    const auto& overground = OptionValue<CEntOptItem>(L"trace-opt", L"overground-opt");
    EXPECT_EQ(underground.linetype, L"Подземная");
    underground.linetype = overground.linetype;
    underground.linetypeFile = overground.linetypeFile;
    EXPECT_EQ(underground.ToString(), overground.ToString());

    // Each copy differs from its source only in the fields its row sets.
    struct PolylineCopy {
        const wchar_t* copy;
        const wchar_t* source;
        // Checks the value that the row sets, then overwrites it with the source's, so that the
        // text comparison covers the remaining fields.
        void (*setListed)(CPolyOptItem& copy, const CPolyOptItem& source);
    };
    // The copies form a chain: the second and third take the first one's result as their source,
    // so the ordinate line must have its own values before they are made.
    const PolylineCopy copies[] = {
        {L"profile-ordinate-line-opt", L"profile-ord-inters-line-opt",
         [](CPolyOptItem& copy, const CPolyOptItem& source) {
             EXPECT_EQ(copy.globalWidth, 0.01);
             copy.globalWidth = source.globalWidth;
         }},
        {L"profile-ord-char-pnt-line-opt", L"profile-ordinate-line-opt",
         [](CPolyOptItem& copy, const CPolyOptItem& source) {
             EXPECT_EQ(copy.color, 256);
             copy.color = source.color;
         }},
        {L"profile-support-line-opt", L"profile-ordinate-line-opt",
         [](CPolyOptItem&, const CPolyOptItem&) {}},
    };
    for (const PolylineCopy& c : copies) {
        SCOPED_TRACE(c.copy);
        const auto& source = OptionValue<CPolyOptItem>(L"prof-graphics-opt", c.source);
        auto copy = OptionValue<CPolyOptItem>(L"prof-graphics-opt", c.copy);
        c.setListed(copy, source);
        EXPECT_EQ(copy.ToString(), source.ToString());
    }
}

}  // namespace
