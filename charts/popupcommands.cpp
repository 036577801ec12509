/*
 * Turns menu ids into settings and back through tables whose rows carry a bit for each graph kind
 * they serve. Before a menu shows, the marking function reads the values in effect and sets check
 * marks and the state of Undo Zoom. When a command arrives, the change function writes the value
 * in effect and reports whether there is something to apply. The apply function then copies the
 * values in effect to the user copies and has the chart apply those, so it must run after the
 * change.
 */
#include "charts/popupcommands.h"
#include "framework/chartcommands.h"
#include <iterator>

namespace {

// A method's id is this base plus its value, so 53012 stands for method 2.
const UINT kMethodFirst = 53010;
const UINT kGraphMethodLast = 53029;

// Plotting-method items each kind handles.
const UINT kSGraphMethods[] = {53010, 53011, 53012, 53013, 53014, 53018, 53021,
                               53022, 53023, 53025, 53026, 53027};
const UINT kPGraphMethods[] = {53010, 53011, 53012, 53027};

// The graph takes the whole id range, while the other two kinds look the id up in their lists. A
// kind that is neither graph nor scientific graph falls to the polar list.
bool HandlesMethod(unsigned nKind, UINT nID)
{
    if (nKind == OV_MENU_GRAPH)
        return nID >= kMethodFirst && nID <= kGraphMethodLast;
    const UINT* pFirst = nKind == OV_MENU_SGRAPH ? kSGraphMethods : kPGraphMethods;
    const UINT* pLast = nKind == OV_MENU_SGRAPH ? std::end(kSGraphMethods) : std::end(kPGraphMethods);
    for (const UINT* p = pFirst; p != pLast; ++p)
        if (*p == nID)
            return true;
    return false;
}

// These accessors return references, so one table entry serves both to read a setting for its mark
// and to write it for a command.
int& FirstAxisMethod(BaseGrph& g) { return g.m_nActivePlottingMethod[0]; }
int& GridLines(BaseGrph& g) { return g.m_nActiveGridLines; }
int& GraphOrTable(BaseGrph& g) { return g.m_nActiveGraphOrTable; }
int& SubsetsToTable(BaseGrph& g) { return g.m_nActiveSubsetsToTable; }
int& LabelOrientation(BaseGrph& g) { return g.m_nActivePointLabelOrientation; }

// Items that choose one value of a setting: id = first + value.
struct ValueItems {
    UINT nFirst;
    int nCount;
    unsigned nKinds;
    int& (*pfnValue)(BaseGrph&);
};

// The first row maps ids 53032 to 53035 to grid-line values 0 to 3. Ranges offered to the same
// kind must not overlap, since the first matching row ends the search.
const ValueItems kValueItems[] = {
    {53032, 4, OV_MENU_GRAPHKINDS, &GridLines},
    {53037, 3, OV_MENU_GRAPH, &GraphOrTable},
    {53040, 2, OV_MENU_GRAPH, &SubsetsToTable},
    {53056, 3, OV_MENU_GRAPH, &LabelOrientation},
};

bool FirstAxisHasComparisons(const BaseGrph& g) { return g.m_aComparisonSubsets[0].GetSize() > 0; }
bool DataLabelsOffered(const BaseGrph& g) { return g.m_nDataLabelSource != 0; }

// Items that switch a setting; the mark shows only while its item can be in
// the menu (null: always).
struct ToggleItem {
    UINT nID;
    unsigned nKinds;
    BOOL BaseGrph::*pActive;
    bool (*pfnMarked)(const BaseGrph&);
    bool bKindCommand;   // the framework toggles the others itself
};

// The last row is marked here but not toggled by OvChangeKindValue, as its final flag is false.
const ToggleItem kToggleItems[] = {
    {53031, OV_MENU_GRAPHKINDS, &BaseGrph::m_bActiveComparisonsAsNormal, &FirstAxisHasComparisons, true},
    {53036, OV_MENU_GRAPHKINDS, &BaseGrph::m_bActiveGridInFront, nullptr, true},
    {53043, OV_MENU_SGRAPH | OV_MENU_PGRAPH, &BaseGrph::m_bActiveIncludeDataLabels, &DataLabelsOffered, true},
    {53054, OV_MENU_GRAPHKINDS, &BaseGrph::m_bActiveMarkDataPoints, nullptr, true},
    {53055, OV_MENU_GRAPHKINDS, &BaseGrph::m_bActiveShowAnnotations, nullptr, false},
};

// A setting's user copy and its value in effect.
struct UserCopy {
    // BOOL is a typedef of int, so flags and numbers share this one pointer type.
    int BaseGrph::*pUser;
    int BaseGrph::*pActive;
    unsigned nKinds;
};

// A setting a kind can change needs a row with that kind's bit, or its new value never reaches the
// user copy that OvApplyKindCommand applies.
const UserCopy kUserCopies[] = {
    {&BaseGrph::m_nUserGridLines, &BaseGrph::m_nActiveGridLines, OV_MENU_GRAPHKINDS},
    {&BaseGrph::m_bUserGridInFront, &BaseGrph::m_bActiveGridInFront, OV_MENU_GRAPHKINDS},
    {&BaseGrph::m_bUserIncludeDataLabels, &BaseGrph::m_bActiveIncludeDataLabels, OV_MENU_SGRAPH | OV_MENU_PGRAPH},
    {&BaseGrph::m_bUserComparisonsAsNormal, &BaseGrph::m_bActiveComparisonsAsNormal, OV_MENU_GRAPHKINDS},
    {&BaseGrph::m_bUserRandomPoints, &BaseGrph::m_bActiveRandomPoints, OV_MENU_GRAPH},
    {&BaseGrph::m_nUserPointsToView, &BaseGrph::m_nActivePointsToView, OV_MENU_GRAPH},
    {&BaseGrph::m_nUserPointLabelOrientation, &BaseGrph::m_nActivePointLabelOrientation, OV_MENU_GRAPH},
    {&BaseGrph::m_nUserGraphOrTable, &BaseGrph::m_nActiveGraphOrTable, OV_MENU_GRAPH},
    {&BaseGrph::m_nUserSubsetsToTable, &BaseGrph::m_nActiveSubsetsToTable, OV_MENU_GRAPH},
    {&BaseGrph::m_bUserMarkDataPoints, &BaseGrph::m_bActiveMarkDataPoints, OV_MENU_GRAPHKINDS},
    {&BaseGrph::m_bUserShowAnnotations, &BaseGrph::m_bActiveShowAnnotations, OV_MENU_GRAPHKINDS},
    {&BaseGrph::m_nUserReservedSetting, &BaseGrph::m_nActiveReservedSetting, OV_MENU_GRAPHKINDS},
};

void CheckOneOf(HMENU hMenu, UINT nFirst, int nCount, int nChecked)
{
    // Old marks are cleared first, because the menu handle may still carry those of an earlier
    // value.
    for (int i = 0; i < nCount; ++i)
        ::CheckMenuItem(hMenu, nFirst + (UINT)i, MF_BYCOMMAND | MF_UNCHECKED);
    // A value outside the items marks none (rather than an item of another setting).
    if (nChecked >= 0 && nChecked < nCount)
        ::CheckMenuItem(hMenu, nFirst + (UINT)nChecked, MF_BYCOMMAND | MF_CHECKED);
}

void Check(HMENU hMenu, UINT nID, BOOL bChecked)
{
    ::CheckMenuItem(hMenu, nID, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
}

// The method submenu is in the menu of the graph and the scientific graph
// only with one axis.
bool MethodMenuShown(const BaseGrph& g, unsigned nKind)
{
    return g.m_bAllowMethodChange && (nKind == OV_MENU_PGRAPH || g.m_aSubsetsPerAxis.GetSize() == 1);
}

void MarkMethods(BaseGrph& g, unsigned nKind)
{
    for (UINT nID = kMethodFirst; nID <= kGraphMethodLast; ++nID)
        if (HandlesMethod(nKind, nID))
            Check(g.m_hPopupMenu, nID, FALSE);
    // An active method the kind does not offer gets no mark: value 3 is id 53013, which the polar
    // list lacks.
    const UINT nChecked = kMethodFirst + (UINT)g.m_nActivePlottingMethod[0];
    if (HandlesMethod(nKind, nChecked))
        Check(g.m_hPopupMenu, nChecked, TRUE);
}

} // namespace

void OvMarkKindMenu(BaseGrph& g, unsigned nKind)
{
    HMENU hMenu = g.m_hPopupMenu;
    if (!hMenu)
        return;
    if (MethodMenuShown(g, nKind))
        MarkMethods(g, nKind);
    for (const ValueItems& items : kValueItems)
        if (items.nKinds & nKind)
            CheckOneOf(hMenu, items.nFirst, items.nCount, items.pfnValue(g));
    for (const ToggleItem& item : kToggleItems)
        if ((item.nKinds & nKind) && (!item.pfnMarked || item.pfnMarked(g)))
            Check(hMenu, item.nID, g.*item.pActive);
    // With a zoom style set, Undo Zoom is enabled while a zoom is in force and greyed otherwise;
    // without one its state is left alone.
    if (g.m_nZoomStyle != 0)
        ::EnableMenuItem(hMenu, OVCMD_UNDOZOOM, MF_BYCOMMAND | (g.m_bZoomed ? MF_ENABLED : MF_GRAYED));
}

bool OvChangeKindValue(BaseGrph& g, unsigned nKind, UINT nID)
{
    if (HandlesMethod(nKind, nID)) {
        const int nMethod = (int)(nID - kMethodFirst);
        // Choosing the method already in effect reports false, which spares the caller a rebuild
        // of the image.
        if (FirstAxisMethod(g) == nMethod)
            return false;
        FirstAxisMethod(g) = nMethod;
        return true;
    }
    for (const ValueItems& items : kValueItems) {
        if (!(items.nKinds & nKind) || nID < items.nFirst || nID >= items.nFirst + (UINT)items.nCount)
            continue;
        // For the graph, id 53038 selects the row starting at 53037 and stores 1, or returns false
        // if 1 is already there.
        int& nValue = items.pfnValue(g);
        if (nValue == (int)(nID - items.nFirst))
            return false;
        nValue = (int)(nID - items.nFirst);
        return true;
    }
    for (const ToggleItem& item : kToggleItems) {
        if (item.bKindCommand && (item.nKinds & nKind) && item.nID == nID) {
            // A toggle has no value already in effect, so it flips and reports a change each time.
            g.*item.pActive = g.*item.pActive ? FALSE : TRUE;
            return true;
        }
    }
    // The true result still sends the caller down the apply path, so a common command is followed
    // by a copy and a rebuild.
    return true;   // the common commands and other ids change nothing here
}

void OvApplyKindCommand(BaseGrph& g, unsigned nKind)
{
    // The polar graph keeps the methods of its one axis only.
    const int nAxes = nKind == OV_MENU_PGRAPH ? 1 : OV_MAXAXES;
    // Methods are held per axis and so are copied in a loop of their own, outside the table.
    for (int a = 0; a < nAxes; ++a) {
        g.m_nUserPlottingMethod[a] = g.m_nActivePlottingMethod[a];
        g.m_nUserComparisonMethod[a] = g.m_nActiveComparisonMethod[a];
    }
    for (const UserCopy& copy : kUserCopies)
        if (copy.nKinds & nKind)
            g.*copy.pUser = g.*copy.pActive;
    // Once the user copies are in use, the user's own lists must survive, so the host's lists no
    // longer overwrite them.
    if (!g.m_bUseUserSettings) {
        g.m_aUserRandomSubsetsToGraph.Copy(g.m_aRandomSubsetsToGraph);
        if (nKind == OV_MENU_GRAPH)
            g.m_aUserRandomPointsToGraph.Copy(g.m_aRandomPointsToGraph);
    }
    // Has to come last, as it works from the user copies filled above.
    g.ApplyUserChanges();
}
