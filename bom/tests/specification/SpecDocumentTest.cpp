/*
 * Checks the specification document in memory: parts hold subparts, subparts hold records, and
 * headings fill a single column of their row. It also checks the default formatting options and
 * that they survive copying a document.
 */
#include <gtest/gtest.h>

#include "bom/specification/SpecDocument.h"

namespace {

using spec::SpecType::ColName;

TEST(SpecDocumentTest, HeadingsShowOnlyTheirNameAndHoldTheirItems) {
    auto record = std::make_shared<spec::CRecord>();
    record->SetName(L"Отвод");
    auto sub = std::make_shared<spec::CSubPart>(L"Арматура");
    sub->GetRecords4M().push_back(record);
    spec::CPart part(L"Тепловая сеть");
    part.GetSubParts4M().push_back(sub);

    // The position set here must vanish, because GetRowMap replaces the whole map.
    spec::ColumnMap columns{{spec::SpecType::ColPos, L"1"}};
    ASSERT_TRUE(sub->GetRowMap(columns));
    EXPECT_EQ(columns, (spec::ColumnMap{{ColName, L"Арматура"}}));
    // The map still holds the subpart heading, so this shows the replacement once more.
    ASSERT_TRUE(part.GetRowMap(columns));
    EXPECT_EQ(columns, (spec::ColumnMap{{ColName, L"Тепловая сеть"}}));
    EXPECT_EQ(sub->GetType(), spec::SpecType::ItemSubPart);
    EXPECT_EQ(part.GetType(), spec::SpecType::ItemPart);
    EXPECT_EQ(part.GetSubParts()[0]->GetRecords()[0]->GetName(), CString(L"Отвод"));
}

TEST(SpecDocumentTest, OptionsStartAsTheTemplatesWantAndCopyWhole) {
    spec::CSpecOption option;
    EXPECT_EQ(option.GetRowOpt().GetFontName(), CString(L"ISOCPEUR"));
    EXPECT_EQ(option.GetRowOpt().GetFontSize(), 11);
    EXPECT_FALSE(option.GetRowOpt().IsUnionCell());
    spec::CRowOption row;
    row.SetBold(true);
    row.SetUnionCell(true);
    row.SetFontSize(14);
    option.SetRowOpt(row);
    option.SetPageBreak(true);
    spec::CSpecDoc document;
    document.GetSpecOpt4M()[spec::SpecType::ItemPart] = option;
    const spec::CSpecDoc copy = document;
    // The lookup with at() throws if the entry is missing, so it also proves that the option was
    // copied; operator[] is not available on a constant map.
    const spec::CRowOption& copied = copy.GetSpecOpt().at(spec::SpecType::ItemPart).GetRowOpt();
    EXPECT_TRUE(copied.GetBold());
    EXPECT_TRUE(copied.IsUnionCell());
    EXPECT_EQ(copied.GetFontSize(), 14);
    EXPECT_TRUE(copy.GetSpecOpt().at(spec::SpecType::ItemPart).IsPageBreak());
    // No template name was set, and the copy has none either.
    EXPECT_TRUE(copy.GetTemplateName().IsEmpty());
}

}  // namespace
