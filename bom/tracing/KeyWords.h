/*
 * Declares the shared words as static members of three structs that serve only as scopes, with the
 * texts defined once in KeyWords.cpp. A new word needs both a declaration here and a definition
 * there; without the definition, code that uses it compiles but does not link. Changing a text
 * touches only the source file.
 */
#pragma once
// The vocabulary of the specification module: tags of its rule and instruction files and
// device-type tags, and the names of device parameters. Readers, the device records and the
// plug-in spell them only through these constants.

#include "platform/base/strings/CString.h"

namespace tracing {

// The structs hold no data per object, so the words are used through the scope, as in
// TracingKeyWords::s_Device. CString is a class type, so a static member that is not inline cannot
// get its text here.
struct TracingKeyWords {
    static const CString s_Tracing;
    static const CString s_System;
    static const CString s_Pipe;
    static const CString s_Add;
    // DevicesKeyWords has a member of this name with another text, so keep the scope in mind when
    // moving code between the two.
    static const CString s_Gost;
    static const CString s_Device;
    static const CString s_Devices;
    static const CString s_Import;
    static const CString s_Name;
    // Like s_Branch and s_Line, an element of a system that groups its devices by type.
    static const CString s_Tee;
    static const CString s_Field;
    static const CString s_Op;
    static const CString s_Type;
    static const CString s_Catalog;
    static const CString s_Branch;
    static const CString s_Line;
    static const CString s_Val;
    static const CString s_Param;
    // Attribute name, not an element: CCalcParamHolder reads it from each "param".
    static const CString s_Instruction;
    static const CString s_Generul;  // the fallback device kind and standard document
    static const CString s_Trans;
    static const CString s_Or;
    static const CString s_Ignore;
    // Matching by exact text makes case matter: "True" is a different word.
    static const CString s_True;
    static const CString s_False;
    static const CString s_NonStandard;
    static const CString s_Assembly;
};

// The tags of the assortment and filter rule files.
struct RuleFileKeyWords {
    static const CString s_Cross;
    static const CString s_Local;
    static const CString s_Check;
    // Root and child differ by one letter from s_Rule, so a mix-up still compiles and simply finds
    // nothing.
    static const CString s_Rules;
    static const CString s_Rule;
    static const CString s_Filter;
    static const CString s_Condition;
    static const CString s_Doc;
};

// These are names of parameters, not tags, and most are Cyrillic words with a Latin identifier;
// the definition shows the text that has to match.
struct DevicesKeyWords {
    static const CString s_Gost;
    static const CString s_D;
    static const CString s_Di;
    static const CString s_Thikness;
    static const CString s_Thikness1;
    static const CString s_L;
    static const CString s_LR;
    static const CString s_DN;
    static const CString s_M;
    static const CString s_Mi;
    static const CString s_LessD;
    static const CString s_RTurn;
    static const CString s_Angule;
    static const CString s_BaseSide;
    static const CString s_ConnectSide;
    static const CString s_DBase;
    static const CString s_DConnect;
    static const CString s_LRect;
    static const CString s_WRect;
    static const CString s_IsolationThikness;
    static const CString s_Marking;
    // Shares its name with TracingKeyWords::s_Type but not its text.
    static const CString s_Type;
    static const CString s_CompressionKoef;
    static const CString s_Shoulder;
    static const CString s_Start;
    static const CString s_End;
    static const CString s_Porpouse;
    static const CString s_Drenaz;
    static const CString s_Case;
    static const CString s_Mortar;
    static const CString s_Centers;
    static const CString s_AxisDisplacement;
    static const CString s_LName;
    static const CString s_DN1;
    static const CString s_Height;
    static const CString s_HeightS;
    static const CString s_HeightBalast;
    static const CString s_Force;
};

}  // namespace tracing
