#pragma once
// The kinds of START objects and their display names.

namespace start {

struct START {
    enum TYPE : int {
        TITLE = 0,
        DESCR_DATA = 1,
        THISTORY = 2,
        PIPE_LOT = 3,
        BEND = 4,
        CURVE_PIPE = 5,
        CURVE_PIPE2 = 6,
        JOINT_ELEM = 7,
        ST_BRANCH = 8,
        WELD_BRANCH = 9,
        STUBIN = 10,
        NS_BRANCH = 11,
        ARMATURE = 12,
        FLANGE = 13,
        GIMBAL = 14,
        SH_COMPENSATOR = 15,
        EXPANTION_JOINT = 16,
        NS_COMPENSATOR = 17,
        CAP = 18,
        REDUCER = 19,
        REDUCER_EXC = 20,
        FIXED_SUPPORT = 21,
        SL_SUPPORT = 22,
        E_SUPPORT = 23,
        E_HANGER = 24,
        GUIDE_SUPPORT = 25,
        GUIDE_SUPPORT2 = 26,
        JOINT_SUPPORT = 27,
        F_SUPPORT = 28,
        HANGER = 29,
        NS_SUPPORT = 30,
        MARKER = 31,
        DEFORMATION = 32,
        NODE = 33,
        MATERIAL = 34,
        GROUND = 35,
        AXIAL_EXP_GLANDS = 36,
        BALLAST = 37,
        MITER_JOINT = 38,
        RIGID_ELEMENT = 39,
    };

    // Empty text for the kinds without a display name (36 to 39) and any other value.
    static const wchar_t* GetObjectName(TYPE type);

    START& operator=(const START&) { return *this; }
};

}  // namespace start
