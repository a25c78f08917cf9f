/*
 * Starts a wipeout as a clipped image of one pixel and files the inherited image fields under its
 * own subclass name instead of the image's.
 */
#include "platform/db/entities/raster/Wipeout.h"

ACDB_DEFINE_CLASS(AcDbWipeout, AcDbRasterImage, L"WIPEOUT")

AcDbWipeout::AcDbWipeout() {
    m_fields.sizeInPixels.set(1.0, 1.0);
    m_fields.display = 7;
    m_fields.clipping = 1;
}

std::span<const platform::db::DxfSubclass<platform::db::RasterImageFields>>
AcDbWipeout::dxfSubclasses() const {
    // Static, because the returned span only refers to the array.
    static const platform::db::DxfSubclass<platform::db::RasterImageFields> subclasses[] = {
        {L"AcDbWipeout", platform::db::RasterImageDxfFields()}};
    return subclasses;
}
