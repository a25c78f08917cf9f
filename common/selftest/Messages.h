#pragma once
// Test messages: a success, a warning or an error, each with a name and a text. A message
// reaches a collector only through AddTo, which picks the collector's list by its kind.

#include <memory>

#include "platform/base/strings/CString.h"

namespace kest {

class CMessageCollector;

class CMessage {
public:
    virtual ~CMessage() = default;
    virtual void AddTo(std::shared_ptr<CMessageCollector> collector) const = 0;
    virtual const CString& GetName() const = 0;
    virtual const CString& GetText() const = 0;
};

class CErrorMessage : public CMessage {
public:
    void AddTo(std::shared_ptr<CMessageCollector> collector) const override;
};

class CWarningMessage : public CMessage {
public:
    void AddTo(std::shared_ptr<CMessageCollector> collector) const override;
};

class CSuccessMessage : public CMessage {
public:
    void AddTo(std::shared_ptr<CMessageCollector> collector) const override;
};

// The name and the text, fixed at construction, over one of the three kinds.
template <class Kind>
class TCommonMessage : public Kind {
public:
    TCommonMessage(const CString& name, const CString& text) : m_name(name), m_text(text) {}
    const CString& GetName() const override { return m_name; }
    const CString& GetText() const override { return m_text; }

private:
    CString m_name;
    CString m_text;
};

class CCommonErrorMessage : public TCommonMessage<CErrorMessage> {
public:
    using TCommonMessage::TCommonMessage;
};

class CCommonWarningMessage : public TCommonMessage<CWarningMessage> {
public:
    using TCommonMessage::TCommonMessage;
};

class CCommonSuccessMessage : public TCommonMessage<CSuccessMessage> {
public:
    using TCommonMessage::TCommonMessage;
};

}  // namespace kest
