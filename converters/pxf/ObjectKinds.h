#pragma once
// The kinds of PXF records and their display names.

namespace pxf {

struct PXF {
    // Of fixed type, so that any int a caller casts is a value of it.
    enum Type : int {
        Description = 0,
        Pipe = 1,
        Bend = 2,
        Tee = 3,
        Reducer = 4,
        Support = 5,
        Valve = 6,
        Well = 7,
    };

    // The kind's display name; an empty text (never null) for a value that is no kind.
    static const wchar_t* GetObjectName(Type type);
};

}  // namespace pxf
