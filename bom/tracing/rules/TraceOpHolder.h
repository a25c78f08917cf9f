#pragma once
// The reader of the tracing operation rules: by pipe system and part kind, the assortment of
// devices allowed there.

#include <map>
#include <vector>

#include "bom/tracing/rules/Assortment.h"

class CMarkup;

using AssortmentsByPart = std::map<Assortment::PartType, std::vector<Assortment>>;
using AssortmentsByPipe = std::map<CString, AssortmentsByPart>;

class CTraceOpHolder {
public:
    // The holder fills the caller's map, which must outlive it.
    explicit CTraceOpHolder(AssortmentsByPipe& result) : m_result(result) {}

    // Adds or replaces the pipe systems of the file; false, with nothing changed, for a file
    // that cannot be read or whose root is not "tracing".
    bool Load(const CString& path);

private:
    bool LoadDevice(CMarkup& document, std::vector<Assortment>& devices);
    AssortmentField::Operator GetOperation(const CString& text);
    AssortmentField::Type GetType(const CString& text);

    AssortmentsByPipe& m_result;
};
