// A graph on an open image rebuild, as its renderer hands it to the layout:
// text sizes computed for the output size, the measuring context open, fonts
// in effect, one visible left axis 0..100 and a free plot rectangle.
#pragma once
#include "layoutfixture.h"
#include "framework/textmeasure.h"
#include <string>

class LayoutChart {
public:
    explicit LayoutChart(int nKind = OVOT_GRAPH, int nWidth = 800, int nHeight = 600)
        : m_p(NewLaidOutKind(nKind))
    {
        BaseGrph& g = *m_p;
        g.m_szActiveLabelFont = "Arial";
        g.m_szActiveTableFont = "Arial";
        g.m_nLabelWeight = 400;
        g.m_szNumberFormat = "%.2f";
        SetData(4, 10);
        FillList(g.m_aVisibleAxes, {0});
        g.m_bVisibleAxisHasLeft[0] = 1;
        g.m_bAnyLeftAxis = 1;
        g.m_aActiveAxisProportions.RemoveAll();
        g.m_aActiveAxisProportions.Add(1.0f);
        g.m_dMinY[0] = 0;
        g.m_dMaxY[0] = 100;
        g.m_dYRange[0] = 100;
        g.m_dMinX = 0;
        g.m_dMaxX = 11;
        g.m_dXRange = 11;
        g.m_bXAxisShown = 1;
        Open(nWidth, nHeight);
    }
    ~LayoutChart() { m_p->DiscardImage(); }
    LayoutChart(const LayoutChart&) = delete;
    LayoutChart& operator=(const LayoutChart&) = delete;

    BaseGrph& G() { return *m_p; }
    BaseGrph* operator->() { return m_p.get(); }

    // A new rebuild for another output size or font step.
    void Open(int nWidth, int nHeight)
    {
        m_p->DiscardImage();
        int nAction = OVRI_TOTAL;
        m_p->BeginImage(nAction, nWidth, nHeight);
        m_p->ComputeTextSizes(nWidth, nHeight);
        m_p->m_rcGrid = RECT{kPlotLeft, kPlotTop, kPlotRight, kPlotBottom};
    }

    // nSubsets x nPoints, every subset and point shown and tabled.
    void SetData(int nSubsets, int nPoints)
    {
        BaseGrph& g = *m_p;
        g.m_nSubsets = nSubsets;
        g.m_nPoints = nPoints;
        FillRun(g.m_aAllSubsets, 0, nSubsets);
        FillRun(g.m_aAllPoints, 0, nPoints);
        g.m_paSubsetsToGraph = &g.m_aAllSubsets;
        g.m_paPointsToGraph = &g.m_aAllPoints;
        g.m_paTableSubsets = &g.m_aAllSubsets;
        g.m_nWidestSubsetLabel = -1;
        g.m_nWidestPointLabel = -1;
        ShowOnFirstAxis();
    }

    // The shown subsets as the first visible axis's, as the renderer hands
    // them on.
    void ShowOnFirstAxis()
    {
        BaseGrph& g = *m_p;
        g.m_aVisibleAxisSubsets[0].Copy(*g.m_paSubsetsToGraph);
        g.m_nVisibleNormalCount[0] = g.m_paSubsetsToGraph->GetSize();
    }

    void SetSubsetLabels(const std::string& szLabel)
    {
        BaseGrph& g = *m_p;
        g.m_aSubsetLabels.RemoveAll();
        for (int i = 0; i < g.m_nSubsets; ++i)
            g.m_aSubsetLabels.Add((szLabel + std::to_string(i)).c_str());
        g.m_nWidestSubsetLabel = -1;
    }

    void SetPointLabels(const std::string& szLabel)
    {
        BaseGrph& g = *m_p;
        g.m_aPointLabels.RemoveAll();
        for (int i = 0; i < g.m_nPoints; ++i)
            g.m_aPointLabels.Add((szLabel + std::to_string(i)).c_str());
        g.m_nWidestPointLabel = -1;
    }

    // Width of a text in the label font at a size, as the layout measures it.
    int LabelWidth(const char* lpszText, int nHeight, int nWidth, int nBlanks)
    {
        BaseGrph& g = *m_p;
        const TEXTMEASURE request = {nHeight, nWidth, g.m_bActiveLabelBold, g.m_bActiveLabelItalic,
                                     g.m_bActiveLabelUnderline, g.m_szActiveLabelFont, lpszText,
                                     nBlanks};
        return g.GetTextWidth(request);
    }

    static constexpr int kPlotLeft = 50, kPlotTop = 400, kPlotRight = 4950, kPlotBottom = 4950;

private:
    std::unique_ptr<BaseGrph> m_p;
};
