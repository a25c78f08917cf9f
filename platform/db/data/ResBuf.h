#pragma once
// Result buffers: the linked lists of typed values through which extended data, xrecord
// data, system variables and prompts travel, and the type and result codes they carry.

#include <memory>

#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::Int64[2];
using ads_namep = Adesk::Int64*;
using ads_pointp = ads_real*;

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    Adesk::Int64 rlname[2];
    Adesk::Int32 rlong;
    Adesk::Int64 mnInt64;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Value types of result buffers that are not group codes.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;
constexpr int RTRESBUF = 5023;
constexpr int RTMODELESS = 5027;
constexpr int RTINT64 = 5031;

// Results of the interface's input and evaluation functions.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;
constexpr int RTINPUTTRUNCATED = -5008;

// A zero-filled node of the given type; the caller releases it with acutRelRb.
resbuf* acutNewRb(int type);
// Releases every node of the chain with the texts and binary chunks they own.
int acutRelRb(resbuf* chain);
// A chain built from (type, value) pairs ended by 0 or RTNONE: a text type takes a
// const ACHAR*, a real a double, a point a const ads_real*, an integer an int, a 32-bit
// integer an int, a 64-bit integer a long long, an entity name a const Adesk::Int64*, a
// binary chunk a const ads_binary*; list markers and -3 take nothing. Null for an unknown
// type.
resbuf* acutBuildList(int type, ...);

// Owns a chain and releases it with acutRelRb.
struct ResBufChainRelease {
    void operator()(resbuf* chain) const { acutRelRb(chain); }
};
using ResBufChain = std::unique_ptr<resbuf, ResBufChainRelease>;

// A copy of `source` that the caller releases with acutDelString.
Acad::ErrorStatus acutNewString(const ACHAR* source, ACHAR*& destination);
void acutDelString(ACHAR*& text);
// Releases a text made by acutNewString and its kin and clears the pointer.
void acutDelBuffer(ACHAR*& buffer);
// Replaces `text` with a copy of `source`.
Acad::ErrorStatus acutUpdString(const ACHAR* source, ACHAR*& text);
