#pragma once
// A session on an open drawing at 1:500 whose mark template (the option "MarkTemplatePath")
// holds the red and the black mark blocks, each a short line, dressed on layers of their own;
// levels are shown with 3 decimals.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "options/records/EntOptItem.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "plinth/blocks/Blocks.h"
#include "terrain/marks/GroundMark.h"
#include "warmline/plan-traces/mark/MarkPointCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace marktest {

inline constexpr const wchar_t* kRed = L"ВЛ_ОТМЕТКА_КРАСНАЯ";
inline constexpr const wchar_t* kBlack = L"ВЛ_ОТМЕТКА_ЧЕРНАЯ";

inline dtm::CGroundMark Record(double x, double y, double level, const wchar_t* group = L"Земля",
                               dtm::CGroundMark::Type type = dtm::CGroundMark::Project) {
    return dtm::CGroundMark(type, AcGePoint3d(x, y, level), group);
}

class MarkDrawing : public pointtest::PointDrawing {
protected:
    MarkDrawing()
        : templatePath(folder.Wide("Отметки.dwg")),
          templateOption(L"mark-opt", L"MarkTemplatePath", CString(templatePath.c_str())),
          redName(L"mark-opt", L"MarkRedBlockName", CString(kRed)),
          blackName(L"mark-opt", L"MarkBlackBlockName", CString(kBlack)),
          redOptions(L"mark-opt", L"red-mark-ent-opt",
                     pointtest::FromText<CEntOptItem>(
                         L"<ent-layer>ВЛ_ОТМЕТКА_КРАСНАЯ</ent-layer><ent-color>1</ent-color>")),
          blackOptions(L"mark-opt", L"black-mark-ent-opt",
                       pointtest::FromText<CEntOptItem>(
                           L"<ent-layer>ВЛ_ОТМЕТКА_ЧЕРНАЯ</ent-layer><ent-color>256</ent-color>")),
          levelDecimals(L"mark-opt", L"level-prec-opt", 3) {
        OpenWithTemplate(templatePath, {kRed, kBlack});
    }

    ~MarkDrawing() override { Close(); }

    void RemoveTemplate() const { std::filesystem::remove(folder.Path() / "Отметки.dwg"); }

    wl::plan::CMarkPointCollection& Marks() { return draft->GetMarkPointCollection(); }

    // The mark made from the record, or null when it could not be made.
    wl::plan::CMarkPoint* Create(const dtm::CGroundMark& info, double angle = 0.0) {
        if (!Marks().CreateMark(info, angle)) return nullptr;
        return Marks().GetObjects().back().get();
    }

    // The block definition of the name in the drawing, or null.
    AcDbObjectId BlockInDrawing(const wchar_t* name) const {
        AcDbObjectId id;
        cmnAcadDB::getBlockId(id, name, db);
        return id;
    }

    std::wstring templatePath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CString> redName;
    wltest::ScopedOption<CString> blackName;
    wltest::ScopedOption<CEntOptItem> redOptions;
    wltest::ScopedOption<CEntOptItem> blackOptions;
    // The schema's default.
    wltest::ScopedOption<int> levelDecimals;
};

}  // namespace marktest
