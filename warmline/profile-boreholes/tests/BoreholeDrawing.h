/*
 * Sets up what the borehole tests share: a data folder inside the test's own folder, a grounds
 * file with two hatched grounds, and fixed borehole options. The constructor points the data
 * folder there before it saves the grounds, and the destructor releases the settings holder, so no
 * test sees another's grounds. The expected column below follows from these option values and the
 * sample frame, so a change to either changes its numbers. A derived fixture adds a clean queue of
 * dialog answers.
 */
#pragma once
// A profile drawing whose data folder holds the grounds file with the test's grounds, and the
// borehole options as shipped.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/base/interaction/Interaction.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/profile-boreholes/ProfBoreholeCollection.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/shell/Folders.h"

namespace boreholetest {

// An empty pattern is a valid argument and stands for a ground without a hatch, such as "Пусто".
inline CHatchOptItem Hatch(const wchar_t* pattern, const wchar_t* layer = L"ВЛ_ГРУНТЫ") {
    CHatchOptItem hatch;
    hatch.layer = layer;
    hatch.patternName = pattern;
    return hatch;
}

inline wl::profile::BoreholeInfo Info(const wchar_t* mark,
                                      std::initializer_list<wl::profile::BoreGroundInfo> layers) {
    wl::profile::BoreholeInfo info;
    info.mark = mark;
    // The set orders the layers by depth, so they may be listed in any order; a second layer at a
    // depth already present is dropped.
    for (const auto& layer : layers) info.grounds.insert(layer);
    return info;
}

// The borehole "СКВ-1" of layers Торф 3.0, Глина 1.5 and Песок 2.0 above station 100 of the
// sample frame, as borehole_read.py gives it: the ground 105.3333 there, the sides 2.5 m
// either side reaching 0.5 m below the deepest layer, "Торф" without hatch settings.
inline constexpr const char* kColumnAtStation100 =
    "code 142\n"
    "ground Глина 1,500000\n"
    "ground Песок 2,000000\n"
    "ground Торф 3,000000\n"
    "line 97.500000 105.300000 97.500000 101.833333\n"
    "line 102.500000 105.366667 102.500000 101.833333\n"
    "hatch ANSI31 97.500000 105.300000 102.500000 105.366667 102.500000 103.833333 "
    "97.500000 103.833333 97.500000 105.300000\n"
    "line 102.500000 103.833333 97.500000 103.833333\n"
    "hatch AR-SAND 97.500000 103.833333 102.500000 103.833333 102.500000 103.333333 "
    "97.500000 103.333333 97.500000 103.833333\n"
    "line 102.500000 103.333333 97.500000 103.333333\n"
    "hatch SOLID 97.500000 103.333333 102.500000 103.333333 102.500000 102.333333 "
    "97.500000 102.333333 97.500000 103.333333\n"
    "line 102.500000 102.333333 97.500000 102.333333\n";

inline CMTextOptItem NoteOptions() {
    CMTextOptItem note;
    note.layer = L"ВЛ_ПРОФИЛЬ_СКВАЖИНА";
    note.height = 2.5;
    return note;
}

class BoreholeDrawing : public proftest::ProfileDrawing {
protected:
    BoreholeDrawing() {
        // The folder has to exist before the grounds are saved into it.
        std::filesystem::create_directories(folder.Path() / "data");
        wl::CDataFolder::Reset();
        wl::CDataFolder::SetDefaultRoot(folder.Wide("data/", L'\\').c_str());
        wl::CDataFolder::SetRegistryPath(wl::kRegistryDataPath);
        // Comes after the default root and the registry path are set, since it settles the root
        // from them.
        EXPECT_TRUE(wl::CDataFolder::ReadRoot());
        WriteGrounds({{L"Глина", Hatch(L"ANSI31")}, {L"Песок", Hatch(L"AR-SAND")}});
    }
    ~BoreholeDrawing() override {
        // The holder is a shared instance; releasing it makes the next test start from a fresh
        // one.
        wl::CGroundHatchHolder::Release();
        wl::CDataFolder::Reset();
    }

    void WriteGrounds(const wl::CGroundHatchHolder::Grounds& grounds) {
        wl::CGroundHatchHolder* holder = wl::CGroundHatchHolder::Instance();
        // Assigning and then saving keeps the holder in memory and the file on disk in step.
        holder->Assign(grounds);
        EXPECT_TRUE(holder->Save());
    }
    std::filesystem::path GroundsFile() const { return folder.Path() / "data" / "Грунты.xml"; }

    wl::profile::CProfBoreholeCollection& Boreholes() { return draft->GetProfBoreholeCollection(); }

    // The borehole of the record at the drawing point, handed to the collection.
    std::shared_ptr<wl::profile::CProfBorehole> Make(wl::profile::CProfObject* frame,
                                                     const wl::profile::BoreholeInfo& info,
                                                     const AcGePoint2d& point) {
        auto borehole = std::make_shared<wl::profile::CProfBorehole>(info);
        borehole->SetProfile(frame);
        // Drawing takes only the station from this point, so its height need not lie on the ground
        // line.
        borehole->SetInsertPosition(point);
        return borehole;
    }

    // These members are initialised before the constructor's body runs. A width of 10 drawing
    // units is 5 to each side, which the sample frame's scale turns into 2.5 m: stations 97.5 and
    // 102.5 around 100.
    const wltest::ScopedOption<double> width{L"prof-borehole-opt", L"borehole-width", 10.0};
    const wltest::ScopedOption<double> down{L"prof-borehole-opt", L"mark-down-offset", 5.0};
    const wltest::ScopedOption<double> up{L"prof-borehole-opt", L"mark-up-offset", 10.0};
    // Ten drawing units are 0.5 m of height here, so the sides end at 105.3333 - 3.0 - 0.5 =
    // 101.8333.
    const wltest::ScopedOption<double> below{L"prof-borehole-opt", L"rect-line-offset", 10.0};
    const wltest::ScopedOption<CMTextOptItem> note{L"prof-borehole-opt", L"note-opt",
                                                   NoteOptions()};
};

// The drawing for dialogs answered in the test, with nothing queued or shown before.
class BoreholeDialogDrawing : public BoreholeDrawing {
protected:
    // Clearing at both ends keeps unused answers of a failed test from reaching the next one.
    BoreholeDialogDrawing() { platform::Interaction::instance().Reset(); }
    ~BoreholeDialogDrawing() override { platform::Interaction::instance().Reset(); }

    static std::vector<std::wstring> Faults() {
        // An answer that could not be carried out, such as one naming a missing line, is reported
        // here, so tests expect an empty list unless they provoke one.
        return platform::Interaction::instance().TakeAnswerFaults();
    }
};

}  // namespace boreholetest
