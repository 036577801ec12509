/* Keeps one Wine GUI process alive for a test run so that each test process
   starts warm. Writes the file named on its command line once it is ready. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE hPrev, LPSTR lpCmd, int nShow)
{
    MSG msg;
    HWND hWnd = CreateWindowExA(0, "STATIC", "keepalive", WS_POPUP, 0, 0, 1, 1,
                                NULL, NULL, NULL, NULL);
    (void)hInst; (void)hPrev; (void)nShow; (void)hWnd;
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);
    if (lpCmd && *lpCmd) {
        HANDLE hFile = CreateFileA(lpCmd, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (hFile != INVALID_HANDLE_VALUE)
            CloseHandle(hFile);
    }
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
