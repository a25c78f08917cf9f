#pragma once
// The error types shared by every library of the suite, the guard that turns
// hardware faults and invalid run-time arguments into typed exceptions, and
// the handler interface through which user-interface code shows any error.

#include <exception>
#include <new>
#include <string>

#include "platform/base/system/InvalidParameter.h"
#include "platform/base/system/StructuredException.h"

class _com_error;
class CException;
class CMemoryException;

namespace Mishap {

// An error that carries a user-readable message.
class CErrorI {
public:
    virtual const wchar_t* GetMessageW() const = 0;
    virtual ~CErrorI() = default;
};

// The runtime error the libraries throw by value and derive their own from.
class CRuntimeError : public CErrorI {
public:
    // A null text gives an empty message.
    explicit CRuntimeError(const wchar_t* message);
    CRuntimeError(const CRuntimeError& other);
    CRuntimeError(CRuntimeError&& other) noexcept;
    CRuntimeError& operator=(const CRuntimeError& other);
    CRuntimeError& operator=(CRuntimeError&& other) noexcept;
    ~CRuntimeError() override;

    void SetMessage(const wchar_t* message);
    const wchar_t* GetMessageW() const override;

private:
    std::wstring m_message;
};

// A structured exception of the operating system. Deliberately not a CErrorI:
// a handler for ordinary errors must not swallow a hardware fault.
class CHardwareException {
public:
    // The message tells the code in hexadecimal.
    explicit CHardwareException(unsigned int code);
    CHardwareException(const CHardwareException& other);
    CHardwareException& operator=(const CHardwareException& other);
    virtual ~CHardwareException();

    unsigned int _exception_code() const;
    virtual const wchar_t* GetMessageW() const;

protected:
    // A null message leaves the message empty.
    CHardwareException(unsigned int code, const wchar_t* message);

private:
    unsigned int m_code;
    std::wstring m_message;
};

class CAccessViolation : public CHardwareException {
public:
    // `pointers` may be null; the message then names no address.
    explicit CAccessViolation(EXCEPTION_POINTERS* pointers);
    CAccessViolation(const CAccessViolation& other);
    CAccessViolation(CAccessViolation&& other);
    CAccessViolation& operator=(const CAccessViolation& other);
    CAccessViolation& operator=(CAccessViolation&& other);

private:
    static std::wstring FormatErrorMessage(EXCEPTION_POINTERS* pointers);
};

// An invalid argument reported by a run-time function.
class CInvalidCRuntimeParameter : public CHardwareException {
public:
    // The four values the run-time hands to its invalid-parameter handler;
    // each text may be null.
    CInvalidCRuntimeParameter(const wchar_t* expression, const wchar_t* function,
                              const wchar_t* file, unsigned int line);
    CInvalidCRuntimeParameter(const CInvalidCRuntimeParameter& other);
    CInvalidCRuntimeParameter(CInvalidCRuntimeParameter&& other);
    CInvalidCRuntimeParameter& operator=(const CInvalidCRuntimeParameter& other);
    CInvalidCRuntimeParameter& operator=(CInvalidCRuntimeParameter&& other);

private:
    static std::wstring FormatErrorMessage(const wchar_t* expression, const wchar_t* function,
                                           const wchar_t* file, unsigned int line);
};

// While it lives, hardware faults on the calling thread and invalid run-time
// arguments anywhere in the process arrive as the exceptions above. Guards
// nest in stack order and must end on the thread that made them.
class CAllowHardwareExceptions {
public:
    CAllowHardwareExceptions();
    ~CAllowHardwareExceptions();
    // A copy would put back on destruction what it never replaced.
    CAllowHardwareExceptions(const CAllowHardwareExceptions&) = delete;
    // Takes over the other guard's kept values; installs nothing.
    CAllowHardwareExceptions& operator=(const CAllowHardwareExceptions& other);

private:
    _se_translator_function m_previousTranslator;
    _invalid_parameter_handler m_previousInvalidParameterHandler;
};

// How user-interface code reports an error it caught without knowing how it
// is shown.
class CErrorHandlerI {
public:
    // An error the caller knows nothing about.
    virtual void Handle() = 0;
    virtual void Handle(CHardwareException& error) = 0;
    virtual void Handle(_com_error& error) = 0;
    virtual void Handle(std::bad_alloc& error) = 0;
    virtual void Handle(std::exception& error) = 0;
    // MFC exceptions stay the caller's to delete.
    virtual void Handle(CException* error) = 0;
    virtual void Handle(CMemoryException* error) = 0;
    virtual void Handle(CErrorI& error) = 0;
    virtual ~CErrorHandlerI() = default;
};

// Shows every error in an OK message box.
class CStandardErrorHandler : public CErrorHandlerI {
public:
    CStandardErrorHandler();
    CStandardErrorHandler(const CStandardErrorHandler& other);
    CStandardErrorHandler(CStandardErrorHandler&& other) noexcept;
    CStandardErrorHandler& operator=(const CStandardErrorHandler& other);
    CStandardErrorHandler& operator=(CStandardErrorHandler&& other) noexcept;
    ~CStandardErrorHandler() override;

    void Handle() override;
    void Handle(CHardwareException& error) override;
    void Handle(_com_error& error) override;
    void Handle(std::bad_alloc& error) override;
    void Handle(std::exception& error) override;
    void Handle(CException* error) override;
    void Handle(CMemoryException* error) override;
    void Handle(CErrorI& error) override;
};

}  // namespace Mishap
