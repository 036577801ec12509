// The library's application object: start-up prepares what all charts of the
// process share, shut-down deletes the charts the host left and undoes it.
#pragma once
#include "classlib/app.h"

class CChartApp : public CWinApp {
public:
    explicit CChartApp(LPCSTR lpszAppName) : CWinApp(lpszAppName) {}
    ~CChartApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
};

extern CChartApp theApp;
