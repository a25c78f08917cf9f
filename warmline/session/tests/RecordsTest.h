#pragma once
// A drawing session over a working drawing, for the tests of its document records: the
// records written by hand as an earlier or a damaged drawing holds them, and read back.

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"
#include "plinth/database/NamedObjectDictionary.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace wltest {

constexpr const wchar_t* kDocumentDictionary = L"KEST_DOCUMENT_PARAMS";

class SessionDrawing : public dbtest::DrawingTest {
protected:
    wl::CWLDraftImpl& impl() { return draft->GetImpl(); }

    // A session of its own over the working drawing, as a drawing opened anew gets.
    std::unique_ptr<wl::CWLDraft> NewSession() {
        return std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
    }

    bool HasDocumentDictionary() {
        AcDbDictionary* named = nullptr;
        if (db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return false;
        const bool has = named->has(kDocumentDictionary);
        named->close();
        return has;
    }

    // Writes the record as `fill` builds it, in place of the one stored.
    void Store(const wchar_t* app, const std::function<void(ArxDbgAppXdata&)>& fill) {
        AcDbDictionary* dictionary = nullptr;
        ASSERT_EQ(cmnAcadDB::getNODNoPrompt(kDocumentDictionary, dictionary, AcDb::kForWrite),
                  Acad::eOk);
        ArxDbgAppXdata record(app, db.get());
        fill(record);
        EXPECT_EQ(record.setXdata(dictionary), Acad::eOk);
        dictionary->close();
    }

    AcDbObjectId Line(double x) {
        return add(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0)));
    }

    std::unique_ptr<wl::CWLDraft> draft = NewSession();
};

inline wl::CollisionRuleSet RuleSet(const wchar_t* name, std::vector<AcDbObjectId> objects) {
    wl::CollisionRuleSet set;
    set.name = name;
    set.objectType = L"Газопровод";
    set.channelDistance = 2.0;
    set.channellessDistance = 1.5;
    for (const AcDbObjectId& id : objects) set.objects.append(id);
    return set;
}

inline std::vector<AcDbHandle> HandlesOf(const wl::CollisionRuleSet& set) {
    std::vector<AcDbHandle> handles;
    for (int i = 0; i < set.objects.length(); ++i) handles.push_back(set.objects[i].handle());
    return handles;
}

}  // namespace wltest
