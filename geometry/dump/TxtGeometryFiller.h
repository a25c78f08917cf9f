#pragma once
// The geometry dump in a file opened in text mode. Both formats write the same token
// stream, which never holds a line break, so either filler reads the other's files.

#include "geometry/dump/BaseGeometryFiller.h"

namespace kest::geometry {

class CTxtGeometryFiller : public CBaseGeometryFiller {
public:
    CTxtGeometryFiller() = default;

    bool Load(const wchar_t* path) override;
    bool Save(const wchar_t* path) const override;
};

}  // namespace kest::geometry
