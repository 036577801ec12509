// Round trips: a chart whose properties all differ from the defaults, stored and
// loaded into a fresh chart of its kind, reads back equal through every integer
// property on every axis and through its other stored members, in both forms;
// the partial form keeps the target's data, labels and lists.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include "blockfixture.h"
#include "interface/proptable.h"
#include "ovgraphs.h"

namespace {

using namespace blocktest;

// Properties of members the block does not hold (or, for the exponents, loads
// elsewhere): a load leaves them as the target had them.
const std::set<DWORD> kNotStored = {
    OVP_nVIEWCHANGED, OVP_nDIALOGACTIVE, OVP_nAUTOREFRESH, OVP_nDEBUGOUTPUT, OVP_nBITMAPDIRTY,
    OVP_nCLEARKEY, OVP_nHOSTWINDOW, OVP_nWORKINGAXIS, OVP_nAPPENDTOEND,
};
// The Smith switches are stored by the polar graph's own part only.
const std::set<DWORD> kPolarOnly = { OVP_nSMITHCHART, OVP_nSMITHTRIMARCS, OVP_nSMITHAXISLINES };
// The host's exponents are loaded from the exponents in effect.
const std::map<DWORD, DWORD> kExponentSources = {
    {OVP_nXEXPONENT, OVP_nACTIVEXEXPONENT}, {OVP_nTOPXEXPONENT, OVP_nACTIVETOPXEXPONENT},
    {OVP_nYEXPONENT, OVP_nACTIVEYEXPONENT}, {OVP_nRIGHTYEXPONENT, OVP_nACTIVERIGHTYEXPONENT},
};

// The value a property of the target should read after the load.
LONG ExpectedAfterLoad(DWORD nKind, const IntProperty& p, RBaseEnt& source, RBaseEnt& before)
{
    // Callers ask only about properties the target's getter accepts, so the getters' results are
    // ignored here.
    LONG v = 0;
    // The exponents are looked up first because their expected value comes from another property.
    // For OVP_nXEXPONENT the source is asked for OVP_nACTIVEXEXPONENT. An id on neither list is
    // expected to equal the same property of the source.
    auto exponent = kExponentSources.find(p.nId);
    if (exponent != kExponentSources.end())
        FindIntProperty(exponent->second)->pfnGet(source, v);
    else if (kNotStored.count(p.nId) || (nKind != OVOT_PGRAPH && kPolarOnly.count(p.nId)))
        p.pfnGet(before, v);
    else
        p.pfnGet(source, v);
    return v;
}

// Makes the target's exponents in effect those of the source, so that the
// target stores what it loaded.
void CopyExponentsInEffect(const RBaseEnt& from, RBaseEnt& to)
{
    // Charts that are not a BaseGrph have none of these members, and the call then changes
    // nothing.
    const BaseGrph* s = dynamic_cast<const BaseGrph*>(&from);
    BaseGrph* g = dynamic_cast<BaseGrph*>(&to);
    if (!s || !g)
        return;
    // Both per-axis arrays are copied whole, so the result does not depend on the working axis.
    std::copy(std::begin(s->m_nActiveYExponent), std::end(s->m_nActiveYExponent), g->m_nActiveYExponent);
    std::copy(std::begin(s->m_nActiveRightYExponent), std::end(s->m_nActiveRightYExponent),
              g->m_nActiveRightYExponent);
    g->m_nActiveXExponent = s->m_nActiveXExponent;
    g->m_nActiveTopXExponent = s->m_nActiveTopXExponent;
}

// Decides both what SetIntegers writes and what the first test compares, so a property excluded
// here is neither changed nor checked.
bool Settable(const IntProperty& p)
{
    return p.pfnSet && p.nId != OVP_nDEBUGOUTPUT && p.nId != OVP_nHOSTWINDOW;
}

// The getters and setters take no axis argument; the axis is picked through this member
// beforehand. On a chart that is not a BaseGrph the call does nothing, and a loop over the axes
// then reaches the same values each time.
void SetWorkingAxis(RBaseEnt& chart, int a)
{
    if (BaseGrph* g = dynamic_cast<BaseGrph*>(&chart))
        g->m_nWorkingAxis = a;
}

// Every settable integer property on every axis, to a value that depends on the
// property, the axis and the seed.
void SetIntegers(RBaseEnt& chart, int nSeed)
{
    // A property that is not kept per axis is overwritten on each round and ends with the value
    // for the last axis.
    for (int a = 0; a < OV_MAXAXES; ++a) {
        SetWorkingAxis(chart, a);
        for (size_t i = 0; i < IntPropertyCount(); ++i) {
            const IntProperty& p = IntPropertiesBegin()[i];
            LONG v = 0;
            // The getter is tried first, so a property this chart cannot read is left alone. The
            // value lies between 2 and 6: an id divisible by 5 on axis 1 gets 4 with seed 1 and 5
            // with seed 2. Seeds 1 and 2 give different numbers for every id and axis, which lets
            // a comparison tell a loaded value from a kept one.
            if (Settable(p) && p.pfnGet(chart, v))
                p.pfnSet(chart, (LONG)(2 + (p.nId + a + nSeed) % 5));
        }
    }
    // Leaves each chart on the first axis, whatever the loop above selected.
    SetWorkingAxis(chart, 0);
}

// Gives each text its seed as a suffix, so Text("main", 1) is "main 1" and the same member under
// seed 2 is "main 2".
std::string Text(const char* pszWhat, int nSeed)
{
    return std::string(pszWhat) + " " + std::to_string(nSeed);
}

template <class A, class T>
void Fill(A& array, int n, T first)
{
    array.RemoveAll();
    for (int i = 0; i < n; ++i)
        array.Add((T)(first + i));
}

// With n = 4 and seed 1 the labels are "label 1" to "label 4" and the prefix is "# 1".
void FillLabels(NCLabelArray& labels, int n, int nSeed)
{
    labels.RemoveAll();
    for (int i = 0; i < n; ++i)
        labels.Add(Text("label", nSeed + i).c_str());
    // Set after the items are added and one above their number, so the count is a value of its own
    // that a load cannot get right just by counting labels.
    labels.m_nLabelCount = n + 1;
    labels.m_szNumberPrefix = Text("#", nSeed).c_str();
}

// The stored members no integer property reaches: texts, floats, doubles, lists.
void SetCommonMembers(RBaseEnt& c, int s)
{
    // The lengths depend on the seed as well as the values: seed 1 gives 7 x values and seed 2
    // gives 8. The tests use this to recognise a replaced list by its size alone.
    Fill(c.m_aXData, 6 + s, 1.5f * s);
    Fill(c.m_aYData, 5 + s, 2.5f * s);
    Fill(c.m_aZData, 4 + s, -1.0f * s);
    c.m_szMainTitle = Text("main", s).c_str();
    c.m_szSubTitle = Text("sub", s).c_str();
    FillLabels(c.m_aPointLabels, 3 + s, s);
    FillLabels(c.m_aSubsetLabels, 2 + s, s);
    Fill(c.m_aSubsetColors, 3 + s, (DWORD)(0x10 * s));
    Fill(c.m_aMonoSubsetColors, 2 + s, (DWORD)(0x20 * s));
    CString* fonts[] = {&c.m_szMainTitleFont, &c.m_szUserMainTitleFont, &c.m_szSubTitleFont,
                        &c.m_szUserSubTitleFont, &c.m_szLabelFont, &c.m_szUserLabelFont,
                        &c.m_szTableFont, &c.m_szUserTableFont};
    // The number added to the seed is the distance between the members inside the chart, counted
    // in CStrings, and not the position in this list. It is the same for two charts of one kind,
    // so the seed alone makes their texts differ. The loops in SetGraphMembers number their
    // members the same way.
    for (CString* f : fonts)
        *f = Text("face", s + (int)(f - fonts[0])).c_str();
    c.m_rcPage = RECT{s, s + 1, 700 + s, 500 + s};
    c.m_nImageWidth = 4000 + s;
    c.m_nImageHeight = 3000 + s;
    // A flag can differ only by parity: seed 1 sets it and seed 2 clears it. Two seeds that are
    // both odd or both even would make this flag useless as evidence of a load.
    c.m_bUserSettingsExist = s % 2;
    c.m_nTableFontReserved = s + 11;
    Fill(c.m_aGraphAnnotationColors, 2 + s, (DWORD)s);
    Fill(c.m_aGraphAnnotationTypes, 3 + s, (UINT)s);
    FillLabels(c.m_aGraphAnnotationTexts, 2 + s, s);
    FillLabels(c.m_aLegendAnnotationTexts, 1 + s, s);
    Fill(c.m_aLegendSubsets, 2 + s, (UINT)s);
    Fill(c.m_aLegendAnnotationTypes, 1 + s, (UINT)s);
    Fill(c.m_aGraphAnnotationX, 2 + s, 0.25 * s);
    Fill(c.m_aGraphAnnotationY, 2 + s, -0.5 * s);
    Fill(c.m_aLegendAnnotationColors, 1 + s, (DWORD)s);
    FillLabels(c.m_aMultiSubTitles, 1 + s, s);
    FillLabels(c.m_aMultiBottomTitles, 2 + s, s);
    c.m_nCursorSubsetPos = s + 2;
    c.m_nCursorPointPos = s + 3;
    // The steps of 1/8 and 1/16 are exact in binary, so the float can be compared with EXPECT_EQ
    // after the load. Seed 1 gives 1.125 here and 0.9375 for the title.
    c.m_fFontScale = 1.0f + s / 8.0f;
    c.m_fTitleScale = 1.0f - s / 16.0f;
}

void SetGraphMembers(BaseGrph& g, int s)
{
    Fill(g.m_aRandomSubsetsToGraph, 2 + s, (UINT)s);
    Fill(g.m_aUserRandomSubsetsToGraph, 1 + s, (UINT)s);
    Fill(g.m_aRandomPointsToGraph, 3 + s, (UINT)s);
    Fill(g.m_aUserRandomPointsToGraph, 2 + s, (UINT)s);
    g.m_bPointNumberX = s % 2;
    for (int a = 0; a < OV_MAXAXES; ++a) {
        // These are written directly and after SetIntegers, so they are the final values in
        // effect. For axis 1, seed 1 gives 2 on the left and -2 on the right, while seed 2 gives 3
        // and -3.
        g.m_nActiveYExponent[a] = s + a;
        g.m_nActiveRightYExponent[a] = -(s + a);
        g.m_szYAxisLabel[a] = Text("y", s + a).c_str();
        g.m_szRightYAxisLabel[a] = Text("ry", s + a).c_str();
        double* doubles[] = {&g.m_dManualMinY[a], &g.m_dManualMaxY[a], &g.m_dManualMinRightY[a],
                             &g.m_dManualMaxRightY[a], &g.m_dYManualMinorTick[a], &g.m_dYManualMajorTick[a],
                             &g.m_dRightYManualMinorTick[a], &g.m_dRightYManualMajorTick[a],
                             &g.m_dZoomMinY[a], &g.m_dZoomMaxY[a], &g.m_dZoomMinRightY[a],
                             &g.m_dZoomMaxRightY[a]};
        for (double* d : doubles)
            *d = 0.125 * (s + a) + (double)(d - doubles[0]);
        // Axis 0 gets 501 with seed 1 and 502 with seed 2. The read-back test relies on the 502 +
        // a pattern for the axes whose maximum the target keeps.
        g.m_dManualMaxStacked[a] = 500.0 + s + a;
    }
    g.m_nActiveXExponent = s + 1;
    g.m_nActiveTopXExponent = s + 2;
    CString* texts[] = {&g.m_szXAxisLabel, &g.m_szUpperLimitCaption, &g.m_szLowerLimitCaption,
                        &g.m_szLeftLimitCaption, &g.m_szRightLimitCaption, &g.m_szTopXAxisLabel,
                        &g.m_szLeftMarginText, &g.m_szTopMarginText, &g.m_szRightMarginText,
                        &g.m_szBottomMarginText};
    for (CString* t : texts)
        *t = Text("text", s + (int)(t - texts[0])).c_str();
    double* doubles[] = {&g.m_dUpperLimit, &g.m_dLowerLimit, &g.m_dLeftLimit, &g.m_dRightLimit,
                         &g.m_dManualMinX, &g.m_dManualMaxX, &g.m_dXManualMinorTick, &g.m_dXManualMajorTick,
                         &g.m_dNullDataValue, &g.m_dZoomMinX, &g.m_dZoomMaxX, &g.m_dLineGapThreshold,
                         &g.m_dNullXValue, &g.m_dBarWidth, &g.m_dManualMinTopX, &g.m_dManualMaxTopX,
                         &g.m_dTopXManualMinorTick, &g.m_dTopXManualMajorTick, &g.m_dZoomMinTopX,
                         &g.m_dZoomMaxTopX};
    for (double* d : doubles)
        *d = 3.0 * s + 0.5 * (double)(d - doubles[0]);
    g.m_nXLimitBands = s + 1;
    Fill(g.m_aScrollSubsets, 2 + s, (UINT)s);
    FillLabels(g.m_aDataLabels, 2 + s, s);
    NCLabelArray* labels[] = {&g.m_aXAxisAnnotationTexts, &g.m_aYAxisAnnotationTexts,
                              &g.m_aHorzLineAnnotationTexts, &g.m_aVertLineAnnotationTexts};
    for (NCLabelArray* l : labels)
        FillLabels(*l, 1 + s + (int)(l - labels[0]), s);
    NCUIntArray* uints[] = {&g.m_aHorzLineAnnotationTypes, &g.m_aVertLineAnnotationTypes, &g.m_aSubsetsPerAxis,
                            &g.m_aGraphAnnotationAxis, &g.m_aHorzLineAnnotationAxis, &g.m_aReservedList,
                            &g.m_aZoomAxes, &g.m_aLegendAnnotationAxis, &g.m_aPointLabelSteps,
                            &g.m_aSubsetPointTypes, &g.m_aSubsetLineTypes};
    for (NCUIntArray* u : uints)
        Fill(*u, 1 + s + (int)(u - uints[0]) % 3, (UINT)(s + (u - uints[0])));
    NCDoubleArray* values[] = {&g.m_aXAxisAnnotationValues, &g.m_aYAxisAnnotationValues,
                               &g.m_aHorzLineAnnotationValues, &g.m_aVertLineAnnotationValues,
                               &g.m_aXDataD, &g.m_aYDataD};
    for (NCDoubleArray* v : values)
        Fill(*v, 2 + s, 0.75 * s + (double)(v - values[0]));
    NCDWordArray* colors[] = {&g.m_aHorzLineAnnotationColors, &g.m_aVertLineAnnotationColors,
                              &g.m_aXAxisAnnotationColors, &g.m_aYAxisAnnotationColors, &g.m_aPointColors};
    for (NCDWordArray* c : colors)
        Fill(*c, 1 + s, (DWORD)(0x1000 * s + (c - colors[0])));
    Fill(g.m_aAxisProportions, 2 + s, 0.25f * s);
    Fill(g.m_aZoomAxisProportions, 1 + s, 0.5f * s);
    g.m_fTextScale = 1.0f + s;
    g.m_fLegendTextScale = 2.0f + s;
}

// Each cast selects the members of one kind; a chart that is neither a PGraph nor a PieChart
// passes through unchanged.
void SetKindMembers(RBaseEnt& chart, int s)
{
    if (PGraph* p = dynamic_cast<PGraph*>(&chart)) {
        p->m_nPolarZoomLeft = 10 + s;
        p->m_nPolarZoomTop = 20 + s;
        p->m_fPolarZoomLeft = 0.125f * s;
        p->m_fPolarZoomTop = 0.25f * s;
        p->m_fPolarZoomExpansion = 1.5f + s;
    }
    if (PieChart* p = dynamic_cast<PieChart*>(&chart)) {
        // Alternates between 2 for odd seeds and 1 for even ones, so seeds 1 and 2 disagree.
        p->m_nUserSliceMode = 1 + s % 2;
        Fill(p->m_aSlicesToChart, 2 + s, (UINT)s);
        Fill(p->m_aSlicesToExplode, 1 + s, (UINT)s);
    }
}

// A chart of the kind whose stored state depends on the seed everywhere.
void Decorate(Chart& chart, int nSeed)
{
    // The integer properties go first because the later calls write members directly and must have
    // the last word on any member that a setter also touches.
    SetIntegers(chart.Base(), nSeed);
    SetCommonMembers(chart.Base(), nSeed);
    if (BaseGrph* g = dynamic_cast<BaseGrph*>(&chart.Base()))
        SetGraphMembers(*g, nSeed);
    SetKindMembers(chart.Base(), nSeed);
}

// One parameter of the suite: the chart kind and whether the partial or the full form is stored
// and loaded.
struct FormCase {
    DWORD nKind;
    bool bPartial;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as FormCase.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.nKind << (c.bPartial ? " partial" : " full");
}

// Holds no state: each test builds its own charts from GetParam(), so nothing carries over from
// one case to the next.
class RoundTrip : public ::testing::TestWithParam<FormCase> {};

TEST_P(RoundTrip, EveryIntegerPropertyReadsBackOnEveryAxis)
{
    // The untouched chart gets the target's seed but is never loaded. It therefore still shows
    // what the target held before the load, which is the expected value for properties the block
    // does not carry.
    Chart source(GetParam().nKind), target(GetParam().nKind), untouched(GetParam().nKind);
    Decorate(source, 1);
    Decorate(target, 2);
    Decorate(untouched, 2);
    // The same form flag goes to both calls. A failed load stops the test here, before hundreds of
    // comparisons could fail for the same reason.
    ASSERT_TRUE(target.Load(source.Store(GetParam().bPartial), GetParam().bPartial));
    for (int a = 0; a < OV_MAXAXES; ++a) {
        // All three charts must stand on the same axis, as each getter reads the working axis of
        // its own chart.
        SetWorkingAxis(source.Base(), a);
        SetWorkingAxis(target.Base(), a);
        SetWorkingAxis(untouched.Base(), a);
        for (size_t i = 0; i < IntPropertyCount(); ++i) {
            const IntProperty& p = IntPropertiesBegin()[i];
            LONG vTarget = 0;
            // Properties that SetIntegers could not write are passed over, because they hold no
            // seeded value to compare.
            if (!p.pfnGet(target.Base(), vTarget) || !Settable(p))
                continue;
            EXPECT_EQ(vTarget, ExpectedAfterLoad(GetParam().nKind, p, source.Base(), untouched.Base()))
                << "property " << p.nId << " axis " << a;
        }
    }
}

TEST_P(RoundTrip, ReStoringTheLoadedChartGivesTheSameBlock)
{
    Chart source(GetParam().nKind), target(GetParam().nKind);
    Decorate(source, 1);
    Decorate(target, 2);
    // A load puts the stored exponents into the host's members and leaves those in effect alone,
    // while a store takes the ones in effect. Without this copy, axis 0 would be stored again as
    // the target's 2 instead of the source's 1.
    CopyExponentsInEffect(source.Base(), target.Base());
    const Bytes block = source.Store(GetParam().bPartial);
    // Two failed stores could both be empty and compare equal, so an empty block must end the test
    // first.
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(target.Load(block, GetParam().bPartial));
    // After a partial load the target still has its own data and labels, so its full block cannot
    // match the source's. The partial blocks must agree after either kind of load.
    if (!GetParam().bPartial) {
        EXPECT_EQ(target.Store(false), block);
    }
    EXPECT_EQ(target.Store(true), source.Store(true));
}

TEST_P(RoundTrip, MembersBeyondTheIntegerPropertiesReadBack)
{
    Chart source(GetParam().nKind), target(GetParam().nKind);
    Decorate(source, 1);
    Decorate(target, 2);
    ASSERT_TRUE(target.Load(source.Store(GetParam().bPartial), GetParam().bPartial));
    const RBaseEnt& s = source.Base();
    const RBaseEnt& t = target.Base();
    EXPECT_EQ(t.m_szMainTitle, s.m_szMainTitle);
    EXPECT_EQ(t.m_szUserTableFont, s.m_szUserTableFont);
    EXPECT_EQ(t.m_rcPage.right, s.m_rcPage.right);
    EXPECT_EQ(t.m_fTitleScale, s.m_fTitleScale);
    EXPECT_EQ(t.m_aSubsetColors.GetSize(), s.m_aSubsetColors.GetSize());
    // The full form's lists: replaced by a full load, the target's own after a partial one.
    const bool bFull = !GetParam().bPartial;
    // Comparing the equality with bFull tests both directions: a full load that fails to replace
    // the list is an error, and so is a partial load that replaces it. This works only because the
    // two seeds give different sizes or values, here 7 against 8 items.
    EXPECT_EQ(t.m_aXData.GetSize() == s.m_aXData.GetSize(), bFull);
    EXPECT_EQ(t.m_aPointLabels.GetLabel(0) == s.m_aPointLabels.GetLabel(0), bFull);
    // Item 1 exists under both seeds, as the lists have 3 and 4 items. It is 0.5 in the source and
    // 0 in a target that kept its own list.
    EXPECT_EQ(t.m_aGraphAnnotationY.GetAt(1) == s.m_aGraphAnnotationY.GetAt(1), bFull);
    EXPECT_EQ(t.m_aMultiBottomTitles.m_szNumberPrefix == s.m_aMultiBottomTitles.m_szNumberPrefix, bFull);
    if (const BaseGrph* tg = dynamic_cast<const BaseGrph*>(&t)) {
        const BaseGrph& sg = source.Graph();
        for (int a = 0; a < OV_MAXAXES; ++a) {
            EXPECT_EQ(tg->m_szRightYAxisLabel[a], sg.m_szRightYAxisLabel[a]) << a;
            EXPECT_EQ(tg->m_dZoomMaxRightY[a], sg.m_dZoomMaxRightY[a]) << a;
            // The block carries the source's exponent in effect, and the load delivers it to the
            // host's member. For axis 1 that is 2.
            EXPECT_EQ(tg->m_nYExponent[a], sg.m_nActiveYExponent[a]) << a;
            EXPECT_EQ(tg->m_nRightYExponent[a], sg.m_nActiveRightYExponent[a]) << a;
            // The target was decorated with seed 2, so its own exponent for axis a is 2 + a. Any
            // other value would mean that the load had written the exponents in effect too.
            EXPECT_EQ(tg->m_nActiveYExponent[a], 2 + a) << "values in effect stay the target's";
        }
        EXPECT_EQ(tg->m_nXExponent, sg.m_nActiveXExponent);
        EXPECT_EQ(tg->m_nTopXExponent, sg.m_nActiveTopXExponent);
        // Only the first axis's stacked maximum is stored.
        EXPECT_EQ(tg->m_dManualMaxStacked[0], sg.m_dManualMaxStacked[0]);
        // The remaining axes keep what seed 2 gave them, 503 for axis 1, where the source has 502.
        for (int a = 1; a < OV_MAXAXES; ++a)
            EXPECT_EQ(tg->m_dManualMaxStacked[a], 502.0 + a) << a;
        EXPECT_EQ(tg->m_szBottomMarginText, sg.m_szBottomMarginText);
        EXPECT_EQ(tg->m_dZoomMaxTopX, sg.m_dZoomMaxTopX);
        EXPECT_EQ(tg->m_fLegendTextScale, sg.m_fLegendTextScale);
        EXPECT_EQ(tg->m_aUserRandomPointsToGraph.GetSize(), sg.m_aUserRandomPointsToGraph.GetSize());
        EXPECT_EQ(tg->m_aYDataD.GetAt(0) == sg.m_aYDataD.GetAt(0), bFull);
        EXPECT_EQ(tg->m_aPointColors.GetAt(0) == sg.m_aPointColors.GetAt(0), bFull);
        EXPECT_EQ(tg->m_aZoomAxisProportions.GetSize() == sg.m_aZoomAxisProportions.GetSize(), bFull);
        EXPECT_EQ(tg->m_aVertLineAnnotationTexts.GetLabel(0) == sg.m_aVertLineAnnotationTexts.GetLabel(0), bFull);
    }
    // Both charts were made with the same kind, so once the target proves to be a PGraph the
    // source's Polar() accessor applies as well. The pie check below depends on the same rule.
    if (const PGraph* tp = dynamic_cast<const PGraph*>(&t)) {
        EXPECT_EQ(tp->m_nPolarZoomTop, source.Polar().m_nPolarZoomTop);
        EXPECT_EQ(tp->m_fPolarZoomExpansion, source.Polar().m_fPolarZoomExpansion);
    }
    if (const PieChart* tp = dynamic_cast<const PieChart*>(&t)) {
        EXPECT_EQ(tp->m_nUserSliceMode, source.Pie().m_nUserSliceMode);
        // Unlike the lists compared with bFull, the slice lists are expected back in both forms.
        // The source has 3 slices to chart against the target's 4, and its first exploded slice is
        // 1 against 2.
        EXPECT_EQ(tp->m_aSlicesToChart.GetSize(), source.Pie().m_aSlicesToChart.GetSize());
        EXPECT_EQ(tp->m_aSlicesToExplode.GetAt(0), source.Pie().m_aSlicesToExplode.GetAt(0));
    }
}

// Four kinds in two forms make eight cases, and each TEST_P above runs once for every one of them.
// A new kind needs both of its rows.
const FormCase kForms[] = {
    {OVOT_GRAPH, false}, {OVOT_GRAPH, true}, {OVOT_PIECHART, false}, {OVOT_PIECHART, true},
    {OVOT_SGRAPH, false}, {OVOT_SGRAPH, true}, {OVOT_PGRAPH, false}, {OVOT_PGRAPH, true},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. The text from PrintTo contains a space, so a separate generator joins the kind's number
// and the form.
INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             return std::to_string(info.param.nKind) + (info.param.bPartial ? "Partial" : "Full");
                         });

TEST(PolarRoundTrip, TheSecondCopyOfTheCommonPartIsTheOneThatCounts)
{
    Chart source(OVOT_PGRAPH), target(OVOT_PGRAPH);
    source.Base().m_szMainTitle = "Second";
    Bytes block = source.Store();
    // "Second" in the first copy becomes "Firsts".
    const Bytes form = {6, 'S', 'e', 'c', 'o', 'n', 'd'};
    auto first = std::search(block.begin(), block.end(), form.begin(), form.end());
    ASSERT_NE(first, block.end());
    // A second copy has to exist, or the edit below would change the only title and the test would
    // prove nothing about which copy wins.
    ASSERT_NE(std::search(first + 1, block.end(), form.begin(), form.end()), block.end());
    // Skips the length byte. The replacement also has six characters, so the length stays right
    // and nothing after it moves.
    std::copy_n("Firsts", 6, first + 1);
    ASSERT_TRUE(target.Load(block));
    EXPECT_EQ(target.Base().m_szMainTitle, "Second");
}

TEST(LoadedState, NeitherReinitialisesNorMarksTheChart)
{
    Chart source(OVOT_GRAPH), target(OVOT_GRAPH);
    source.Base().m_nSubsets = 3;
    // Both flags are cleared by hand, so finding one set afterwards can only be the work of the
    // load.
    target.Base().m_bReinitializePending = FALSE;
    target.Base().m_bResetImagePending = FALSE;
    ASSERT_TRUE(target.Load(source.Store()));
    EXPECT_EQ(target.Base().m_nSubsets, 3);
    EXPECT_FALSE(target.Base().m_bReinitializePending);
    EXPECT_FALSE(target.Base().m_bResetImagePending);
}

// What an allocator's rounding adds after the last item is ignored; more
// bytes than that belong to a block of another kind or form.
TEST(LoadedState, ExcessBytesOfTheAllocatorAreIgnoredMoreAreRefused)
{
    Chart source(OVOT_SGRAPH), target(OVOT_SGRAPH);
    Decorate(source, 3);
    const Bytes block = source.Store();
    // Taken before any load, this is the reference that shows a refused block leaves the target
    // exactly as it was.
    const Bytes before = target.Store();
    // The limit lies between 15 and 16 excess bytes: 16 is refused here and 15 is accepted below.
    // The refusals come first, while the target still has its initial state to compare with.
    EXPECT_FALSE(target.Load(block, false, 16));
    EXPECT_FALSE(target.Load(block, false, 4096));
    EXPECT_EQ(target.Store(), before);
    ASSERT_TRUE(target.Load(block, false, 15));
    // The copy must wait until the comparison with the earlier block is done, because it changes
    // what the target stores. The load leaves these exponents alone, so copying them after it
    // works as well as before.
    CopyExponentsInEffect(source.Base(), target.Base());
    EXPECT_EQ(target.Store(true), source.Store(true));
}

} // namespace
