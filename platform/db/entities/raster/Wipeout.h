#pragma once
// A wipeout: an area that hides what lies behind it, kept as a raster image of one pixel
// without an image file, its clip boundary the area's outline.

#include "platform/db/entities/raster/RasterImage.h"

class AcDbWipeout : public AcDbRasterImage {
    ACRX_DECLARE_MEMBERS(AcDbWipeout);

public:
    // Shown, unaligned and clipped, without a frame of its own.
    AcDbWipeout();

protected:
    std::span<const platform::db::DxfSubclass<platform::db::RasterImageFields>> dxfSubclasses()
        const override;
};
