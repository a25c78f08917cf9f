#pragma once
// The diagram kinds' test drawing: a session on a new drawing with the section marks' and
// notes' classes loaded, nets made through their collection, and reads of what they drew.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "notes/KestSection/KestSection.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/options/Options.h"
#include "warmline/scheme/net/SchNetCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/KeptOptionVariables.h"

namespace schemetest {

using kest::geometry::CPoint2d;
using wl::scheme::NetInfo;
using wl::scheme::SchNetData;

// An axis with a pipe line on either side of it, 1.5 away: the default spacing of 3.
inline SchNetData TwoLineNet(const CPoint2d& start, const CPoint2d& end,
                             const wchar_t* number = L"1") {
    SchNetData net;
    net.sectNum = number;
    net.startPt = start;
    net.endPt = end;
    const kest::geometry::CVector2d side = (end - start).perpVector().normal() * 1.5;
    net.netInfoVec = {{L"Т1", L"", start + side, end + side},
                      {L"Т2", L"", start - side, end - side}};
    return net;
}

// A template drawing of the data folder the build writes.
inline CString DataFolderTemplate(const char* file) {
    return CString(
        platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / file).string())
            .c_str());
}

class SchemeDrawing : public drafttest::DraftDrawing {
protected:
    SchemeDrawing() {
        // The kinds draw with the options' defaults: layers, spacing, text heights.
        options.BuildSchema();
        EXPECT_TRUE(acrxLoadModule(L"KestSection.dbx", false));
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        OpenNew();
        LoadDraft();
    }
    ~SchemeDrawing() override {
        DropDraft();
        acDocManager->closeAll();
        acrxUnloadModule(L"KestNotes.dbx");
        acrxUnloadModule(L"KestSection.dbx");
    }

    // The session goes over to a drawing written by another program.
    void Reopen(const std::filesystem::path& file) {
        DropDraft();
        acDocManager->closeAll();
        OpenFile(file);
        LoadDraft();
    }

    // Before the options: the variables are put back after the options are gone.
    const wltest::KeptOptionVariables kept;
    wl::COptions options;

    wl::scheme::CSchNetCollection& Nets() { return draft->GetSchNetCollection(); }

    // Made and watched, as the diagram's builder leaves its objects; what the session
    // heard of the making is applied at once, as at a command's end.
    template <class Collection, class Record>
    auto& Make(Collection& collection, const Record& record) {
        using Object = typename Collection::Pointer::element_type;
        auto object = std::make_shared<Object>(record);
        EXPECT_TRUE(collection.CreateObject(object));
        EXPECT_TRUE(collection.ConnectObject(object->getObjectId(), false));
        draft->Apply(L"");
        return *object;
    }

    wl::scheme::CSchNet& MakeNet(const SchNetData& data) { return Make(Nets(), data); }

    // The live entities of model space of the class, in drawing order.
    template <class Entity>
    std::vector<AcDbObjectId> InModelSpace() const {
        std::vector<AcDbObjectId> ids;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            if (id.isErased()) continue;
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
            if (entity.openStatus() == Acad::eOk && entity->isA() == Entity::desc())
                ids.push_back(id);
        }
        return ids;
    }

    static AcDbObjectIdArray Live(const AcDbObjectIdArray& ids) {
        AcDbObjectIdArray live;
        for (int i = 0; i < ids.length(); ++i)
            if (!ids[i].isNull() && !ids[i].isErased()) live.append(ids[i]);
        return live;
    }

    static std::string LayerOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        return platform::WideToUtf8(CString(entity->layer()).GetString());
    }

    static std::pair<AcGePoint3d, AcGePoint3d> EndsOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
        EXPECT_EQ(line.openStatus(), Acad::eOk);
        return {line->startPoint(), line->endPoint()};
    }
};

}  // namespace schemetest
