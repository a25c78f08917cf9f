#pragma once
// The specification devices of a drawing: read from the block references of its model space
// into a holder, and the holder's changed devices written back into theirs.

class AcDbDatabase;

namespace spec {

class CSpecDevicesHolder;

class CLoadSaveDWGSpecDevices {
public:
    // Keeps both; they must outlive it.
    CLoadSaveDWGSpecDevices(AcDbDatabase* database, CSpecDevicesHolder& holder)
        : m_database(database), m_holder(holder) {}

    // Files every device reference and recounts the rows; false when the block table or model
    // space cannot be had.
    bool Load();
    // Writes each device to modify into its block reference under its owner; false without
    // drawing or when a device could not be written (the others still are).
    bool Save();

private:
    AcDbDatabase* m_database;
    CSpecDevicesHolder& m_holder;
};

}  // namespace spec
