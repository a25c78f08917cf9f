#include "platform/base/system/StructuredException.h"

#include <ucontext.h>

#include <csignal>
#include <iterator>
#include <mutex>

namespace {

// Read from the signal handler: the initial-exec model reaches the variable
// without the lazy allocation that the dynamic TLS model may do on first use.
__attribute__((tls_model("initial-exec"))) thread_local _se_translator_function t_translator =
    nullptr;

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE};
struct sigaction g_previousActions[std::size(kFaultSignals)];

struct FpeCode {
    int signalCode;
    DWORD exceptionCode;
};

constexpr FpeCode kFpeCodes[] = {
    {FPE_INTDIV, EXCEPTION_INT_DIVIDE_BY_ZERO},    {FPE_INTOVF, EXCEPTION_INT_OVERFLOW},
    {FPE_FLTDIV, EXCEPTION_FLT_DIVIDE_BY_ZERO},    {FPE_FLTOVF, EXCEPTION_FLT_OVERFLOW},
    {FPE_FLTUND, EXCEPTION_FLT_UNDERFLOW},         {FPE_FLTRES, EXCEPTION_FLT_INEXACT_RESULT},
    {FPE_FLTINV, EXCEPTION_FLT_INVALID_OPERATION}, {FPE_FLTSUB, EXCEPTION_ARRAY_BOUNDS_EXCEEDED},
};

const struct sigaction& PreviousAction(int signal) {
    std::size_t i = 0;
    while (kFaultSignals[i] != signal) ++i;
    return g_previousActions[i];
}

DWORD ExceptionCodeOf(int signal, int signalCode) {
    if (signal != SIGFPE) return EXCEPTION_ACCESS_VIOLATION;
    for (const auto& entry : kFpeCodes)
        if (entry.signalCode == signalCode) return entry.exceptionCode;
    return EXCEPTION_FLT_INVALID_OPERATION;
}

PVOID InstructionPointer(const ucontext_t& context) {
#if defined(__x86_64__)
    return reinterpret_cast<PVOID>(context.uc_mcontext.gregs[REG_RIP]);
#elif defined(__i386__)
    return reinterpret_cast<PVOID>(context.uc_mcontext.gregs[REG_EIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<PVOID>(context.uc_mcontext.pc);
#else
#error "instruction pointer of a signal context unknown for this architecture"
#endif
}

ULONG_PTR AccessKind([[maybe_unused]] const ucontext_t& context) {
#if defined(__x86_64__)
    constexpr greg_t kPageFaultWrite = 0x2;
    return (context.uc_mcontext.gregs[REG_ERR] & kPageFaultWrite) != 0 ? EXCEPTION_WRITE_FAULT
                                                                       : EXCEPTION_READ_FAULT;
#else
    return EXCEPTION_READ_FAULT;
#endif
}

// A signal sent by a process (kill, raise) rather than raised by a fault.
bool WasSent(const siginfo_t& info) { return info.si_code <= 0; }

// Gives the signal the course it would have taken without us.
void ChainToPrevious(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = PreviousAction(signal);
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    if (previous.sa_handler == SIG_IGN && WasSent(*info)) return;
    // A fault repeats when the handler returns, a sent signal is raised again;
    // either way the restored disposition decides.
    sigaction(signal, &previous, nullptr);
    if (WasSent(*info)) raise(signal);
}

void UnblockSignal(int signal) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void OnFaultSignal(int signal, siginfo_t* info, void* context) {
    const _se_translator_function translator = t_translator;
    if (translator == nullptr || WasSent(*info)) {
        ChainToPrevious(signal, info, context);
        return;
    }
    const auto& machine = *static_cast<const ucontext_t*>(context);
    EXCEPTION_RECORD record;
    record.ExceptionCode = ExceptionCodeOf(signal, info->si_code);
    record.ExceptionAddress = InstructionPointer(machine);
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) {
        record.NumberParameters = 2;
        record.ExceptionInformation[0] = AccessKind(machine);
        record.ExceptionInformation[1] = reinterpret_cast<ULONG_PTR>(info->si_addr);
    }
    EXCEPTION_POINTERS pointers{&record, context};
    // The translator leaves by a throw, not by a return, so the kernel would
    // never unblock the signal for us.
    UnblockSignal(signal);
    translator(record.ExceptionCode, &pointers);
    ChainToPrevious(signal, info, context);
}

void InstallFaultHandlers() {
    struct sigaction action {};
    action.sa_sigaction = OnFaultSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFaultSignals); ++i) {
        // Kept before ours goes in, so a fault on another thread never finds it unset.
        sigaction(kFaultSignals[i], nullptr, &g_previousActions[i]);
        sigaction(kFaultSignals[i], &action, nullptr);
    }
}

}  // namespace

_se_translator_function _set_se_translator(_se_translator_function translator) {
    static std::once_flag installed;
    std::call_once(installed, InstallFaultHandlers);
    const _se_translator_function previous = t_translator;
    t_translator = translator;
    return previous;
}
