// The fake help window and the parsing of the request block WinHelp sends.
#include "support/winhelpcatcher.h"

#include <cstring>

namespace {

const char kHelpClass[] = "MS_WINHELP";
const size_t kMaxRequests = 10000;

// The block behind COPYDATASTRUCT::lpData.
#pragma pack(push, 1)
struct HelpBlock {
    WORD wSize;
    WORD wCommand;
    LONG lData;
    LONG lReserved;
    // Both offsets count from the start of the block; 0 means the part is absent, and others must
    // lie past these 16 header bytes.
    WORD wOfsFile;
    WORD wOfsData;
};
#pragma pack(pop)

void RegisterHelpClass(WNDPROC pfn)
{
    WNDCLASSA wc = {};
    // The class outlives a catcher, so a later one in the process reuses it; each window finds its
    // own object through its user data.
    if (GetClassInfoA(GetModuleHandleA(NULL), kHelpClass, &wc))
        return;
    wc.lpfnWndProc = pfn;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = kHelpClass;
    RegisterClassA(&wc);
}

} // namespace

WinHelpCatcher::WinHelpCatcher()
{
    RegisterHelpClass(WndProc);
    m_hWnd = CreateWindowExA(0, kHelpClass, "", WS_POPUP, 0, 0, 1, 1, NULL, NULL,
                             GetModuleHandleA(NULL), this);
}

WinHelpCatcher::~WinHelpCatcher()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

// Copies everything it keeps, since the sender's block is valid only while the message is handled.
void WinHelpCatcher::Take(HWND hCaller, const COPYDATASTRUCT *pcds)
{
    const BYTE *p = pcds ? static_cast<const BYTE *>(pcds->lpData) : nullptr;
    size_t cb = pcds ? pcds->cbData : 0;
    HelpBlock hb;
    if (!p || cb < sizeof hb) {
        ++m_nMalformed;
        return;
    }
    memcpy(&hb, p, sizeof hb);
    // The block's own size may be below the bytes received but not above. With a size of 30 and a
    // file offset of 16, the name has at most 14 bytes.
    if (hb.wSize > cb || hb.wOfsFile > hb.wSize || hb.wOfsData > hb.wSize ||
        (hb.wOfsFile && hb.wOfsFile < sizeof hb) || (hb.wOfsData && hb.wOfsData < sizeof hb)) {
        ++m_nMalformed;
        return;
    }
    HelpRequest r;
    r.hCaller = hCaller;
    r.uCommand = hb.wCommand;
    r.dwData = DWORD(hb.lData);
    if (hb.wOfsFile) {
        const char *psz = reinterpret_cast<const char *>(p + hb.wOfsFile);
        // The name may lack a terminator, so the search for it stops at the end of the block.
        r.file.assign(psz, strnlen(psz, hb.wSize - hb.wOfsFile));
    }
    if (hb.wOfsData)
        r.extra.assign(p + hb.wOfsData, p + hb.wSize);
    // Beyond the limit requests are dropped and not counted as malformed.
    if (m_requests.size() < kMaxRequests)
        m_requests.push_back(r);
}

LRESULT CALLBACK WinHelpCatcher::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Ties the window to its catcher; messages that come earlier find a null pointer and take the
    // default path.
    if (uMsg == WM_NCCREATE) {
        CREATESTRUCTA *pcs = reinterpret_cast<CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)pcs->lpCreateParams);
    }
    WinHelpCatcher *pThis =
        reinterpret_cast<WinHelpCatcher *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (uMsg == WM_COPYDATA && pThis) {
        // An exception, such as one from a failed allocation, must not leave a window procedure;
        // the sender still gets TRUE.
        try {
            pThis->Take((HWND)wParam, reinterpret_cast<const COPYDATASTRUCT *>(lParam));
        } catch (...) {
        }
        return TRUE;
    }
    if (uMsg == WM_NCDESTROY)
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
