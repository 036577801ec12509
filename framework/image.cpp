// The layered chart image: opening, closing and discarding an image rebuild,
// and the recorder each layer's drawing goes to.
#include <climits>
#include <memory>
#include "framework/rbaseent.h"
#include "framework/imagelayers.h"
#include "framework/outputsize.h"
#include "classlib/gdi.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"

namespace {

const int kDefaultOutputSide = 5000;

void DeleteMetaFileHandle(HMETAFILE& hMetaFile)
{
    if (hMetaFile)
        ::DeleteMetaFile(hMetaFile);
    hMetaFile = NULL;
}

template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}

CMetaFileDC* NewRecorder()
{
    std::unique_ptr<CMetaFileDC> pRecorder(OvAllocGuard([] { return new CMetaFileDC; }));
    if (!pRecorder->Create())
        AfxThrowResourceException();
    return pRecorder.release();
}

// A memory context that maps the image extents onto the output size, so
// that text extents measured on it are image units in the output's proportions.
CDC* NewMeasuringContext(int nImageWidth, int nImageHeight, int nWidth, int nHeight)
{
    std::unique_ptr<CDC> pDC(OvAllocGuard([] { return new CDC; }));
    if (!pDC->CreateCompatibleDC(NULL))
        AfxThrowResourceException();
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(nImageWidth, nImageHeight);
    pDC->SetViewportExt(nWidth, nHeight);
    return pDC.release();
}

// Right and bottom of a window's client rectangle; 0 x 0 when it has none.
void ClientSize(HWND hWnd, int& nWidth, int& nHeight)
{
    RECT rc = {};
    if (!::GetClientRect(hWnd, &rc))
        rc = RECT{};
    nWidth = rc.right;
    nHeight = rc.bottom;
}

// A missing side takes both from the host window, else the chart window,
// else the last size; what is still missing gives the default size.
void ChooseOutputSize(const RBaseEnt& chart, int& nWidth, int& nHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        if (chart.m_hWndHost)
            ClientSize(chart.m_hWndHost, nWidth, nHeight);
        else if (chart.m_hWnd)
            ClientSize(chart.m_hWnd, nWidth, nHeight);
        else {
            nWidth = chart.m_nOutputWidth;
            nHeight = chart.m_nOutputHeight;
        }
    }
    OvSettleOutputSize(nWidth, nHeight, kDefaultOutputSide, kDefaultOutputSide);
}

// lParam: how many records are still to be copied.
int CALLBACK CopyRecord(HDC hDC, HANDLETABLE* pTable, METARECORD* pRecord, int nObjects, LPARAM lParam)
{
    int& nLeft = *reinterpret_cast<int*>(lParam);
    if (nLeft <= 0)
        return 0;
    --nLeft;
    return ::PlayMetaFileRecord(hDC, pTable, pRecord, nObjects);
}

// A metafile's first nMax records, copied into the composite one by one.
// (Playing a whole metafile into a recorder leaves a recorded clip region
// behind on some platforms, which would hide every later layer.)
void CopyRecords(CDC& composite, HMETAFILE hMetaFile, int nMax)
{
    ::EnumMetaFile(composite.m_hDC, hMetaFile, &CopyRecord, reinterpret_cast<LPARAM>(&nMax));
}

void SelectStockObjects(CDC& dc)
{
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(SYSTEM_FONT);
}

// The composite recorder starts with the image extents: two records, which
// the screen image keeps ahead of its layers.
const int kExtentRecords = 2;

CMetaFileDC* NewCompositeRecorder(int nImageWidth, int nImageHeight)
{
    std::unique_ptr<CMetaFileDC> pRecorder(NewRecorder());
    pRecorder->SetWindowOrg(0, 0);
    pRecorder->SetWindowExt(nImageWidth, nImageHeight);
    return pRecorder.release();
}

// A metafile deleted when it goes out of scope.
struct OwnedMetaFile {
    HMETAFILE h = NULL;
    ~OwnedMetaFile() { DeleteMetaFileHandle(h); }
};

// The slow road to the same image: the frame's extents and every layer
// record played into a new recorder.
HMETAFILE CopyLayerRecords(HMETAFILE hFrame, const HMETAFILE* ahLayers, int nLayers)
{
    std::unique_ptr<CMetaFileDC> pRecorder(NewRecorder());
    CopyRecords(*pRecorder, hFrame, kExtentRecords);
    for (int i = 0; i < nLayers; ++i)
        CopyRecords(*pRecorder, ahLayers[i], INT_MAX);
    SelectStockObjects(*pRecorder);
    return pRecorder->Close();
}

// The screen image: the composite recorder's extents, the layers over them
// in play order, the stock objects selected last. The layers' bits are set
// into the composite's; only layers the join cannot renumber are copied
// record by record.
HMETAFILE ComposeScreenImage(RBaseEnt& chart)
{
    HMETAFILE ahLayers[OVLAYER_COUNT] = {};
    int nLayers = 0;
    for (OvLayerIndex nLayer : g_aLayerPlayOrder) {
        if (HMETAFILE hLayer = chart.*g_aImageLayers[nLayer].phMetaFile)
            ahLayers[nLayers++] = hLayer;
    }
    SelectStockObjects(*chart.m_pImageDC);
    OwnedMetaFile frame;
    frame.h = chart.m_pImageDC->Close();
    if (!frame.h)
        return NULL;
    if (HMETAFILE hJoined = OvJoinMetafiles(frame.h, kExtentRecords, ahLayers, nLayers))
        return hJoined;
    return CopyLayerRecords(frame.h, ahLayers, nLayers);
}

} // namespace

void RBaseEnt::BeginImage(int& nAction, int& nWidth, int& nHeight)
{
    m_bExportRendering = FALSE;
    if (nAction == OVRI_EXPORT) {
        m_bExportRendering = TRUE;
        nAction = OVRI_TOTAL;
    } else {
        m_bBitmapDirty = TRUE;
    }

    ChooseOutputSize(*this, nWidth, nHeight);
    m_nOutputWidth = nWidth;
    m_nOutputHeight = nHeight;
    OvEnlargeSmallSize(nWidth, nHeight);
    m_fAspect = (float)nWidth / (float)nHeight;

    DeleteMetaFileHandle(m_bExportRendering ? m_hExportImage : m_hImage);
    for (const OvImageLayer& layer : g_aImageLayers) {
        if (layer.pfnRebuiltBy(nAction))
            DeleteMetaFileHandle(this->*layer.phMetaFile);
    }
    DeleteImageRecorders();

    m_pImageDC = NewCompositeRecorder(m_nImageWidth, m_nImageHeight);
    m_pMeasureDC = NewMeasuringContext(m_nImageWidth, m_nImageHeight, nWidth, nHeight);
    for (const OvImageLayer& layer : g_aImageLayers) {
        if (layer.pfnRebuiltBy(nAction))
            this->*layer.ppRecorder = NewRecorder();
    }
}

void RBaseEnt::EndImage(int nAction)
{
    if (!m_pImageDC) {
        DeleteImageRecorders();
        return;
    }
    for (const OvImageLayer& layer : g_aImageLayers) {
        CMetaFileDC*& pRecorder = this->*layer.ppRecorder;
        if (!layer.pfnRebuiltBy(nAction) || !pRecorder)
            continue;
        SelectStockObjects(*pRecorder);
        HMETAFILE& hLayer = this->*layer.phMetaFile;
        DeleteMetaFileHandle(hLayer);
        hLayer = pRecorder->Close();
        DeleteAndClear(pRecorder);
    }

    HMETAFILE& hTarget = m_bExportRendering ? m_hExportImage : m_hImage;
    DeleteMetaFileHandle(hTarget);
    hTarget = m_bExportRendering ? m_pImageDC->Close() : ComposeScreenImage(*this);
    DeleteImageRecorders();
}

void RBaseEnt::DiscardImage()
{
    DeleteMetaFileHandle(m_hImage);
    DeleteMetaFileHandle(m_hExportImage);
    DeleteImageRecorders();
    m_bDataValid = FALSE;
}

void RBaseEnt::DeleteImageRecorders()
{
    for (const OvImageLayer& layer : g_aImageLayers)
        DeleteAndClear(this->*layer.ppRecorder);
    DeleteAndClear(m_pImageDC);
    DeleteAndClear(m_pMeasureDC);
}

CDC* RBaseEnt::TitleLayerRecorder() const
{
    return m_bExportRendering ? m_pImageDC : m_pTitleLayerDC;
}

CDC* RBaseEnt::LegendLayerRecorder() const
{
    return m_bExportRendering ? m_pImageDC : m_pLegendLayerDC;
}

CDC* RBaseEnt::PointLabelLayerRecorder() const
{
    return m_bExportRendering ? m_pImageDC : m_pPointLabelLayerDC;
}

CDC* RBaseEnt::PlotLayerRecorder() const
{
    return m_bExportRendering ? m_pImageDC : m_pPlotLayerDC;
}
