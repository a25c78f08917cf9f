#pragma once
// The device commands run in the headless session through the test module that stands in
// for the plug-in: a catalogue of bends ("Отвод", GOST 1, drawn in plan and from the side),
// cranes (GOST 5, drawn only under the general GOST), caps without a GOST and couplings
// without any drawing; the saved drawing read back by ezdxf.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

// One block reference of the saved drawing, as ezdxf reads it.
struct PlacedInsert {
    std::string block;
    double x = 0, y = 0, rotation = 0, scale = 0;
    std::map<std::string, std::vector<std::string>> xdata;
    // Tag to "text|invisible".
    std::map<std::string, std::string> attributes;

    std::string text(const std::string& application) const;
};

class DeviceCommandsCadhost : public testing::Test {
protected:
    DeviceCommandsCadhost();

    std::string path(const char* name) const { return (folder / name).string(); }
    // The set-up command with the catalogue and the construction file.
    std::string setUp() const;
    // Runs the script after the set-up, saving the drawing.
    kest::testing::ProgramResult run(const std::string& script);
    // Runs it, expecting success.
    std::string runs(const std::string& script);
    // The block references of the drawing saved by the last run, by handle.
    std::map<std::string, PlacedInsert> inserts() const;

    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv registry{"KEST_REGISTRY_DIR", folder.Path().string()};
};
