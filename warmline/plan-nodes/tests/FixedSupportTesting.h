#pragma once
// A session on an open drawing at 1:500 with a template drawing the option
// "FixedSupportTemplatePath" names, holding the support block "ВЛ_НЕПОДВИЖНАЯ_ОПОРА" (a short
// line), and the supports' note, block and marking options set.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "notes/KestNotes/KestMaskTNote.h"
#include "warmline/plan-commands/tests/FolderScripts.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"

namespace fixsuptest {

inline wl::FixedSupportInfo Record(const wchar_t* name, double x, double y, double angle = 0.0) {
    wl::FixedSupportInfo info;
    info.SetName(name);
    info.SetOrdinateText(L"неподвижная опора");
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    return info;
}

// The points as a JSON list of [x, y].
inline std::string Json(const std::vector<AcGePoint2d>& points) {
    std::string text = "[";
    for (const AcGePoint2d& point : points) {
        char pair[80];
        std::snprintf(pair, sizeof pair, "%s[%.17g, %.17g]", text.size() > 1 ? ", " : "", point.x,
                      point.y);
        text += pair;
    }
    return text + "]";
}

// What support_oracle.py, with shapely, answers.
inline std::string RunOracle(const std::vector<std::string>& arguments) {
    return plancommandstest::RunFolderScript("plan-nodes", "support_oracle.py", arguments);
}

class FixedSupportDrawing : public pointtest::PointDrawing {
protected:
    FixedSupportDrawing()
        : templatePath(folder.Wide("Опоры неподвижные.dwg")),
          templateOption(L"fixed-support-opt", L"FixedSupportTemplatePath",
                         CString(templatePath.c_str())),
          blockName(L"fixed-support-opt", L"FixedSupportBlockName", L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА"),
          noteText(L"fixed-support-opt", L"fixed-support-note-text-opt",
                   pointtest::FromText<CMTextOptItem>(
                       L"<ent-layer>ВЛ_НЕПОДВИЖНАЯ_ОПОРА_ВЫНОСКА</ent-layer><style-name>"
                       L"ВЛ_НАДПИСЬ</style-name><font-name>ISOCPEUR</font-name><font-height>1.75<"
                       L"/font-height>")),
          noteLength(L"fixed-support-opt", L"fixed-support-note-length", 10.0),
          prefix(L"fixed-support-opt", L"fixed-support-prefix", L"Н-"),
          blockOptions(
              L"fixed-support-opt", L"fixed-support-entity-opt",
              pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_НЕПОДВИЖНАЯ_ОПОРА</ent-layer>")) {
        LoadNotes();
        OpenWithTemplate(templatePath, {L"ВЛ_НЕПОДВИЖНАЯ_ОПОРА"});
    }

    ~FixedSupportDrawing() override { Close(); }

    wl::plan::CFixedSupportCollection& Supports() { return draft->GetFixedSupportCollection(); }

    // The support made from the record, or null when it could not be made.
    wl::plan::CFixedSupport* Create(const wl::FixedSupportInfo& info) {
        if (!Supports().CreateSupport(info)) return nullptr;
        return Supports().GetObjects().back().get();
    }

    // The masked note linked to the support, or null.
    static AcDbObjectId NoteOf(const wl::plan::CFixedSupport& support) {
        for (const AcDbObjectId& id : support.getObjectIdArray()) {
            AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
            if (note.openStatus() == Acad::eOk) return id;
        }
        return AcDbObjectId::kNull;
    }

    std::wstring templatePath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CString> blockName;
    wltest::ScopedOption<CMTextOptItem> noteText;
    wltest::ScopedOption<double> noteLength;
    wltest::ScopedOption<CString> prefix;
    wltest::ScopedOption<CEntOptItem> blockOptions;
};

}  // namespace fixsuptest
