// Exports that hand a chart's work to its dialogs, popup menu and outputs.
// A size or point argument is required: null gives the failure value 0.
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace {

// WithChart has one failure value, so a launcher that throws returns this as well.
const int kLaunchFailed = -1;        // the sheet launchers' value for an unknown handle
const UINT kViewingStyleCommand = 52999;

// Re-applies the viewing style in effect through the chart's own command.
void ReapplyViewingStyle(RBaseEnt& chart)
{
    // A windowless chart has no window to receive the command and is skipped. The message is sent,
    // not posted, so it has been handled before the launcher returns. Style 2, for example, goes
    // out as command 53001.
    if (chart.m_hWnd)
        ::SendMessageA(chart.m_hWnd, WM_COMMAND,
                       (WPARAM)(kViewingStyleCommand + chart.m_nActiveViewingStyle), 0);
}

// fn(chart, size) for a registered chart and a size; 0 for a null size.
template <class F>
int WithChartAndSize(HWND hObject, const SIZE* lpSize, F&& fn)
{
    // The size is tested inside the callback, after the lookup, so an unknown handle is still
    // reported when the size is null too.
    return WithChart(hObject, 0, [&](RBaseEnt& chart) {
        return lpSize ? fn(chart, *lpSize) : 0;
    });
}

} // namespace

extern "C" int WINAPI OVlaunchcustomize(HWND hObject)
{
    return WithChart(hObject, kLaunchFailed, [](RBaseEnt& chart) { return chart.LaunchCustomize(); });
}

extern "C" int WINAPI OVlaunchcolordialog(HWND hObject)
{
    return WithChart(hObject, kLaunchFailed, [](RBaseEnt& chart) {
        // The dialog runs under WithChart's use guard. A destruction triggered meanwhile waits for
        // this callback to end, so the chart can still be used after the dialog closes.
        int nResult = chart.LaunchColorDialog();
        // Only the result 1 re-applies the style here; the font launcher does so for every nonzero
        // result. Either way the host receives the dialog's own result.
        if (nResult == 1)
            ReapplyViewingStyle(chart);
        return nResult;
    });
}

extern "C" int WINAPI OVlaunchfontdialog(HWND hObject)
{
    return WithChart(hObject, kLaunchFailed, [](RBaseEnt& chart) {
        int nResult = chart.LaunchFontDialog();
        if (nResult != 0)
            ReapplyViewingStyle(chart);
        return nResult;
    });
}

extern "C" int WINAPI OVlaunchexport(HWND hObject)
{
    return WithChart(hObject, 0, [](RBaseEnt& chart) { return chart.LaunchExport(); });
}

extern "C" int WINAPI OVlaunchmaximize(HWND hObject)
{
    return WithChart(hObject, 0, [](RBaseEnt& chart) { return chart.LaunchMaximize(); });
}

extern "C" int WINAPI OVlaunchtextexport(HWND hObject, BOOL bToFile, LPCSTR lpszFileName)
{
    // Captured by value, which copies the pointer and not the text. The name is handed on as
    // given, null included.
    return WithChart(hObject, 0, [=](RBaseEnt& chart) {
        return chart.LaunchTextExport(bToFile, lpszFileName);
    });
}

extern "C" int WINAPI OVlaunchprintdialog(HWND hObject, BOOL bNoSize, LPSIZE lpSize)
{
    // The host passes the flag before the size, while the chart's method takes it last.
    return WithChartAndSize(hObject, lpSize, [=](RBaseEnt& chart, SIZE size) {
        return chart.LaunchPrintDialog(size.cx, size.cy, bNoSize);
    });
}

extern "C" int WINAPI OVlaunchpopupmenu(HWND hObject, LPPOINT lpPoint)
{
    // The null test comes after the lookup, as in WithChartAndSize. The point is passed on without
    // any coordinate conversion.
    return WithChart(hObject, 0, [=](RBaseEnt& chart) {
        return lpPoint ? chart.LaunchPopupMenu(CPoint(*lpPoint)) : 0;
    });
}

extern "C" int WINAPI OVcopymetatoclipboard(HWND hObject, LPSIZE lpSize)
{
    return WithChartAndSize(hObject, lpSize, [](RBaseEnt& chart, SIZE size) {
        return chart.CopyMetaToClipboard(size.cx, size.cy);
    });
}

extern "C" int WINAPI OVcopymetatofile(HWND hObject, LPSIZE lpSize, LPCSTR lpszFileName)
{
    // The size arrives as a copy, so a change the host makes to its own SIZE during the output has
    // no effect.
    return WithChartAndSize(hObject, lpSize, [=](RBaseEnt& chart, SIZE size) {
        return chart.CopyMetaToFile(size.cx, size.cy, lpszFileName);
    });
}

extern "C" int WINAPI OVcopybitmaptoclipboard(HWND hObject, LPSIZE lpSize)
{
    return WithChartAndSize(hObject, lpSize, [](RBaseEnt& chart, SIZE size) {
        return chart.CopyBitmapToClipboard(size.cx, size.cy);
    });
}

extern "C" int WINAPI OVcopybitmaptofile(HWND hObject, LPSIZE lpSize, LPCSTR lpszFileName)
{
    return WithChartAndSize(hObject, lpSize, [=](RBaseEnt& chart, SIZE size) {
        return chart.CopyBitmapToFile(size.cx, size.cy, lpszFileName);
    });
}

extern "C" int WINAPI OVcopyoletoclipboard(HWND hObject, LPSIZE lpSize)
{
    return WithChartAndSize(hObject, lpSize, [](RBaseEnt& chart, SIZE size) {
        return chart.CopyOleToClipboard(size.cx, size.cy);
    });
}
