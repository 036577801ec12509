// RBaseEnt: the chart window base of every chart kind. Holds the state all charts
// share, declares the chart operations the exports reach a chart through, and
// gives the common defaults of a new chart.
#pragma once
#include <windows.h>
#include "classlib/types.h"
#include "classlib/window.h"
#include "classlib/menu.h"
#include "framework/trimstring.h"
#include "framework/valuearrays.h"
#include "framework/labelarray.h"
#include "framework/hotspotarray.h"
#include "framework/rbaseent_tipmenu.h"

class CArchive;
class CDC;
class CDialog;
class CFile;
class CMetaFileDC;
struct TEXTMEASURE;
struct tagTEXTEXPORTREQ;

// Kind codes held in m_nObjectType.
enum : short {
    OV_KIND_GRAPH = 300,
    OV_KIND_PIECHART = 302,
    OV_KIND_SGRAPH = 304,
    OV_KIND_PGRAPH = 308,
};

class RBaseEnt : public CWnd {
    DECLARE_SERIAL(RBaseEnt)
public:
    RBaseEnt();
    ~RBaseEnt() override;

    // Chart operations, in slot order; the kinds and BaseGrph override them.
    virtual void DrawCursor(HDC hDC, int nMode);
    virtual void HitTest(int x, int y);
    virtual BOOL ResetImage(int nAction, int nWidth, int nHeight);
    virtual int LaunchPopupMenu(CPoint point);
    virtual BOOL OnPopupMenuCommand(UINT nID);
    virtual int LaunchCustomize();
    virtual void FindWidestValue();
    virtual BOOL SetDefaults();
    virtual BOOL Reinitialize();
    virtual BOOL ReinitializeCustoms();
    virtual void SerializeProperties(CArchive& ar, BOOL bPartial);
    virtual int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName);
    // The text goes into a buffer of nTextSize bytes, always terminated.
    virtual BOOL FormatCursorPosition(CPoint point, LPSTR lpszText, int nTextSize);
    virtual void MoveCursor(int nCode);

    // Output and dialog runners of the chart window base.
    int LaunchExport();
    int LaunchPrintDialog(int nWidth, int nHeight, BOOL bNoSize);
    int LaunchMaximize();
    int LaunchColorDialog();
    int LaunchFontDialog();
    int CopyMetaToClipboard(int nWidth, int nHeight);
    int CopyMetaToFile(int nWidth, int nHeight, LPCSTR lpszFileName);
    int CopyBitmapToClipboard(int nWidth, int nHeight);
    int CopyBitmapToFile(int nWidth, int nHeight, LPCSTR lpszFileName);
    int CopyOleToClipboard(int nWidth, int nHeight);
    // The outputs' argument checks, each FALSE with its diagnostic: a zero side
    // (50005) or an aspect outside 0.333..10 (50006); a bitmap side outside
    // 32..2000 (50020) or that aspect; a null file name (50019).
    BOOL CheckExportSize(int nWidth, int nHeight);
    BOOL CheckBitmapSize(int nWidth, int nHeight);
    BOOL CheckFileName(LPCSTR lpszFileName);
    // Packed device-independent bitmaps of the bitmap file (output/dib.cpp,
    // output/dibfile.cpp). BitmapToDIB: a new movable block, or null; a bit
    // count of 0 takes the bitmap's own, a null palette the default one.
    static HGLOBAL BitmapToDIB(HBITMAP hBitmap, DWORD dwCompression, WORD wBitCount, HPALETTE hPalette);
    // The block's 40-byte header with a missing image size and colour count
    // filled in; FALSE for no block.
    static BOOL ReadDIBHeader(HGLOBAL hDIB, BITMAPINFOHEADER* pHeader);
    static WORD DIBNumColors(const BITMAPINFOHEADER* pHeader);
    static WORD DIBPaletteSize(const BITMAPINFOHEADER* pHeader);
    // The BMP file header and the block at the file's position; FALSE when
    // there is no block or a write fails or falls short.
    static BOOL WriteDIBFile(CFile& file, HGLOBAL hDIB);

    // --- Dialogs, the customisation sheet and the end user's changes
    //     (framework/dialoglaunch.cpp, framework/usercommands.cpp) ---
    // Runs a library dialog modally with m_bDialogActive set; the focus goes
    // back to the host window, else the chart window. The dialog's result.
    int RunModalDialog(CDialog& dialog);
    template <class F>
    int RunModal(F&& fnRun)
    {
        CModalScope scope(*this);
        return fnRun();
    }
    // What LaunchCustomize does after the sheet with its result.
    void ActOnSheetResult(int nResult);
    // The owner of the chart's dialogs: the parent of the host window (or of
    // the chart window when there is none), else the chart window itself.
    CWnd* GetDialogOwner() const;
    // Finishes an end user's change of the settings in effect, once they are
    // copied into the user copies: the user settings exist and are in use,
    // the view changed; the settings are applied, the whole image rebuilt
    // and the chart repainted.
    void ApplyUserChanges();
    // Copies the common values in effect that the popup commands change into
    // their user copies.
    void CopyCommandSettingsToUser();
    // A client point (pixels) in image units; (0, 0) without a client area.
    POINT ClientToImage(POINT ptClient) const;

    // Notifications: WM_COMMAND to the parent with the control id and the code.
    void SendNotification(UINT nCode);
    // OVN_CUSTOMSAPPLIED to the host window when one is set, else to the parent.
    void NotifyCustomsApplied();
    // The help context of this kind's chart window, 0 for none.
    WORD GetHelpContext() const;
    // Frees the memory device context and bitmap of the bitmap cache.
    void FreeBitmapCache();

    // Popup menus. The kinds destroy the previous popup menu (with the submenus
    // it holds) before re-initialising, and insert the common submenus into
    // their new one. Submenus that never went into a popup menu are released
    // with it too.
    void DestroyPopupMenu();
    void AppendCommonSubmenus(HMENU hPopupMenu);
    // A popup menu of the common submenus alone.
    void BuildPopupMenu();

    // --- Text export (dialogs/textexportrun.cpp, output/texttable.cpp,
    //     output/textwriter.cpp) ---
    // Runs the text-export dialog on the request: its end code (1 Export), or
    // 0 when the selection buffers, the lists or the dialog cannot be made.
    // The buffers and lists stay in the request for WriteTextExport to free.
    int RunTextExportDialog(tagTEXTEXPORTREQ* pRequest);
    // A new, empty text table; FALSE (nothing held) when its blocks cannot be had.
    BOOL StartTextTable();
    // Appends a cell; raises CMemoryException when the table cannot hold it.
    int AppendTextCell(LPCSTR lpszText);
    // Cell n and its length; null outside the table.
    LPCSTR GetTextCell(int n, int* pnLength) const;
    void FreeTextTable() noexcept;
    // Writes the table's lines to the file or the clipboard when *pnResult is
    // 1, and sets it to 1 when they were written, else 0; frees the table and
    // the request's buffers and lists on every path.
    void WriteTextExport(BOOL bToFile, LPCSTR lpszFileName, int* pnResult, tagTEXTEXPORTREQ* pRequest);

    // --- Chart window: painting and repaint requests (framework/window*.cpp) ---
    // Under automatic refresh: a pending re-initialisation (50026) or a pending
    // image rebuild (50027), as painting and image retrieval need.
    void PerformPendingRefresh();
    // Paints the picture shown while there is no image.
    void DrawPlaceholder(CDC& dc);
    // Repaint requests after the chart rebuilt its image by itself: OVM_INVALIDATE
    // to the host window when one is set, else an invalidation without erasing.
    // The whole chart (lParam 0), or a rectangle in image units.
    void RepaintChart();
    void RepaintImageRect(const RECT& rcImage);
    // Scroll handlers (framework/windowscroll.cpp): the window takes the focus
    // when it is visible; a handled step goes on to the host window, else the
    // parent, as nMessage with the bar's position and the code.
    void FocusForScroll();
    void PassOnScroll(UINT nMessage, UINT nCode, int nPosition);

    // --- Layered image, device metrics, text sizing, titles, panels and desk
    //     (framework/image*.cpp, devicemetrics.cpp, text*.cpp, widestlabels.cpp,
    //     titles.cpp, panels.cpp, subsetcolor.cpp) ---
    // An image rebuild: BeginImage first (it may change all three values), then
    // EndImage on success or DiscardImage on failure. BeginImage throws a class
    // library exception when a recorder or the measuring context cannot be made.
    void BeginImage(int& nAction, int& nWidth, int& nHeight);
    void EndImage(int nAction);
    void DiscardImage();
    // A rebuild asked for while the data cannot be drawn: the image is dropped
    // and the bitmap cache marked stale. True when that is the case.
    bool DropImageWithoutData();
    // Deletes the recorders and the measuring context of a rebuild, if any.
    void DeleteImageRecorders();
    // The recorder a drawing routine of each layer records into: the composite
    // during an export rendering, else the layer's own; null while the layer is
    // not being re-recorded.
    CDC* TitleLayerRecorder() const;
    CDC* LegendLayerRecorder() const;
    CDC* PointLabelLayerRecorder() const;
    CDC* PlotLayerRecorder() const;
    void GetDeviceMetrics(CDC* pDC);
    void GetClientExtent();
    void ComputeScaleFactors();
    void ComputeClientInches(CDC* pDC);

    void ComputeTextSizes(int nWidth, int nHeight);
    // 0 outside a rebuild (no measuring context).
    int GetTextWidth(const TEXTMEASURE& request);
    // nFont: 0 main-title font, 1 subtitle font, other label font (in effect).
    int FitTextToWidth(int& nHeight, int& nWidth, int nMaxWidth, LPCSTR lpszText, int nBlanks,
                       int nFont);
    int GetWidestSubsetLabel(BOOL bTableFont, BOOL bIndexOnly);
    int GetWidestPointLabel(BOOL bIndexOnly);

    void ComputeTitleSpace();
    void DrawTitles();
    void DrawPanel(int nKind, int nLeft, int nTop, int nRight, int nBottom);
    void FillDesk(int nLeft, int nTop, int nRight, int nBottom);
    COLORREF NextSubsetColor();

    // First step of a kind's image rebuild: a pending re-initialisation, under
    // automatic refresh only unless bWithoutAutoRefresh, announced by nDiagnostic;
    // the image rebuild it asks for is then no longer pending.
    void ForcePendingReinitialize(DWORD nDiagnostic, BOOL bWithoutAutoRefresh);
    // The image of titles, panel and desk alone, the way a kind's renderer
    // frames its drawing; stands in for the kinds that have no renderer yet.
    BOOL RenderFrameImage(int nAction, int nWidth, int nHeight);

    // --- Image output and general ---
    int m_nOutputWidth{}, m_nOutputHeight{};
    int m_nReservedOption{};
    POINT m_ptMouse{};
    NCLabelArray m_aMultiSubTitles;
    NCLabelArray m_aMultiBottomTitles;
    BOOL m_bFocusFrame{};
    float m_fFontScale{};
    float m_fTitleScale{};
    BOOL m_bSubsetMajor{};

    // --- Legend annotations ---
    NCUIntArray m_aLegendSubsets;
    NCUIntArray m_aLegendAnnotationTypes;
    NCLabelArray m_aLegendAnnotationTexts;
    NCDWordArray m_aLegendAnnotationColors;

    // --- Horizontal-bar layout and data cursor ---
    BOOL m_bHorzBarLayout{};
    int m_nCursorMode{};
    int m_nCursorSubset{}, m_nCursorPoint{};
    int m_nCursorSubsetPos{}, m_nCursorPointPos{};
    int m_nNotifiedCursorSubset{}, m_nNotifiedCursorPoint{};
    BOOL m_bCursorShown{};
    int m_nCursorTop{}, m_nCursorBottom{}, m_nCursorX{}, m_nCursorLeft{}, m_nCursorRight{}, m_nCursorY{};
    double m_dCursorX{}, m_dCursorY{};
    int m_nCursorPrompt{};
    BOOL m_bMousePrompt{};
    BOOL m_bMouseCursorControl{};
    int m_nCursorPageStep{};
    int m_nCursorReserved{};
    BOOL m_bAllowAnnotationControl{};

    // --- Mouse cursors, mark-data-points triple and hot spots ---
    HCURSOR m_hNoZoomCursor{}, m_hZoomCursor{}, m_hHotSpotCursor{};
    BOOL m_bMarkDataPoints{}, m_bUserMarkDataPoints{}, m_bActiveMarkDataPoints{};
    BOOL m_bSubsetHotSpots{};
    BOOL m_bPointHotSpots{};
    BOOL m_bDataHotSpots{};
    BOOL m_bGraphHotSpot{};
    BOOL m_bTableHotSpot{};
    BOOL m_bCoordinateTip{};
    CHotSpotArray m_aSubsetHotSpots, m_aPointHotSpots, m_aHotSpots;
    HOTSPOT m_LastHotSpot{};
    CTipMenu m_TipMenu;

    // --- Samples, automatic refresh and drag ---
    CTrimString m_szPointLabelSample;
    CTrimString m_szTableValueSample;
    BOOL m_bAutoRefresh{};
    BOOL m_bDragging{};
    int m_nDragStartX{}, m_nDragStartY{}, m_nDragX{}, m_nDragY{};
    int m_nMinZoomWidth{}, m_nMinZoomHeight{};
    BOOL m_bDragLine{};

    // --- Popup menus, bitmap cache and text-export buffers ---
    HMENU m_hPopupMenu{};
    HMENU m_hViewingStyleMenu{}, m_hFontSizeMenu{}, m_hPrecisionMenu{};
    HDC m_hMemDC{};
    HBITMAP m_hMemBitmap{};
    HGLOBAL m_hTextBlock{}, m_hCellIndex{};
    LPSTR m_pTextBlock{};
    LPDWORD m_pCellIndex{};
    int m_nTextUsed{}, m_nCellCount{}, m_nTextBlockSize{}, m_nCellIndexSize{}, m_nTextSegment{}, m_nTextTotal{};

    // --- Subset scrolling, device metrics, scale factors and page ---
    int m_nSubsetScrollMax{};
    int m_nFixedSubsets{};
    int m_nSubsetScrollPos{};
    int m_nDeviceWidth{}, m_nDeviceHeight{}, m_nDeviceDpiX{}, m_nDeviceDpiY{};
    float m_fUnitsPerPixelX{}, m_fUnitsPerPixelY{}, m_fPixelsPerUnitX{}, m_fPixelsPerUnitY{};
    float m_fExportWidth{}, m_fExportHeight{};
    int m_nClientWidth{}, m_nClientHeight{};
    int m_nImageWidth{}, m_nImageHeight{};
    float m_fAspect{};
    int m_nPageWidth{}, m_nPageHeight{};
    RECT m_rcPage{};
    RECT m_rcGrid{};

    // --- Data dimensions, options, text sizes ---
    int m_nSubsets{};
    int m_nPoints{};
    BOOL m_bCacheBitmap{};
    BOOL m_b3DDialogs{};
    CTrimString m_szNumberFormat;
    int m_nPrintOrientation{};
    int m_nTextHeight{}, m_nTextWidth{};
    int m_nPointLabelHeight{}, m_nPointLabelWidth{}, m_nLegendTextHeight{}, m_nLegendTextWidth{},
        m_nTableTextHeight{}, m_nTableTextWidth{};
    int m_nShadowOffsetY{}, m_nShadowOffsetX{};
    int m_nMainTitleHeight{}, m_nMainTitleWidth{}, m_nSubTitleHeight{}, m_nSubTitleWidth{};
    int m_nThinLineWidth{}, m_nThickLineWidth{};
    int m_nWidestValueLength{}, m_nWidestValueIndex{};
    int m_nWidestSubsetLabel{}, m_nWidestPointLabel{};

    // --- Titles, data, labels, colour tables and lists ---
    CTrimString m_szMainTitle, m_szSubTitle;
    NCFloatArray m_aXData;
    NCFloatArray m_aYData;
    NCFloatArray m_aZData;
    NCLabelArray m_aPointLabels;
    NCLabelArray m_aSubsetLabels;
    NCDWordArray m_aSubsetColors;
    NCDWordArray m_aMonoSubsetColors;
    NCUIntArray m_aAllSubsets, m_aAllPoints;
    int m_nNextColorIndex{};

    // --- State flags ---
    BOOL m_bReinitializePending{};
    BOOL m_bResetImagePending{};
    BOOL m_bClearKey{};
    BOOL m_bDialogActive{};
    BOOL m_bViewChanged{};
    HWND m_hWndHost{};
    short m_nObjectType{};
    BOOL m_bUserSettingsExist{};
    BOOL m_bApplyingScroll{};
    BOOL m_bReinitializing{};
    BOOL m_bSubsetScrolling{}, m_bPointScrolling{};
    BOOL m_bRevolvePrinting{};
    BOOL m_bDataValid{};
    BOOL m_bExportRendering{};
    BOOL m_bAllowCustomization{};
    BOOL m_bAllowMaximization{};
    BOOL m_bAllowPopup{};
    BOOL m_bAllowExporting{};
    BOOL m_bAllowUserInterface{};
    BOOL m_bBitmapDirty{};
    BOOL m_bHasFocus{};
    BOOL m_bMonoSymbolsToggle{};

    // --- Image metafiles and recorders ---
    CDC* m_pMeasureDC{};
    HMETAFILE m_hImage{};
    HMETAFILE m_hExportImage{};
    CMetaFileDC* m_pImageDC{};
    HMETAFILE m_hTitleLayer{};
    CMetaFileDC* m_pTitleLayerDC{};
    HMETAFILE m_hLegendLayer{};
    CMetaFileDC* m_pLegendLayerDC{};
    HMETAFILE m_hPointLabelLayer{};
    CMetaFileDC* m_pPointLabelLayerDC{};
    HMETAFILE m_hPlotLayer{};
    CMetaFileDC* m_pPlotLayerDC{};

    // --- Customisable settings: host value, user copy, value in effect ---
    BOOL m_bUseUserSettings{};
    BOOL m_bDataShadows{}, m_bUserDataShadows{}, m_bActiveDataShadows{};
    int m_nScrollingSubsets{}, m_nUserScrollingSubsets{}, m_nActiveScrollingSubsets{};
    int m_nViewingStyle{}, m_nUserViewingStyle{}, m_nActiveViewingStyle{};
    int m_nFontSize{}, m_nUserFontSize{}, m_nActiveFontSize{};
    int m_nPrecision{}, m_nUserPrecision{}, m_nActivePrecision{};

    // --- Fonts ---
    CTrimString m_szMainTitleFont;
    BOOL m_bMainTitleBold{}, m_bMainTitleItalic{}, m_bMainTitleUnderline{};
    CTrimString m_szUserMainTitleFont;
    BOOL m_bUserMainTitleBold{}, m_bUserMainTitleItalic{}, m_bUserMainTitleUnderline{};
    CTrimString m_szActiveMainTitleFont;
    BOOL m_bActiveMainTitleBold{}, m_bActiveMainTitleItalic{}, m_bActiveMainTitleUnderline{};
    int m_nMainTitleWeight{};
    CTrimString m_szSubTitleFont;
    BOOL m_bSubTitleBold{}, m_bSubTitleItalic{}, m_bSubTitleUnderline{};
    CTrimString m_szUserSubTitleFont;
    BOOL m_bUserSubTitleBold{}, m_bUserSubTitleItalic{}, m_bUserSubTitleUnderline{};
    CTrimString m_szActiveSubTitleFont;
    BOOL m_bActiveSubTitleBold{}, m_bActiveSubTitleItalic{}, m_bActiveSubTitleUnderline{};
    int m_nSubTitleWeight{};
    CTrimString m_szLabelFont;
    BOOL m_bLabelBold{}, m_bLabelItalic{}, m_bLabelUnderline{};
    CTrimString m_szUserLabelFont;
    BOOL m_bUserLabelBold{}, m_bUserLabelItalic{}, m_bUserLabelUnderline{};
    CTrimString m_szActiveLabelFont;
    BOOL m_bActiveLabelBold{}, m_bActiveLabelItalic{}, m_bActiveLabelUnderline{};
    int m_nLabelWeight{};
    CTrimString m_szTableFont;
    CTrimString m_szUserTableFont;
    CTrimString m_szActiveTableFont;
    int m_nTableFontReserved{};

    // --- Colour sets: host mono, host Color, user mono, user Color, in effect
    //     mono, in effect Color, current; seven attributes each ---
    COLORREF m_dwMonoDeskBackColor{}, m_dwMonoDeskForeColor{}, m_dwMonoShadowColor{},
        m_dwMonoGraphForeColor{}, m_dwMonoGraphBackColor{}, m_dwMonoTableForeColor{},
        m_dwMonoTableBackColor{};
    COLORREF m_dwDeskBackColor{}, m_dwDeskForeColor{}, m_dwShadowColor{},
        m_dwGraphForeColor{}, m_dwGraphBackColor{}, m_dwTableForeColor{},
        m_dwTableBackColor{};
    COLORREF m_dwUserMonoDeskBackColor{}, m_dwUserMonoDeskForeColor{}, m_dwUserMonoShadowColor{},
        m_dwUserMonoGraphForeColor{}, m_dwUserMonoGraphBackColor{}, m_dwUserMonoTableForeColor{},
        m_dwUserMonoTableBackColor{};
    COLORREF m_dwUserDeskBackColor{}, m_dwUserDeskForeColor{}, m_dwUserShadowColor{},
        m_dwUserGraphForeColor{}, m_dwUserGraphBackColor{}, m_dwUserTableForeColor{},
        m_dwUserTableBackColor{};
    COLORREF m_dwActiveMonoDeskBackColor{}, m_dwActiveMonoDeskForeColor{}, m_dwActiveMonoShadowColor{},
        m_dwActiveMonoGraphForeColor{}, m_dwActiveMonoGraphBackColor{}, m_dwActiveMonoTableForeColor{},
        m_dwActiveMonoTableBackColor{};
    COLORREF m_dwActiveDeskBackColor{}, m_dwActiveDeskForeColor{}, m_dwActiveShadowColor{},
        m_dwActiveGraphForeColor{}, m_dwActiveGraphBackColor{}, m_dwActiveTableForeColor{},
        m_dwActiveTableBackColor{};
    COLORREF m_dwCurrentDeskBackColor{}, m_dwCurrentDeskForeColor{}, m_dwCurrentShadowColor{},
        m_dwCurrentGraphForeColor{}, m_dwCurrentGraphBackColor{}, m_dwCurrentTableForeColor{},
        m_dwCurrentTableBackColor{};

    // --- Annotations ---
    BOOL m_bShowAnnotations{}, m_bUserShowAnnotations{}, m_bActiveShowAnnotations{};
    BOOL m_bAnnotationsInFront{};
    BOOL m_bShowGraphAnnotations{};
    int m_nGraphAnnotationTextSize{};
    BOOL m_bGraphAnnotationHotSpots{};   // property 3229
    NCDWordArray m_aGraphAnnotationColors;
    NCUIntArray m_aGraphAnnotationTypes;
    int m_nAxisAnnotationSpan{};
    int m_nReservedSetting{}, m_nUserReservedSetting{}, m_nActiveReservedSetting{};
    NCLabelArray m_aGraphAnnotationTexts;
    NCDoubleArray m_aGraphAnnotationX, m_aGraphAnnotationY;

    // --- Lifetime while the chart's own code runs ---
    // A host may destroy a chart from inside one of its notifications; the object
    // then goes only once the outermost of the chart's calls has returned.
    class CInUse {
    public:
        explicit CInUse(RBaseEnt* pChart);
        ~CInUse();
        CInUse(const CInUse&) = delete;
        CInUse& operator=(const CInUse&) = delete;
    private:
        RBaseEnt* m_pChart;
    };
    BOOL IsInUse() const { return m_nInUseDepth > 0; }
    // Frees the bitmap cache, destroys the window and deletes the object, at once
    // or, while the chart is in use, when its outermost call returns. The caller
    // has removed the chart's handle from the registry.
    void DestroyChart();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Keyboard and mouse (framework/windowkeys.cpp, framework/windowmouse.cpp);
    // the kinds put handlers of their own in front and call these.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnClose();
    LRESULT OnFitToPage(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    UINT OnGetDlgCode();
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpWndPos);
    DECLARE_MESSAGE_MAP()

private:
    // m_bDialogActive while a modal dialog of the chart runs, and the focus
    // given back when it ends.
    class CModalScope {
    public:
        explicit CModalScope(RBaseEnt& chart);
        ~CModalScope();
        CModalScope(const CModalScope&) = delete;
        CModalScope& operator=(const CModalScope&) = delete;
    private:
        RBaseEnt& m_chart;
    };
    // The customisation sheet run modally for the owner; its result.
    int RunCustomizationSheet(CWnd* pOwner);
    // The maximised view of the chart run modally: 1 when it was shown, else 0.
    int RunMaximizedView();
    BOOL RunCommand(UINT nID);
    void OpenChartHelp();
    void ToggleViewingStyle();
    void ToggleUserSettings();
    // Re-applies the settings, rebuilds the image and repaints at once.
    void ReapplyAndRepaintNow();
    // The hot spot under an image point that the mouse cursor shows, or null.
    const HOTSPOT* FindMouseSpot(POINT ptImage) const;
    HCURSOR DragCursor() const;
    // The host window when one is set, else the chart window.
    HWND GetShownWindow() const { return m_hWndHost ? m_hWndHost : m_hWnd; }
    void FocusShownWindow();

    void DestroyNow();
    void BuildCommonSubmenus();
    void ReleaseLooseSubmenus();
    void RegisterHelpContext();
    void ForgetWindowlessHelpContext();
    void FreeImageMetafiles();
    void FreeMouseCursors();

    int m_nInUseDepth{};
    BOOL m_bDestroyPending{};
    BOOL m_bDestroying{};
    BOOL m_bHoldsWindowlessHelp{};   // counted among the charts sharing key 0
};
