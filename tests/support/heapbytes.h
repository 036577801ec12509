// Bytes held in busy blocks of every heap of the process: the measure of the
// create/destroy cycles (the C runtime and the class library allocate there).
#pragma once
#include <windows.h>
#include <vector>

inline long long BusyHeapBytes()
{
    std::vector<HANDLE> heaps(64);
    DWORD n = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    if (n > heaps.size()) {
        heaps.resize(n);
        n = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
    }
    long long total = 0;
    for (DWORD i = 0; i < n && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}
