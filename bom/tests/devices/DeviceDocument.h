/*
 * Gives tests a drawing in which devices can be registered, built, read back and edited. The
 * constructor opens the document, installs the sink, passes the catalogue through a cache file in
 * the temporary folder and sets the views by product and GOST. Tests then queue answers with type
 * and answer, build with placeValve or their own code, and look at the result through references,
 * read and printed.
 */
#pragma once
// An open drawing with the host's sink, a catalogue of two valves, a crane, a bend and a tee,
// and the
// construction of their views: lines, with anchors the tests' own step gives. User answers
// are queued on the interaction service.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DeviceInfo.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "bom/tests/devices/DrawingSink.h"
#include "options/layers/LayerOptConfig.h"
#include "options/records/DeviceOpt.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/EntityMarks.h"

class DeviceDocument : public testing::Test {
protected:
    // The valve's plan: a line from the origin to (6, 0), its anchors pointing outwards at
    // both ends; its side view has no anchors. The crane has views under "Общий" only.
    static constexpr const wchar_t* kValvePlan =
        L"<instruction><object><entity type=\"line\" name=\"body\"><start x=\"0\"/>"
        L"<end x=\"6\"/></entity><command type=\"test-anchor-list\" name=\"a\">"
        L"<anchor x=\"0\" y=\"0\" z=\"0\"/><anchor x=\"1\" y=\"0\" z=\"0\"/>"
        L"<anchor x=\"5\" y=\"0\" z=\"0\"/><anchor x=\"6\" y=\"0\" z=\"0\"/>"
        L"</command></object></instruction>";
    static constexpr const wchar_t* kSideView =
        L"<instruction><object><entity type=\"line\" name=\"side\"><start x=\"0\"/>"
        L"<end y=\"3\"/></entity></object></instruction>";

    DeviceDocument() {
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(),
                                             (folder / "devices.dxf").wstring().c_str());
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
        platform::ed::clearCommandLine();
        sink = std::make_unique<DrawingSink>();
        // Adds the diameter to the key, so the two valves get separate catalogue entries:
        // "Задвижка;5762;50" and "Задвижка;5762;80".
        sink->keyPattern = L"[Dn]";
        InitSpecDLL(sink.get());
        spec::DevicesMap devices;
        devices[L"Задвижка"][L"z.xls"].tables = {
            {L"Задвижки",
             {{{L"ГОСТ", L"5762"}, {L"Dn", L"50"}}, {{L"ГОСТ", L"5762"}, {L"Dn", L"80"}}}}};
        // The row's GOST, 9999, names no view: the crane's one view is filed under "Общий".
        devices[L"Кран"][L"k.xls"].tables = {{L"Краны", {{{L"ГОСТ", L"9999"}, {L"Dn", L"15"}}}}};
        // Neither has a construction; the bend's row lacks its GOST.
        devices[L"Отвод"][L"o.xls"].tables = {{L"Отводы", {{{L"Dn", L"20"}}}}};
        devices[L"Тройник"][L"t.xls"].tables = {{L"Тройники", {{{L"ГОСТ", L"17376"}}}}};
        const CString cache((folder / "cache.xml").wstring().c_str());
        // The .xls names above are just map keys, and no workbook is written. The catalogue is
        // filled from this cache file, so the file has to be saved before Load.
        EXPECT_TRUE(spec::SaveCatalogueCache(cache, devices));
        catalogue.Load(CSpecConfigHolder(), cache, nullptr, CString(), CString(), CString());
        holder.SetDeviceInstructMap(
            {{L"Задвижка",
              {{L"Задвижка",
                L"5762",
                {view(L"Задвижка", L"5762", L"План", kValvePlan),
                 view(L"Задвижка", L"5762", L"Сбоку", kSideView)}}}},
             {L"Кран", {{L"Кран", L"Общий", {view(L"Кран", L"Общий", L"План", kValvePlan)}}}}});
    }
    ~DeviceDocument() override {
        // Detached first, while the sink still exists: members are destroyed after this body, and
        // the module would otherwise hold a pointer to a dead sink.
        InitSpecDLL(nullptr);
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    static cdView view(const wchar_t* product, const wchar_t* gost, const wchar_t* name,
                       const wchar_t* instruction) {
        cdView made;
        made.product = product;
        made.gost = gost;
        made.name = name;
        made.instruction = instruction;
        return made;
    }

    AcDbDatabase* db() const { return document->database(); }

    // A registered valve of the diameter, built at the point without asking.
    AcDbObjectId placeValve(const AcGePoint3d& at, const wchar_t* dn = L"50",
                            const wchar_t* viewName = L"План") {
        CArmature valve({{L"ГОСТ", L"5762"}, {L"Dn", dn}},
                        holder.GetDevice(L"Задвижка", L"5762", viewName),
                        CString(L"Задвижка") + viewName, false);
        // Registered before it is built, so the device already has its catalogue key when the
        // block is made.
        EXPECT_TRUE(valve.RegisterInDrawing());
        CInstructionContext context;
        AcDbObjectId built;
        // EXPECT, because ASSERT needs a function that returns void. After a failure the helper
        // still returns, possibly with a null id, so callers should not count on a valid one.
        EXPECT_TRUE(valve.BuildAtPoint(built, at, AcGeMatrix3d::kIdentity, options, context))
            << context.text.GetString();
        return built;
    }

    // Lists block references in model space order. An entity of another class fails to open as a
    // reference and is skipped by its open status.
    std::vector<AcDbObjectId> references() const {
        std::vector<AcDbObjectId> found;
        const AcDbObjectPointer<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
            if (reference.openStatus() == Acad::eOk) found.push_back(id);
        }
        return found;
    }

    // Rebuilds a device from the block alone. If loading fails the test is marked failed, but the
    // device is still returned as it stands.
    static CArmature read(const AcDbObjectId& id) {
        CArmature device;
        EXPECT_TRUE(device.LoadFromBlockReference(id));
        return device;
    }

    // Queues prompt answers in the order the prompts will come; dialogs are answered separately
    // through answer.
    static void type(std::initializer_list<const wchar_t*> answers) {
        for (const wchar_t* answer : answers)
            platform::Interaction::instance().QueuePromptAnswer(answer);
    }
    static void answer(platform::DialogAnswer dialog) {
        platform::Interaction::instance().QueueDialogAnswer(std::move(dialog));
    }
    static std::wstring printed() { return platform::ed::commandLineText(); }
    // Writes the record's complex data onto the device.
    static void markComplex(const AcDbObjectId& id, DeviceInfo info) {
        info.id = id;
        ASSERT_TRUE(info.SaveComplexData());
    }

    // Declared first and so destroyed last: the folder outlives the catalogue and the sink.
    kest::testing::TempFolder folder;
    AcApDocument* document = nullptr;
    TestSteps steps;
    // Held by pointer because the sink reads the working drawing when constructed. A plain member
    // would be constructed before the constructor body opens the document.
    std::unique_ptr<DrawingSink> sink;
    CCatalogue catalogue;
    CDeviceConstructHolder holder;
    CDeviceOpt options;
    CLayerOptMap layers;
};
