/*
 * Prints one chart page as a print job of its own. A request passes the size check, marks the
 * chart as printing, then takes the host's device context or opens one for the default printer.
 * The chart's image is rebuilt at the pixel size of the page rectangle and played into it as a
 * metafile. A host context is restored but not deleted, while one opened here is deleted on
 * return.
 */
#include "output/printhost.h"
#include "output/printabort.h"
#include "output/printdevice.h"
#include "output/printpage.h"
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "ovgraphs.h"

namespace {

const float kLowestAspect = 0.333f;
const float kHighestAspect = 10.0f;

// Both sides 0 ask for a whole page; otherwise 50005 for a zero height and
// 50006 for a ratio outside 0.333 .. 10 (a zero width among them).
BOOL SizeAccepted(int nWidth, int nHeight)
{
    if (nWidth == 0 && nHeight == 0)
        return TRUE;
    if (nHeight == 0) {
        DebugOutput(OVDBG_EXPORTDIMENSION);
        return FALSE;
    }
    const float fRatio = (float)nWidth / (float)nHeight;
    // A 1000 by 4000 request gives 0.25 and is refused, while 2000 by 1000 gives 2.0 and passes.
    if (!(fRatio >= kLowestAspect && fRatio <= kHighestAspect)) {
        DebugOutput(OVDBG_EXPORTASPECT);
        return FALSE;
    }
    return TRUE;
}

// The default printer's context with its settings; both released with the object.
class DefaultPrinter {
public:
    explicit DefaultPrinter(int nOrientation)
    {
        const CString strEntry = OvDefaultPrinterEntry();
        CString strDevice, strDriver, strPort;
        // An entry without a comma, such as the empty one when no default is set, ends here with a
        // null context. Past this test a comma is known to exist, so the next two lookups cannot
        // fail.
        if (!OvGetEntryField(strEntry, 0, strDevice) || !OvPrinterUsable(strDevice))
            return;
        OvGetEntryField(strEntry, 1, strDriver);
        OvGetEntryField(strEntry, 2, strPort);
        if (!m_Settings.Load(strDevice, NULL, nOrientation))
            return;
        m_hDC = ::CreateDCA(strDriver, strDevice, strPort, m_Settings.Get());
    }
    ~DefaultPrinter()
    {
        // This body runs before m_Settings is destroyed, so the settings block outlasts the
        // context created from it.
        if (m_hDC)
            ::DeleteDC(m_hDC);
    }
    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;
    HDC Get() const { return m_hDC; }

private:
    COvPrinterSettings m_Settings;
    HDC m_hDC{};
};

void PrintPage(HWND hObject, HDC hDC, const COvPageSize& size)
{
    ::StartPage(hDC);
    // The host's context is given back with its mapping, viewport and clipping.
    const int nSaved = ::SaveDC(hDC);
    ::SetMapMode(hDC, MM_ANISOTROPIC);
    const RECT rc = OvPageImageRect(size, ::GetDeviceCaps(hDC, HORZRES), ::GetDeviceCaps(hDC, VERTRES),
                                    ::GetDeviceCaps(hDC, LOGPIXELSX), ::GetDeviceCaps(hDC, LOGPIXELSY));
    ::IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    // The image is reset to this size before OVgetmeta fetches it; otherwise the page could get
    // one built for other dimensions.
    OVresetimage(hObject, nWidth, nHeight);
    OvPlayOnPage(hDC, OVgetmeta(hObject), rc);
    ::RestoreDC(hDC, nSaved);
    ::EndPage(hDC);
    ::EndDoc(hDC);
    OVresetimage(hObject, nWidth, nHeight);
}

int PrintOn(const RBaseEnt& chart, HWND hObject, HDC hDC, const COvPageSize& size)
{
    const CString& strTitle = chart.m_szMainTitle.IsEmpty() ? chart.m_szSubTitle : chart.m_szMainTitle;
    DOCINFOA doc = {sizeof doc, strTitle, NULL, NULL, 0};
    if (::StartDocA(hDC, &doc) <= 0)
        return 0;
    PrintPage(hObject, hDC, size);
    return 1;
}

} // namespace

int OvPrintGraph(RBaseEnt& chart, HWND hObject, HDC hHostDC, int nWidth, int nHeight, int nOrientation)
{
    if (!SizeAccepted(nWidth, nHeight))
        return 0;
    // Placed after the size check, so a refused request never marks the chart; every later return
    // removes the mark.
    COvPrintingScope printing(&chart);
    const COvPageSize size{(float)nWidth, (float)nHeight, nWidth == 0 && nHeight == 0};
    if (hHostDC)
        return PrintOn(chart, hObject, hHostDC, size);
    DefaultPrinter printer(nOrientation);
    if (!printer.Get())
        return 0;
    return PrintOn(chart, hObject, printer.Get(), size);
}
