#pragma once
// A session on an open drawing at 1:1000 with the supports' template drawing the option
// "SLSupportTemplatePath" names, holding the four support blocks of the layings and one
// more, notes off, the prefix "ОП-", and the notes' and blocks' options set.

#include <gtest/gtest.h>

#include <string>

#include "notes/KestNotes/KestMaskTNote.h"
#include "warmline/plan-nodes/slsupport/SLSupportCollection.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/tests/PointDrawing.h"

namespace slsuptest {

inline wl::SLSupportInfo Record(double x, double y, double angle = 0.0,
                                const wchar_t* block = L"ВЛ_НИЗКАЯ_ОПОРА") {
    wl::SLSupportInfo info;
    info.SetOrdinateText(L"подвижная опора");
    info.SetHeight(0.25);
    info.SetPos(kest::geometry::CPoint2d(x, y));
    info.SetAngle(angle);
    info.SetBlockName(block);
    return info;
}

class SLSupportDrawing : public pointtest::PointDrawing {
protected:
    SLSupportDrawing()
        : templatePath(folder.Wide("Опоры.dwg")),
          templateOption(L"slsupport-opt", L"SLSupportTemplatePath", CString(templatePath.c_str())),
          noteText(L"slsupport-opt", L"note-text-opt",
                   pointtest::FromText<CMTextOptItem>(
                       L"<ent-layer>ВЛ_ОПОРЫ_ВЫНОСКА</ent-layer><style-name>ВЛ_НАДПИСЬ</"
                       L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</"
                       L"font-height>")),
          noteLength(L"slsupport-opt", L"note-length", 10.0),
          labels(L"slsupport-opt", L"create-label", false),
          prefix(L"slsupport-opt", L"note-prefix", L"ОП-"),
          blockOptions(L"slsupport-opt", L"slsupport-entity-opt",
                       pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_ОПОРА</ent-layer>")) {
        LoadNotes();
        OpenWithTemplate(templatePath,
                         {L"ВЛ_НИЗКАЯ_ОПОРА", L"ВЛ_ВЫСОКАЯ_ОПОРА", L"ВЛ_ОПОРА_НА_СТЕНЕ",
                          L"ВЛ_ОПОРА_ЭСТАКАДА", L"ВЛ_ОПОРА_ИНАЯ"});
        draft->SetScale(1000);
    }

    ~SLSupportDrawing() override { Close(); }

    wl::plan::CSLSupportCollection& Supports() { return draft->GetSLSupportCollection(); }

    // The support made from the record, or null when it could not be made.
    wl::plan::CSLSupport* Create(wl::SLSupportInfo info) {
        if (!Supports().CreateSupport(info)) return nullptr;
        return Supports().GetObjects().back().get();
    }

    // The masked note linked to the object, or null.
    static AcDbObjectId NoteOf(const CKestObject& object) {
        for (const AcDbObjectId& id : object.getObjectIdArray()) {
            AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
            if (note.openStatus() == Acad::eOk) return id;
        }
        return AcDbObjectId::kNull;
    }

    std::wstring templatePath;
    wltest::ScopedOption<CString> templateOption;
    wltest::ScopedOption<CMTextOptItem> noteText;
    wltest::ScopedOption<double> noteLength;
    wltest::ScopedOption<bool> labels;
    wltest::ScopedOption<CString> prefix;
    wltest::ScopedOption<CEntOptItem> blockOptions;
};

}  // namespace slsuptest
