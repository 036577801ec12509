// Catches what this process sends to the debugger output (OutputDebugStringA
// raises a continuable exception that a vectored handler sees first).
#pragma once
#include <string>

class DebugOutputCatcher {
public:
    DebugOutputCatcher();
    ~DebugOutputCatcher();
    DebugOutputCatcher(const DebugOutputCatcher&) = delete;
    DebugOutputCatcher& operator=(const DebugOutputCatcher&) = delete;

    // Every text caught since construction or the last Clear, in order.
    const std::string& Text() const { return m_sText; }
    void Clear() { m_sText.clear(); }

private:
    void* m_pHandler = nullptr;
    std::string m_sText;
};
