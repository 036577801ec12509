/*
 * Constructing a catcher installs a vectored exception handler at the head of the chain, which
 * appends printed text to that object through file-level pointers, so only one catcher can collect
 * at a time; the destructor removes the handler before clearing the pointers.
 */
#include "support/debugoutput.h"
#include <windows.h>

namespace {

const DWORD kPrintException = 0x40010006;   // DBG_PRINTEXCEPTION_C
DebugOutputCatcher* g_pCatcher = nullptr;
std::string* g_pText = nullptr;

LONG CALLBACK CatchPrint(EXCEPTION_POINTERS* pInfo)
{
    const EXCEPTION_RECORD* pRecord = pInfo ? pInfo->ExceptionRecord : nullptr;
    if (!pRecord || pRecord->ExceptionCode != kPrintException || !g_pText ||
        pRecord->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    const char* psz = reinterpret_cast<const char*>(pRecord->ExceptionInformation[1]);
    // The reported length includes the terminating null, which strnlen leaves out.
    size_t n = (size_t)pRecord->ExceptionInformation[0];
    if (psz && n)
        g_pText->append(psz, strnlen(psz, n));
    return EXCEPTION_CONTINUE_EXECUTION;   // handled: no debugger needed
}

} // namespace

DebugOutputCatcher::DebugOutputCatcher()
{
    g_pCatcher = this;
    g_pText = &m_sText;
    m_pHandler = AddVectoredExceptionHandler(1, CatchPrint);
}

DebugOutputCatcher::~DebugOutputCatcher()
{
    if (m_pHandler)
        RemoveVectoredExceptionHandler(m_pHandler);
    g_pCatcher = nullptr;
    g_pText = nullptr;
}
