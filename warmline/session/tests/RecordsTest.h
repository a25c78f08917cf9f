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
#include "warmline/session/tests/CellarNodeClass.h"

namespace wltest {

constexpr const wchar_t* kDocumentDictionary = L"KEST_DOCUMENT_PARAMS";

// The document dictionary of the working drawing, made when missing.
inline bool OpenDocumentDictionary(AcDbObjectPointer<AcDbDictionary>& dictionary,
                                   AcDb::OpenMode mode) {
    AcDbDictionary* opened = nullptr;
    return cmnAcadDB::getNODNoPrompt(kDocumentDictionary, opened, mode) == Acad::eOk &&
           dictionary.acquire(opened) == Acad::eOk;
}

class SessionDrawing : public dbtest::DrawingTest {
protected:
    wl::CWLDraftImpl& impl() { return draft->GetImpl(); }

    // A session of its own over the working drawing, as a drawing opened anew gets.
    std::unique_ptr<wl::CWLDraft> NewSession() {
        return std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
    }

    bool HasDocumentDictionary() {
        const AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId());
        return named.openStatus() == Acad::eOk && named->has(kDocumentDictionary);
    }

    // Writes the record as `fill` builds it, in place of the one stored.
    void Store(const wchar_t* app, const std::function<void(ArxDbgAppXdata&)>& fill) {
        AcDbObjectPointer<AcDbDictionary> dictionary;
        ASSERT_TRUE(OpenDocumentDictionary(dictionary, AcDb::kForWrite));
        ArxDbgAppXdata record(app, db.get());
        fill(record);
        EXPECT_EQ(record.setXdata(dictionary.object()), Acad::eOk);
    }

    AcDbObjectId Line(double x) {
        return add(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0)));
    }

    const CellarNodeClass cellarNodeClass;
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
