// Command targets: message-map lookup along the base chain, command routing
// and the wait cursor.
#include "classlib/window.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// Maps chain through their classes' bases; no hierarchy is this deep.
const int kMaxMapDepth = 64;

// The most derived map is searched first, so its entry wins over a base class's entry for the same
// message. An entry with a null pfn ends each list.
const OvMsgMapEntry* FindEntry(const OvMsgMap* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    for (int nDepth = 0; pMap && nDepth < kMaxMapDepth; nDepth++) {
        for (const OvMsgMapEntry* p = pMap->pEntries; p && p->pfn; p++) {
            if (p->nMessage == nMessage && p->nCode == nCode && p->nID == nID)
                return p;
        }
        pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr;
    }
    return nullptr;
}

struct WaitCursorState {
    int nCount = 0;
    HCURSOR hcurPrev = NULL;
};
// Kept per thread, so nested waits on one thread do not disturb another's count or saved cursor.
thread_local WaitCursorState t_wait;

} // namespace

const OvMsgMapEntry* OvFindMessageEntry(const OvMsgMap* pMap, UINT nMessage)
{
    // Commands need their code and ID to match, which only OvFindCommandEntry compares.
    if (nMessage == WM_COMMAND)
        return nullptr;
    return FindEntry(pMap, nMessage, 0, 0);
}

const OvMsgMapEntry* OvFindCommandEntry(const OvMsgMap* pMap, UINT nID, UINT nCode)
{
    return FindEntry(pMap, WM_COMMAND, nCode, nID);
}

const OvMsgMap* CCmdTarget::GetThisMessageMap()
{
    // Holds just the terminator and has no base map, so lookups along the chain end here.
    static const OvMsgMapEntry s_entries[] = {{0, 0, 0, nullptr}};
    static const OvMsgMap s_map = {nullptr, &s_entries[0]};
    return &s_map;
}

const OvMsgMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*)
{
    // The cast keeps the low 16 bits, so a code of -1 is looked up as 65535.
    const OvMsgMapEntry* pEntry = OvFindCommandEntry(GetMessageMap(), nID, (UINT)(WORD)nCode);
    if (!pEntry)
        return FALSE;
    pEntry->pfn(this, 0, 0);
    return TRUE;
}

void CCmdTarget::BeginWaitCursor()
{
    HCURSOR hcurWait = ::LoadCursorA(NULL, (LPCSTR)IDC_WAIT);
    HCURSOR hcurPrev = ::SetCursor(hcurWait);
    // Only the outermost call saves the cursor; a nested one would save the hourglass itself.
    if (t_wait.nCount++ == 0)
        t_wait.hcurPrev = hcurPrev;
}

void CCmdTarget::EndWaitCursor()
{
    // An unmatched call is ignored, which keeps the count from going negative.
    if (t_wait.nCount <= 0)
        return;
    if (--t_wait.nCount == 0)
        ::SetCursor(t_wait.hcurPrev);
}

void CCmdTarget::RestoreWaitCursor()
{
    // Shows the hourglass again after other code changed the cursor, leaving the count and saved
    // cursor alone.
    if (t_wait.nCount > 0)
        ::SetCursor(::LoadCursorA(NULL, (LPCSTR)IDC_WAIT));
}
