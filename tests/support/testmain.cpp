// The test binaries' entry. GoogleTest starts a watcher thread for its
// thread-local state (SCOPED_TRACE, failures); under Wine a process that
// still has a second thread when it exits now and then dies of a signal after
// its tests passed. Ending the other threads first makes the exit clean.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>
#include <cstdio>

namespace {

void EndOtherThreads()
{
    HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (hSnap == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 te;
    te.dwSize = sizeof te;
    const DWORD dwProcess = GetCurrentProcessId();
    const DWORD dwSelf = GetCurrentThreadId();
    for (BOOL bMore = Thread32First(hSnap, &te); bMore; bMore = Thread32Next(hSnap, &te)) {
        if (te.th32OwnerProcessID != dwProcess || te.th32ThreadID == dwSelf)
            continue;
        HANDLE hThread = OpenThread(THREAD_TERMINATE | SYNCHRONIZE, FALSE, te.th32ThreadID);
        if (!hThread)
            continue;
        TerminateThread(hThread, 0);
        WaitForSingleObject(hThread, 1000);
        CloseHandle(hThread);
    }
    CloseHandle(hSnap);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int nResult = RUN_ALL_TESTS();
    fflush(stdout);
    fflush(stderr);
    EndOtherThreads();
    return nResult;
}
