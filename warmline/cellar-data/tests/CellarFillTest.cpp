// A profile's cellar laid under its frame and filled through the plug-in's data: the pipe
// marks at the trace ends written into the section, the head title beside them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dezudi/DezudiEntry.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/FileBytes.h"
#include "warmline/cellar-data/CellarStore.h"
#include "warmline/cellar-data/DezudiInformer.h"
#include "warmline/cellar-data/tests/CellarDrawing.h"

namespace {

using kest::geometry::CPoint2d;

// One section: the pipe marks at the trace ends, two decimals.
constexpr const char* kPipeMarks = R"(<?xml version="1.0" encoding="utf-8" ?>
<cellars>
<dezudi name="Трубы">
<version>3</version>
<part>
<title>Отметки трубы</title>
<cell_data data_type="0">
<source name="Трасса"><place>Концы</place></source>
<data name="Трасса"><place>Отметки</place></data>
<merge-by-data>false</merge-by-data>
<merge-by-up-data>false</merge-by-up-data>
<separator>0</separator>
</cell_data>
<head-type>7</head-type>
<add-data>
<cell_data_prec>2,0</cell_data_prec>
<cell_data_prec>2,0</cell_data_prec>
<cell_data_multiplicity>0,00000000</cell_data_multiplicity>
<cell_data_multiplicity>0,00000000</cell_data_multiplicity>
<last_sign_digit>false</last_sign_digit>
<additional_params></additional_params>
</add-data>
<height>10,000000</height>
<head-dist>9,000000</head-dist>
<head-show>true</head-show>
<work-border-opt></work-border-opt>
<work-range-delta-x>0,000000</work-range-delta-x>
<work-range-delta-y>0,000000</work-range-delta-y>
<work-line-opt></work-line-opt>
<work-text-opt></work-text-opt>
<work-text-pos>1</work-text-pos>
<work-text-align>0</work-text-align>
<head-border-opt></head-border-opt>
<head-cell-width>60,000000</head-cell-width>
<head-line-opt></head-line-opt>
<head-text-opt></head-text-opt>
<head-text-pos>1</head-text-pos>
<head-text-align>1</head-text-align>
<head-text-offset>1,0</head-text-offset>
</part>
</dezudi>
</cellars>
)";

class CellarFill : public cellartest::CellarDrawing {
protected:
    CellarFill() {
        const std::wstring path = folder.Wide("Подвал.xml");
        kest::testing::WriteBytes(folder.Path() / "Подвал.xml", kPipeMarks);
        EXPECT_TRUE(fileTemplates.Load(path.c_str()));
        dezudi::InitDezudiDLL(&informer);
    }
    ~CellarFill() override { dezudi::UnInitDezudiDll(); }

    // A frame of the sample profile that keeps its cellar.
    wl::profile::CProfObject* FrameWithCellar() {
        CProfInfo info = profiletest::GroundProfile();
        auto frame = std::make_shared<wl::profile::CProfObject>();
        if (!frame->Set(info, wl::GetProfOpt()) || !Frames().CreateObject(frame)) return nullptr;
        return frame.get();
    }

    // The multi-line texts of the drawing with the station their insertion point stands at,
    // in model-space order.
    std::vector<std::pair<std::wstring, double>> Texts(const CProfInfo& geometry) const {
        std::vector<std::pair<std::wstring, double>> texts;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            if (text.openStatus() != Acad::eOk || id.isErased()) continue;
            const AcGePoint3d at = text->location();
            texts.emplace_back(text->contentsConst(),
                               geometry.GetProfOrdinate(AcGePoint2d(at.x, at.y)));
        }
        return texts;
    }

    dezudi::CDezudiTemplateHolder fileTemplates;
    wl::CDezudiInformer informer{fileTemplates};
};

TEST_F(CellarFill, ThePipeMarksAtTheTraceEndsFillTheSection) {
    wl::profile::CProfObject* frame = FrameWithCellar();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetDezudi(), nullptr);
    Create(frame, CPoint2d(10.0, 106.0), CPoint2d(60.0, 105.0));
    Create(frame, CPoint2d(70.0, 105.0), CPoint2d(120.0, 104.0));
    using Cell = std::pair<std::wstring, double>;
    const std::vector<Cell> expected = {
        {L"106,00", 10.0}, {L"105,00", 60.0}, {L"105,00", 70.0}, {L"104,00", 120.0}};
    // Stored again, the cellar keeps one set of cells.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(wl::RelayProfileCellar(*frame, L"Трубы"));
        std::vector<Cell> values;
        int titles = 0;
        for (const auto& [text, station] : Texts(frame->GetProfView()->GetProfInfo())) {
            if (text == L"Отметки трубы") ++titles;
            if (text.find(L',') != std::wstring::npos && station > 1.0)
                values.emplace_back(text, station);
        }
        EXPECT_EQ(titles, 1);
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].first, expected[i].first);
            EXPECT_NEAR(values[i].second, expected[i].second, 1e-9);
        }
    }
}

// A frame read from its entity takes the options' mark for its cellar's entities too.
TEST_F(CellarFill, AFrameMadeFromItsEntityStoresItsCellar) {
    wl::profile::CProfObject* frame = FrameWithCellar();
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(10.0, 106.0), CPoint2d(60.0, 105.0));
    wl::profile::CProfObject loaded(frame->getObjectId());
    // The geometry given as a read gives it, not through Set, which marks the cellar itself.
    loaded.GetProfView()->GetProfInfo4M() = frame->GetProfView()->GetProfInfo();
    EXPECT_TRUE(wl::RelayProfileCellar(loaded, L"Трубы"));
}

TEST_F(CellarFill, AFrameWithoutACellarIsNotStored) {
    wl::profile::CProfObject* frame = FrameWithCellar();
    ASSERT_NE(frame, nullptr);
    frame->GetProfView()->SetDezudi(nullptr);
    EXPECT_FALSE(wl::RelayProfileCellar(*frame, L"Трубы"));
}

}  // namespace
