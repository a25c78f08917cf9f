#pragma once
// Keys that show a text for their number and write, for older START versions, a text or a
// fixed value instead of it.

#include <map>
#include <string>

#include "converters/start/StartTag.h"

namespace start {

// A key with a table from the number's text to a display text.
class CValueTableTag : public CStartTag {
public:
    using ValueTable = std::map<std::wstring, std::wstring>;

    // The table outlives the key: each class of key has one, made once.
    CValueTableTag(const std::wstring& propName, const std::wstring& description,
                   const ValueTable& table);
    ~CValueTableTag() override;

    // The table's text for the stored number, else "не удалось определить".
    const std::wstring& GetPropValue() const override;

protected:
    // The display text before `threshold`, the number from it on.
    std::wstring TextBefore(const CStartVersion& target, const CStartVersion& threshold) const;

private:
    const ValueTable* m_table;
};

class CNormDocTag : public CValueTableTag {
public:
    CNormDocTag(const std::wstring& propName, const std::wstring& description);
    ~CNormDocTag() override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

class CEnvirTag : public CValueTableTag {
public:
    CEnvirTag(const std::wstring& propName, const std::wstring& description);
    ~CEnvirTag() override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

class CFlagNormaTag : public CValueTableTag {
public:
    CFlagNormaTag(const std::wstring& propName, const std::wstring& description);
    ~CFlagNormaTag() override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

// Soil names: the name before START 4.67, the number from it on.
class CNameTag : public CValueTableTag {
public:
    CNameTag(const std::wstring& propName, const std::wstring& description);
    ~CNameTag() override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

class CNormSpringTag : public CStartTag {
public:
    using CStartTag::CStartTag;
    ~CNormSpringTag() override;
    const std::wstring& GetPropValue() const override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

class CSpringStateTag : public CStartTag {
public:
    using CStartTag::CStartTag;
    ~CSpringStateTag() override;
    const std::wstring& GetPropValue() const override;

protected:
    const std::wstring* OwnValue(const CStartVersion& target, std::wstring& scratch) const override;
};

}  // namespace start
