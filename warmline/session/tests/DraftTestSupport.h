#pragma once
// Drawings for the session tests: an open document whose database is the working one, the
// plug-in's objects as the graphic core marks them (the kind's code under tag 7500 of
// "KEST_WL", the kind's own application data), a host that keeps the error entries, and
// the tests' Python scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bom/shared/DeviceInterfaces.h"
#include "core/xdata/ParamXData.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ge/Extents.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/plan-traces/trace/TraceSegmentObject.h"
#include "warmline/profile-objects/intersect/ProfIntersect.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"
#include "warmline/session/tests/CellarNodeClass.h"

namespace drafttest {

struct ErrorEntry {
    CString title;
    CString text;
    int kind;
    // What the entry is bound to, when anything.
    AcDbObjectId id;
    AcDbExtents extents;
};

class RecordingHost : public wl::ISessionHost {
public:
    void AddError(const CString& title, const CString& text, int kind) override {
        errors.push_back({title, text, kind, {}, {}});
    }
    void AddError(const CString& title, const CString& text, const AcDbObjectId& id,
                  int kind) override {
        errors.push_back({title, text, kind, id, {}});
    }
    void AddError(const CString& title, const CString& text, const AcDbExtents& extents,
                  int kind) override {
        errors.push_back({title, text, kind, {}, extents});
    }
    bool UpdateNavigatorItem(int objectCode, wl::CObjPropBinder* binder, bool remove) override {
        navigatorUpdates.push_back({objectCode, binder, remove});
        return false;
    }
    CString GetProjectConfigFile(const CString& path) override { return path; }
    wl::BaseModel::CBaseModel* GetBaseModel() override { return baseModel; }
    bool SaveBaseModel() override {
        ++baseModelSaves;
        return baseModelSaved;
    }
    wl::BaseModel::BaseModelConfig* GetBaseModelConfig() override { return baseModelConfig; }
    bool GetCurrProjectTitle(CString& title) override {
        title = projectTitle;
        return inProject;
    }
    bool GetCurrProjectFile(CString& path) override {
        path = projectFile;
        return inProject;
    }
    wl::CWLDraft* GetCurrentDraft() override { return currentDraft; }
    const wl::CIntersectOptXML* GetIntersectOptXML() override { return intersectRules; }
    const wl::CLayingRules* GetLayingRules() override { return layingRules; }
    CCatalogue* GetCatalogue() override { return catalogue; }
    const tracing::CSystemRulesHolder* GetSystemRulesHolder() override { return systemRules; }
    const CDeviceConstructHolder* GetDeviceConstructHolder() override { return constructions; }
    const wl::CTraceCutProjectHolder* GetTraceCutTemplates() override { return traceCutTemplates; }
    bool GetDrawingDevice(const CString& key, IDevice* device) override {
        const auto found = drawingDevices.find(key);
        return found != drawingDevices.end() && device->SetInfoMap(found->second);
    }

    struct NavigatorUpdate {
        int objectCode;
        wl::CObjPropBinder* binder;
        bool remove;
    };

    std::vector<ErrorEntry> errors;
    std::vector<NavigatorUpdate> navigatorUpdates;
    wl::BaseModel::CBaseModel* baseModel = nullptr;
    wl::BaseModel::BaseModelConfig* baseModelConfig = nullptr;
    int baseModelSaves = 0;
    bool baseModelSaved = true;
    CString projectTitle;
    CString projectFile;
    bool inProject = false;
    wl::CWLDraft* currentDraft = nullptr;
    const wl::CIntersectOptXML* intersectRules = nullptr;
    const wl::CLayingRules* layingRules = nullptr;
    CCatalogue* catalogue = nullptr;
    const tracing::CSystemRulesHolder* systemRules = nullptr;
    const CDeviceConstructHolder* constructions = nullptr;
    const wl::CTraceCutProjectHolder* traceCutTemplates = nullptr;
    // The drawing's device catalogue: parameters by key.
    std::map<CString, ParamMap> drawingDevices;
};

// Writes the kind's marks on an entity of the database, open for write.
inline void Mark(AcDbEntity* entity, AcDbDatabase* database, int code, const wchar_t* key) {
    ArxDbgAppXdata mark(L"KEST_WL", database);
    mark.setInteger(7500, code);
    EXPECT_EQ(mark.setXdata(entity), Acad::eOk);
    if (key == nullptr) return;
    ArxDbgAppXdata data(key, database);
    data.setInteger(1, code);
    EXPECT_EQ(data.setXdata(entity), Acad::eOk);
}

// Runs one of this folder's scripts with Debian's interpreter, which has ezdxf and networkx.
inline kest::testing::ProgramResult RunScript(const std::string& script,
                                              const std::vector<std::string>& arguments) {
    std::vector<std::string> command{
        "/usr/bin/python3",
        (std::filesystem::path(KEST_TEST_DATA).lexically_normal().parent_path() / script).string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return kest::testing::RunProgram(command, std::chrono::seconds(120));
}

// A session on an open drawing. The session is closed and dropped before the documents go.
class DraftDrawing : public ::testing::Test {
protected:
    DraftDrawing() {
        wl::SetSessionHost(&host);
        platform::ed::clearCommandLine();
    }
    ~DraftDrawing() override {
        DropDraft();
        acDocManager->closeAll();
        wl::SetSessionHost(nullptr);
    }

    // A new default drawing, current and working.
    AcDbDatabase* OpenNew(const wchar_t* fileName = L"C:\\Work\\Plan.dwg") {
        auto owned = std::make_unique<AcDbDatabase>();
        AcDbDatabase* database = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), fileName);
        acDocManager->setCurDocument(document);
        // As a command holds it while it runs.
        acDocManager->lockDocument(document);
        db = database;
        return database;
    }

    AcDbDatabase* OpenFile(const std::filesystem::path& file) {
        auto owned = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(owned->readDwgFile(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
        AcDbDatabase* database = owned.get();
        AcApDocument* document =
            acDocManager->addDocument(std::move(owned), platform::Utf8ToWide(file.string()));
        acDocManager->setCurDocument(document);
        // As a command holds it while it runs.
        acDocManager->lockDocument(document);
        db = database;
        return database;
    }

    // Appends the entity to model space, marked as the kind when a code is given.
    AcDbObjectId Add(AcDbEntity* entity, int code = 0, const wchar_t* key = nullptr,
                     AcDbDatabase* into = nullptr) {
        AcDbDatabase* target = into != nullptr ? into : db;
        AcDbObjectPointer<AcDbEntity> held;
        held.acquire(entity);
        AcDbObjectPointer<AcDbBlockTableRecord> space(target->modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, held.object()), Acad::eOk);
        if (code != 0) Mark(held.object(), target, code, key);
        return id;
    }

    AcDbObjectId AddLine(double x1, double y1, double x2, double y2, int code = 0,
                         const wchar_t* key = nullptr) {
        return Add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)), code, key);
    }

    // A trace segment's line with the data its collection stores, a fresh segment's.
    AcDbObjectId AddTrace(double x1, double y1, double x2, double y2) {
        const AcDbObjectId id = AddLine(x1, y1, x2, y2, wl::plan::CTraceSegmentObject::GetCode());
        CoreMap map;
        wl::plan::CTraceSegmentObject().Data2Map(map, CKestObject::eXData);
        AcDbObjectPointer<AcDbEntity> line(id, AcDb::kForWrite);
        EXPECT_TRUE(kest::core::text::StoreParamXData(line.object(), L"WL_TRACE", 0, map));
        return id;
    }

    // A profile crossing's ellipse with its stored data, on no frame.
    AcDbObjectId AddCrossing() {
        const AcDbObjectId id = Add(new AcDbEllipse({0, 0, 0}, {0, 0, 1}, {4, 0, 0}, 0.5),
                                    wl::profile::CProfIntersect::GetCode());
        CoreMap map;
        const wl::profile::CProfIntersect crossing;
        crossing.Data2Map(map, CKestObject::eXData);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        EXPECT_TRUE(kest::core::text::StoreParamXData(entity.object(), crossing.XDataKey(),
                                                      crossing.Tag(), map));
        return id;
    }

    AcDbObjectId Block() {
        if (!block.isNull()) return block;
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbBlockTableRecord> record;
        record.create();
        record->setName(L"WL_TEST_BLOCK");
        EXPECT_EQ(table->add(block, record.object()), Acad::eOk);
        // A block with something in it, or its references would have no extents.
        AcDbObjectPointer<AcDbEntity> circle;
        AcDbEntity* made = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
        circle.acquire(made);
        EXPECT_EQ(record->appendAcDbEntity(circle.object()), Acad::eOk);
        return block;
    }

    AcDbObjectId AddInsert(double x, double y, int code = 0, const wchar_t* key = nullptr) {
        return Add(new AcDbBlockReference(AcGePoint3d(x, y, 0), Block()), code, key);
    }

    // As the application records it, the session is the current one while it loads.
    wl::CWLDraft& LoadDraft(bool side = false) {
        draft = std::make_unique<wl::CWLDraft>(L"c:\\work\\plan.dwg");
        host.currentDraft = draft.get();
        if (side) draft->MarkAsSideDraft();
        EXPECT_TRUE(draft->Load());
        return *draft;
    }

    void DropDraft() {
        if (draft == nullptr) return;
        if (host.currentDraft == draft.get()) host.currentDraft = nullptr;
        draft->Close();
        draft.reset();
    }

    static std::wstring CommandLine() { return platform::ed::commandLineText(); }

    const wltest::CellarNodeClass cellarNodeClass;
    RecordingHost host;
    AcDbDatabase* db = nullptr;
    AcDbObjectId block;
    std::unique_ptr<wl::CWLDraft> draft;
    kest::testing::TempFolder folder;
    // Dialogs remember their values in the registry: one of the test's own, so that tests
    // running side by side do not read each other's.
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", (folder.Path() / "registry").string()};
};

}  // namespace drafttest
