/*
 * Saves a device into a DXF file and lets ezdxf, run through a Python script, show or copy what
 * was stored, so the format is checked by a reader other than the code that wrote it. One test
 * compares the stored items, above all the parameter map split over several applications, with the
 * device in memory. The other reads a copied file back into a second database and tells the
 * original view from its copy. In both, the device is saved to the reference before the drawing is
 * written to disk.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bom/construction/device/Armature.h"
#include "bom/construction/device/DeviceXDataMap.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/xdata/HandleText.h"

namespace {

// Devices saved into a drawing file, read by ezdxf and read back after ezdxf copied them.
class DeviceInDxf : public DeviceDrawing {
protected:
    // The base class has already made the drawing and its block when this initialiser runs, so
    // place can be called here.
    DeviceInDxf() : reference(place(AcGePoint3d(10, 20, 0))) {
        cdView view;
        view.product = L"Тройник";
        view.gost = L"17376";
        view.name = L"3М";
        device = CArmature({}, view, L"TEE", false);
        ParamMap params;
        // Twenty long parameters make the map text too long for one piece. A key has 11 characters
        // and a value 22, and the square brackets in the value also exercise the escaping.
        for (int i = 0; i < 20; ++i) {
            CString key;
            key.Format(L"Параметр_%02d", i);
            params[key] = L"значение [" + key + L"]";
        }
        device.SetParamMap(params);
        AcArray<AcGePoint3d> anchors;
        anchors.append(AcGePoint3d(0, 0, 0));
        anchors.append(AcGePoint3d(-1, 0, 0));
        device.SetAnchors(anchors);
    }

    std::string path(const char* name) const { return (folder / name).string(); }

    // Runs the script with the given arguments and waits up to 120 seconds. The callers check the
    // exit code and print the error output when it is not zero.
    static kest::testing::ProgramResult oracle(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{
            "/usr/bin/python3",
            (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xdata_oracle.py").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return kest::testing::RunProgram(command, std::chrono::seconds(120));
    }

    // The oracle's lines of one handle: application to its values.
    static std::map<std::string, std::vector<std::string>> applicationsOf(
        const std::string& output, const std::string& handle) {
        std::map<std::string, std::vector<std::string>> applications;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
            // The first field is the handle, the second the application and the rest its values,
            // so a DEVNAME line becomes {"20001", "Тройник"}. Lines of other handles or with fewer
            // than two fields are skipped, and a repeated application replaces the earlier values.
            if (fields.size() >= 2 && fields[0] == handle)
                applications[fields[1]].assign(fields.begin() + 2, fields.end());
        }
        return applications;
    }

    kest::testing::TempFolder folder;
    AcDbObjectId reference;
    CArmature device;
};

TEST_F(DeviceInDxf, EzdxfReadsTheMapInPiecesOf127Characters) {
    ASSERT_TRUE(device.SaveToBlockReference(reference, AcDbObjectId::kNull));
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(path("devices.dxf")).c_str()), Acad::eOk);
    const kest::testing::ProgramResult shown = oracle({"show", path("devices.dxf")});
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    // The device knows its own handle only after the save above, so the lookup text is made here
    // and not earlier.
    const std::string handle =
        platform::WideToUtf8(utlXData::handleToStr(device.GetOwnHandle()).GetString());
    auto data = applicationsOf(shown.output, handle);
    ASSERT_FALSE(data.empty()) << shown.output;
    std::string joined;
    int pieces = 0;
    // Walks MAP, MAP_1, MAP_2 and so on up to the first missing name. Presence is tested with
    // count, because operator[] would add an empty entry and make the name look present.
    for (;; ++pieces) {
        const std::string name = pieces == 0 ? "MAP" : "MAP_" + std::to_string(pieces);
        if (data.count(name) == 0) break;
        ASSERT_EQ(data[name].size(), 2u) << name;
        EXPECT_EQ(data[name][0], "20001");
        const bool last = data.count("MAP_" + std::to_string(pieces + 1)) == 0;
        if (!last) {
            // Counted in wide characters, since a Cyrillic letter takes two bytes in UTF-8. Only
            // the last piece may be shorter.
            EXPECT_EQ(platform::Utf8ToWide(data[name][1]).size(), 127u) << name;
        }
        joined += data[name][1];
    }
    // Makes sure the map really was split; a text that fitted into one piece would leave the
    // length check above unused.
    EXPECT_GT(pieces, 3);
    EXPECT_EQ(platform::Utf8ToWide(joined),
              std::wstring(MapToXdataText(device.GetParamMap()).GetString()));
    EXPECT_EQ(data["THISHANDLE"], (std::vector<std::string>{"20001", handle}));
    EXPECT_EQ(data["ISVIEW"], (std::vector<std::string>{"20001", "0"}));
    EXPECT_EQ(data["DEVNAME"], (std::vector<std::string>{"20001", "Тройник"}));
    EXPECT_EQ(data["ANCHOR1x"], (std::vector<std::string>{"20001", "-1.000000"}));
}

TEST_F(DeviceInDxf, ACopyMadeByAnotherProgramReadsWithoutParent) {
    const AcDbObjectId parent = place(AcGePoint3d(0, 0, 0));
    ASSERT_TRUE(device.SaveToBlockReference(reference, parent));
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(path("original.dxf")).c_str()), Acad::eOk);
    const kest::testing::ProgramResult copied =
        oracle({"copy", path("original.dxf"), path("copied.dxf")});
    ASSERT_EQ(copied.exitCode, 0) << copied.errors;
    // A second database, so what is found comes from the copied file and not from the drawing
    // still in memory.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(platform::Utf8ToWide(path("copied.dxf")).c_str()), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(read.modelSpaceId(), AcDb::kForRead);
    int views = 0;
    int copies = 0;
    for (const AcDbObjectId& id : space->entityIds()) {
        CArmature found;
        const AcDbObjectPointer<AcDbBlockReference> insert(id, AcDb::kForRead);
        // The parent reference was placed without device data, so it does not read as a device and
        // is passed over.
        if (!found.ReadFromObject(insert.object())) continue;
        EXPECT_EQ(found.GetParamMap(), device.GetParamMap());
        (found.IsView() ? views : copies) += 1;
        if (!found.IsView()) {
            EXPECT_TRUE(found.GetParentHandle().isNull());
        }
    }
    // The reference saved with a parent is still a view. Its copy carries the same parameters but
    // reads as a device of its own, without a parent.
    EXPECT_EQ(views, 1);
    EXPECT_EQ(copies, 1);
}

}  // namespace
