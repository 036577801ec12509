/* ovgraphs.h: the host interface of OVGRAP32.dll.
   Every function is __stdcall with an undecorated name; link with libOVGRAP32.a
   or load the library and look the functions up by name or ordinal. */
#ifndef OVGRAPHS_H
#define OVGRAPHS_H

#include <windows.h>

/* ---- Hot spots: clickable regions of a chart image (property 2610) ---- */
#define OVSPOT_NONE                0
#define OVSPOT_SUBSET              1
#define OVSPOT_POINT               2
#define OVSPOT_GRAPH               3
#define OVSPOT_TABLE               4
#define OVSPOT_DATAPOINT           5
#define OVSPOT_ANNOTATION          6
#define OVSPOT_XAXISANNOTATION     7
#define OVSPOT_YAXISANNOTATION     8
#define OVSPOT_HORZLINEANNOTATION  9
#define OVSPOT_VERTLINEANNOTATION  10

#pragma pack(push, 4)
typedef struct tagHOTSPOT {
    RECT rect;          /* image units (5000 x 5000) */
    int  nType;         /* OVSPOT_ value */
    int  nIndex1;       /* subset, point or annotation, by type */
    int  nIndex2;       /* point of a data-point spot, else 0 */
} HOTSPOT;
#pragma pack(pop)
typedef char ovgraphs_hotspot_size_check[(sizeof(HOTSPOT) == 28) ? 1 : -1];
/* ---- end of hot spots ---- */

/* ---- Graph click: the last click in a graph's grid area (property 3023) ---- */
#pragma pack(push, 4)
typedef struct tagGRAPHCLICK {
    int    nAxis;       /* axis index of the click */
    int    nReserved;   /* no meaning; hosts ignore it */
    double dX;          /* data units of that axis */
    double dY;
} GRAPHCLICK;
#pragma pack(pop)
typedef char ovgraphs_graphclick_size_check[(sizeof(GRAPHCLICK) == 24) ? 1 : -1];
/* ---- end of graph click ---- */

/* ---- Chart lifecycle: kinds, notifications, messages, reset actions ---- */
#define OVOT_GRAPH          300
#define OVOT_PIECHART       302
#define OVOT_SGRAPH         304
#define OVOT_PGRAPH         308

/* WM_COMMAND codes (high word of wParam) sent to the chart's parent */
#define OVN_CURSORMOVED     0xF71
#define OVN_CLICK           0xF72
#define OVN_DOUBLECLICK     0xF73
#define OVN_GOTFOCUS        0xF74
#define OVN_LOSTFOCUS       0xF75
#define OVN_CUSTOMSAPPLIED  0xF79
#define OVN_ZOOMED          0xF7E
#define OVN_UNZOOMED        0xF7F
#define OVN_RIGHTCLICK      0xF80
#define OVN_MOUSEMOVED      0xF81

/* Private messages with the host */
#define OVM_FITTOPAGE       0xF76
#define OVM_INVALIDATE      0xF7A

/* Reset-image actions */
#define OVRI_TOTAL          0
#define OVRI_SUBSETS        1
#define OVRI_POINTS         2
#define OVRI_EXPORT         9
/* ---- end of chart lifecycle constants ---- */

/* ---- Named values a host passes or reads ---- */
/* Viewing styles (2230, 2235) */
#define OVVIEW_COLOR                0
#define OVVIEW_MONOCHROME           1
#define OVVIEW_MONOSYMBOLS          2
/* Text sizes (2435, 2440) */
#define OVFONT_LARGE                0
#define OVFONT_MEDIUM               1
#define OVFONT_SMALL                2
/* Print orientation (2150): any value but these two means landscape */
#define OVPRINT_DEFAULT             0
#define OVPRINT_LANDSCAPE           1
#define OVPRINT_PORTRAIT            2
/* Data cursor (2617), its text (2620) and OVdrawcursor's mode */
#define OVCURSOR_NONE               0
#define OVCURSOR_LINE               1
#define OVCURSOR_CROSS              2
#define OVCURSOR_BOX                3
#define OVPROMPT_NONE               0
#define OVPROMPT_X                  1
#define OVPROMPT_Y                  2
#define OVPROMPT_XY                 3
#define OVCURDRAW_DRAW              0
#define OVCURDRAW_MOVE              1   /* removes the cursor shown, draws it anew and notifies */
#define OVCURDRAW_ERASE             2
/* Grid lines (3100, 3105) */
#define OVGRID_BOTH                 0
#define OVGRID_YAXIS                1
#define OVGRID_XAXIS                2
#define OVGRID_NONE                 3
/* Graph or table (3355, 3360) and the table's rows (3365, 3370) */
#define OVDISP_GRAPH                0
#define OVDISP_TABLE                1
#define OVDISP_GRAPHWITHTABLE       2
#define OVTABLE_GRAPHEDSUBSETS      0
#define OVTABLE_ALLSUBSETS          1
/* Point-label orientation (3345, 3350) */
#define OVPTLABEL_AUTOMATIC         0
#define OVPTLABEL_VERTICAL          1
#define OVPTLABEL_HORIZONTAL        2
/* Zoom by Shift+drag (3282) and what a drag does (3247) */
#define OVZOOM_NONE                 0
#define OVZOOM_HORIZONTAL           1
#define OVZOOM_VERTICAL             2
#define OVZOOM_BOTH                 3
#define OVDRAG_ZOOM                 0
#define OVDRAG_BOX                  1
#define OVDRAG_LINE                 2
/* Data-label source (3642) */
#define OVDATALABEL_NONE            0
#define OVDATALABEL_VALUES          1
#define OVDATALABEL_POINTLABELS     2
#define OVDATALABEL_TEXTS           3
/* Pie chart: slice labels (3910) */
#define OVPIELABEL_PCT              0
#define OVPIELABEL_VALUE            1

/* Plotting methods (3090, 3095; the comparison method 3011, 3012) */
#define OVPLOT_LINE                 0
#define OVPLOT_BAR                  1
#define OVPLOT_POINTS               2
#define OVPLOT_AREA                 3
#define OVPLOT_AREASTACKED          4
#define OVPLOT_AREASTACKEDPERCENT   5
#define OVPLOT_BARSTACKED           6
#define OVPLOT_BARSTACKEDPERCENT    7
#define OVPLOT_POINTSBESTFITLINE    8
#define OVPLOT_POINTSBESTFITLINE2   9
#define OVPLOT_HISTOGRAM            10
#define OVPLOT_HIGHLOW              11
#define OVPLOT_BUBBLE               12   /* scientific graph; the graph draws it as points */
#define OVPLOT_POINTSBESTFITCURVE   13
#define OVPLOT_POINTSBESTFITCURVE2  14
#define OVPLOT_POINTSSPLINE         15
#define OVPLOT_SPLINE               16
#define OVPLOT_POINTSLINE           17
#define OVPLOT_HORIZONTALBAR        18

/* Point markers (3270; codes 12 to 35 repeat the twelve shapes) */
#define OVMARK_PLUS                 0
#define OVMARK_CROSS                1
#define OVMARK_CIRCLE               2
#define OVMARK_FILLEDCIRCLE         3
#define OVMARK_SQUARE               4
#define OVMARK_FILLEDSQUARE         5
#define OVMARK_DIAMOND              6
#define OVMARK_FILLEDDIAMOND        7
#define OVMARK_TRIANGLEUP           8
#define OVMARK_FILLEDTRIANGLEUP     9
#define OVMARK_TRIANGLEDOWN         10
#define OVMARK_FILLEDTRIANGLEDOWN   11

/* Line types (3271, 3216, 3221) */
#define OVLINE_SOLID                0
#define OVLINE_DASH                 1
#define OVLINE_DOT                  2
#define OVLINE_DASHDOT              3
#define OVLINE_DASHDOTDOT           4
#define OVLINE_WIDE                 5
#define OVLINE_WIDER                6

/* Annotation types (3246 and the legend samples 2625); the + forms take an
   OVMARK_ or OVLINE_ code. OVANNOT_RIGHTAXIS added to a type places the
   annotation by the right Y axis of its axis. */
#define OVANNOT_TEXT                0
#define OVANNOT_MARKER              1    /* + marker, up to 36 */
#define OVANNOT_POINTER             37
#define OVANNOT_LINESTART           38   /* + line type */
#define OVANNOT_LINECONTINUE        45
#define OVANNOT_CORNER1             46
#define OVANNOT_CORNER2             47
#define OVANNOT_RECT                48   /* + line type */
#define OVANNOT_FILLEDRECT          55
#define OVANNOT_ROUNDRECT           56   /* + line type */
#define OVANNOT_FILLEDROUNDRECT     63
#define OVANNOT_ELLIPSE             64   /* + line type */
#define OVANNOT_FILLEDELLIPSE       71
#define OVANNOT_RIGHTAXIS           1000

/* Help contexts that OVgethelpcontext gives for chart windows */
#define OVHELP_GRAPH                10
#define OVHELP_SGRAPH               130
#define OVHELP_PIECHART             220

/* Diagnostics: the numbers OVDebugOutput takes and the library writes while
   the debug switch (2629) is on */
#define OVDBG_CREATEFAILED          50002
#define OVDBG_PAGEWIDTHZERO         50003
#define OVDBG_PAGEHEIGHTZERO        50004
#define OVDBG_EXPORTDIMENSION       50005
#define OVDBG_EXPORTASPECT          50006
#define OVDBG_NORASTER              50007
#define OVDBG_OBJECTSLEFT           50008
#define OVDBG_BADHANDLE             50009
#define OVDBG_NULLDATA              50010
#define OVDBG_NULLDESTINATION       50011
#define OVDBG_UNKNOWNPROPERTY       50012
#define OVDBG_MEMORYEXCEPTION       50013
#define OVDBG_CREATEARGS            50014
#define OVDBG_CREATETYPE            50015
#define OVDBG_LOADARG               50016
#define OVDBG_STOREARG              50017
#define OVDBG_RESETIMAGEACTION      50018   /* never written */
#define OVDBG_NULLFILENAME          50019
#define OVDBG_BITMAPDIMENSIONS      50020
#define OVDBG_INVALIDDATA           50021
#define OVDBG_WRONGTYPE             50022   /* never written */
#define OVDBG_FORCINGGRAPH          50023
#define OVDBG_FORCINGSGRAPH         50024
#define OVDBG_FORCINGPIECHART       50025
#define OVDBG_FORCINGBOTH           50026
#define OVDBG_FORCINGRESETIMAGE     50027
#define OVDBG_RANDOMSUBSETINDEX     50028
#define OVDBG_RANDOMPOINTINDEX      50029
#define OVDBG_AUTOSTATSUBSET        50030
#define OVDBG_DESTROYWHILEPRINTING  50031   /* OVdestroy refused while the chart prints */
/* ---- end of named values ---- */

/* ---- Integer properties: identifiers of OVnset and OVnget ---- */
#define OVP_nOBJECTTYPE                      2100 /* the chart kind code; all kinds; default set by the chart kind's constructor */
#define OVP_nSUBSETS                         2115 /* number of subsets, at least 1; all kinds; default 1 */
#define OVP_nPOINTS                          2120 /* number of points per subset, at least 1; all kinds; default 4 */
#define OVP_nMONOSYMBOLSTOGGLE               2145 /* the monochrome style that key S selects next; all kinds; default 0 */
#define OVP_nPRINTORIENTATION                2150 /* printer orientation: 0 the printer's, 2 portrait, any other value landscape; all kinds; default 1 */
#define OVP_nCACHEBITMAP                     2155 /* the window paints through the bitmap cache; all kinds; default 0 */
#define OVP_n3DDIALOGS                       2160 /* the chart's dialogs get the 3-D control look; all kinds; default 1 */
#define OVP_nALLOWCUSTOMIZATION              2165 /* the customisation sheet is offered; all kinds; default 1 */
#define OVP_nALLOWEXPORTING                  2170 /* export, print and text export are offered; all kinds; default 1 */
#define OVP_nALLOWMAXIMIZATION               2175 /* the maximised view is offered; all kinds; default 1 */
#define OVP_nALLOWPOPUP                      2180 /* the popup menu is offered; all kinds; default 1 */
#define OVP_nALLOWUSERINTERFACE              2185 /* keyboard and mouse interaction; all kinds; default 1 */
#define OVP_nPAGEWIDTH                       2200 /* page size for fitting the window to a page; all kinds; default 800 */
#define OVP_nPAGEHEIGHT                      2205 /* page size for fitting the window to a page; all kinds; default 620 */
#define OVP_nVIEWCHANGED                     2215 /* the user changed the view; only the host reads and clears it; all kinds; default 0 */
#define OVP_nDIALOGACTIVE                    2220 /* a modal dialog of the chart is open; all kinds; default 0 */
#define OVP_nUSEUSERSETTINGS                 2225 /* the user copies are in effect; all kinds; default 0 */
#define OVP_nVIEWINGSTYLE                    2230 /* viewing style: OVVIEW_COLOR 0, OVVIEW_MONOCHROME 1, OVVIEW_MONOSYMBOLS 2; all kinds; default 0 */
#define OVP_nUSERVIEWINGSTYLE                2235 /* user copy of 2230; all kinds; default 0 */
#define OVP_nDATASHADOWS                     2240 /* data shadows; all kinds; default 1 (polar 0) */
#define OVP_nUSERDATASHADOWS                 2245 /* user copy: data shadows; all kinds; default 1 (polar 0) */
#define OVP_dwMONODESKBACKCOLOR              2250 /* desk background, monochrome styles; all kinds; default 0xFFFFFF */
#define OVP_dwMONODESKFORECOLOR              2255 /* desk text, monochrome styles; all kinds; default 0x000000 */
#define OVP_dwMONOSHADOWCOLOR                2260 /* panel shadow, monochrome styles; all kinds; default 0x808080 */
#define OVP_dwMONOGRAPHFORECOLOR             2265 /* graph foreground, monochrome styles; all kinds; default 0x000000 */
#define OVP_dwMONOGRAPHBACKCOLOR             2270 /* graph background, monochrome styles; all kinds; default 0xFFFFFF */
#define OVP_dwMONOTABLEFORECOLOR             2275 /* table text, monochrome styles; all kinds; default 0x000000 */
#define OVP_dwMONOTABLEBACKCOLOR             2280 /* table background, monochrome styles; all kinds; default 0xFFFFFF */
#define OVP_dwUSERMONODESKBACKCOLOR          2285 /* user copy: desk background, monochrome; all kinds; default 0xFFFFFF */
#define OVP_dwUSERMONODESKFORECOLOR          2290 /* user copy: desk text, monochrome; all kinds; default 0x000000 */
#define OVP_dwUSERMONOSHADOWCOLOR            2295 /* user copy: panel shadow, monochrome; all kinds; default 0x808080 */
#define OVP_dwUSERMONOGRAPHFORECOLOR         2300 /* user copy: graph foreground, monochrome; all kinds; default 0x000000 */
#define OVP_dwUSERMONOGRAPHBACKCOLOR         2305 /* user copy: graph background, monochrome; all kinds; default 0xFFFFFF */
#define OVP_dwUSERMONOTABLEFORECOLOR         2310 /* user copy: table text, monochrome; all kinds; default 0x000000 */
#define OVP_dwUSERMONOTABLEBACKCOLOR         2315 /* user copy: table background, monochrome; all kinds; default 0xFFFFFF */
#define OVP_dwDESKBACKCOLOR                  2320 /* desk background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwDESKFORECOLOR                  2325 /* desk text, colour style; all kinds; default 0x000000 */
#define OVP_dwSHADOWCOLOR                    2330 /* panel shadow, colour style; all kinds; default 0x808080 */
#define OVP_dwGRAPHFORECOLOR                 2335 /* graph foreground, colour style; all kinds; default 0x000000 */
#define OVP_dwGRAPHBACKCOLOR                 2340 /* graph background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwTABLEFORECOLOR                 2345 /* table text, colour style; all kinds; default 0x000000 */
#define OVP_dwTABLEBACKCOLOR                 2350 /* table background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwUSERDESKBACKCOLOR              2355 /* user copy: desk background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwUSERDESKFORECOLOR              2360 /* user copy: desk text, colour style; all kinds; default 0x000000 */
#define OVP_dwUSERSHADOWCOLOR                2365 /* user copy: panel shadow, colour style; all kinds; default 0x808080 */
#define OVP_dwUSERGRAPHFORECOLOR             2370 /* user copy: graph foreground, colour style; all kinds; default 0x000000 */
#define OVP_dwUSERGRAPHBACKCOLOR             2375 /* user copy: graph background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwUSERTABLEFORECOLOR             2380 /* user copy: table text, colour style; all kinds; default 0x000000 */
#define OVP_dwUSERTABLEBACKCOLOR             2385 /* user copy: table background, colour style; all kinds; default 0xFFFFFF */
#define OVP_dwCURRENTDESKBACKCOLOR           2390 /* desk background in use (read only); all kinds */
#define OVP_dwCURRENTDESKFORECOLOR           2395 /* desk text in use (read only); all kinds */
#define OVP_dwCURRENTSHADOWCOLOR             2400 /* panel shadow in use (read only); all kinds */
#define OVP_dwCURRENTGRAPHFORECOLOR          2405 /* graph foreground in use (read only); all kinds */
#define OVP_dwCURRENTGRAPHBACKCOLOR          2410 /* graph background in use (read only); all kinds */
#define OVP_dwCURRENTTABLEFORECOLOR          2415 /* table text in use (read only); all kinds */
#define OVP_dwCURRENTTABLEBACKCOLOR          2420 /* table background in use (read only); all kinds */
#define OVP_nPRECISION                       2425 /* decimals of shown values, 0 to 3; all kinds; default 3 */
#define OVP_nUSERPRECISION                   2430 /* user copy: decimals of shown values, 0 to 3; all kinds; default 3 */
#define OVP_nFONTSIZE                        2435 /* text size: OVFONT_LARGE 0, OVFONT_MEDIUM 1, OVFONT_SMALL 2; all kinds; default 1 */
#define OVP_nUSERFONTSIZE                    2440 /* user copy of 2435; all kinds; default 1 */
#define OVP_nMAINTITLEBOLD                   2450 /* main title bold; all kinds; default 0 */
#define OVP_nMAINTITLEITALIC                 2455 /* main title italic; all kinds; default 0 */
#define OVP_nMAINTITLEUNDERLINE              2460 /* main title underline; all kinds; default 0 */
#define OVP_nUSERMAINTITLEBOLD               2470 /* user copy: main title bold; all kinds; default 0 */
#define OVP_nUSERMAINTITLEITALIC             2475 /* user copy: main title italic; all kinds; default 0 */
#define OVP_nUSERMAINTITLEUNDERLINE          2480 /* user copy: main title underline; all kinds; default 0 */
#define OVP_nSUBTITLEBOLD                    2490 /* subtitle bold; all kinds; default 0 */
#define OVP_nSUBTITLEITALIC                  2495 /* subtitle italic; all kinds; default 0 */
#define OVP_nSUBTITLEUNDERLINE               2500 /* subtitle underline; all kinds; default 0 */
#define OVP_nUSERSUBTITLEBOLD                2510 /* user copy: subtitle bold; all kinds; default 0 */
#define OVP_nUSERSUBTITLEITALIC              2515 /* user copy: subtitle italic; all kinds; default 0 */
#define OVP_nUSERSUBTITLEUNDERLINE           2520 /* user copy: subtitle underline; all kinds; default 0 */
#define OVP_nLABELBOLD                       2530 /* label bold; all kinds; default 0 */
#define OVP_nLABELITALIC                     2535 /* label italic; all kinds; default 0 */
#define OVP_nLABELUNDERLINE                  2540 /* label underline; all kinds; default 0 */
#define OVP_nUSERLABELBOLD                   2550 /* user copy: label bold; all kinds; default 0 */
#define OVP_nUSERLABELITALIC                 2555 /* user copy: label italic; all kinds; default 0 */
#define OVP_nUSERLABELUNDERLINE              2560 /* user copy: label underline; all kinds; default 0 */
#define OVP_nMEMORYBITMAP                    2575 /* client-size bitmap of the bitmap cache; all kinds; default 0 */
#define OVP_nMEMORYDC                        2580 /* memory device context of the bitmap cache; all kinds; default 0 */
#define OVP_nSUBSETHOTSPOTS                  2600 /* hot spots on subset legend entries and table row labels; all kinds; default 0 */
#define OVP_nPOINTHOTSPOTS                   2605 /* hot spots on point labels, the table header and pie slices; all kinds; default 0 */
#define OVP_nAUTOREFRESH                     2615 /* pending re-initialisations and image rebuilds are performed on demand; all kinds; default 1 */
#define OVP_nCURSORRESERVED                  2616 /* stored, returned and persisted; nothing else reads it; all kinds; default 0 */
#define OVP_nCURSORMODE                      2617 /* data cursor: OVCURSOR_NONE 0, _LINE 1, _CROSS 2, _BOX 3; all kinds; default 0 */
#define OVP_nCURSORSUBSET                    2618 /* subset at the data cursor; all kinds; default 0 */
#define OVP_nCURSORPOINT                     2619 /* point at the data cursor; all kinds; default 0 */
#define OVP_nCURSORPROMPT                    2620 /* cursor text: OVPROMPT_NONE 0, _X 1, _Y 2, _XY 3; all kinds; default 2 */
#define OVP_nMOUSEPROMPT                     2621 /* the coordinates under the mouse are shown while it moves; all kinds; default 0 */
#define OVP_nMOUSECURSORCONTROL              2622 /* a click on a data point moves the cursor there; all kinds; default 0 */
#define OVP_nALLOWANNOTATIONCONTROL          2623 /* the user may switch annotations on and off (popup item, General page); all kinds; default 0 */
#define OVP_nSUBSETSCROLLPOS                 2628 /* first scrolling subset shown; all kinds; default 1 */
#define OVP_nDEBUGOUTPUT                     2629 /* diagnostics switch of the whole process, not of the chart; all kinds; default 0 */
#define OVP_nFOCUSFRAME                      2632 /* the focus frame is drawn while the chart has the focus; all kinds; default 1 */
#define OVP_nSUBSETMAJOR                     2636 /* layout of every subsets x points array: 1 subset after subset (index = subset x points + point); all kinds; default 1 */
#define OVP_nRESERVEDOPTION                  2638 /* stored, returned and persisted; nothing else reads it; all kinds; default 1 */
#define OVP_nBITMAPDIRTY                     2905 /* the cached bitmap must be redrawn; all kinds */
#define OVP_nCLEARKEY                        2910 /* key U sends WM_CLEAR to the parent; all kinds; default 0 */
#define OVP_nHOSTWINDOW                      2915 /* the host window that shows the chart; all kinds; default 0 */
#define OVP_nWORKINGAXIS                     3006 /* axis addressed by the per-axis properties; graph kinds; default 0 */
#define OVP_nLOGEXPONENTLABELS               3009 /* logarithmic axes label decades as 10 with a superscript exponent; graph kinds; default 1 */
#define OVP_nLIMITBANDS                      3010 /* shaded bands: 0 none, 1 above the upper limit, 2 below the lower limit, 3 both; graph kinds; default 0 */
#define OVP_nCOMPARISONMETHOD                3011 /* plotting method of the comparison subsets of the working axis; graph kinds; default 0 */
#define OVP_nUSERCOMPARISONMETHOD            3012 /* user copy of 3011; graph kinds; default 0 */
#define OVP_nDOUBLEXDATA                     3016 /* X data held as doubles (3013) instead of floats; graph kinds; default 0 */
#define OVP_nDOUBLEYDATA                     3017 /* Y data held as doubles (3014) instead of floats; graph kinds; default 0 */
#define OVP_nDATEXAXIS                       3018 /* scientific graph: X values are serial dates of type 1 or 2, 0 plain numbers; graph kinds; default 0 */
#define OVP_nHIGHLOWSTYLE                    3021 /* style of method 11: 0 not offered, 1 high/low, 2 with end ticks, 3 high/low/close, 4 open/high/low/close, 5 box; graph kinds; default 0 */
#define OVP_nALLOWBAR                        3022 /* end user may choose bars; graph kinds; default 1 (polar 0) */
#define OVP_nSWAPYAXES                       3026 /* X and top X axes, left and right Y axes exchange their sides; graph kinds; default 0 */
#define OVP_nYAXISTEXTMODE                   3027 /* text mode: 0 title and labels, 1 title only, 2 labels only, 3 neither, left Y of the working axis; graph kinds; default 0 */
#define OVP_nRIGHTYAXISTEXTMODE              3028 /* text mode: 0 title and labels, 1 title only, 2 labels only, 3 neither, right Y of the working axis; graph kinds; default 0 */
#define OVP_nXAXISTEXTMODE                   3029 /* text mode: 0 title and labels, 1 title only, 2 labels only, 3 neither, X axis; graph kinds; default 0 */
#define OVP_nGRIDSTYLE                       3032 /* pen of grid lines and ticks: 0 thin solid (the line at 0 normal width), 1 solid, 2 dotted, 3 dashed; graph kinds; default 0 */
#define OVP_nYAXISNEGATED                    3033 /* labels and cursor values shown negated, left Y of the working axis; graph kinds; default 0 */
#define OVP_nRIGHTYAXISNEGATED               3034 /* labels and cursor values shown negated, right Y of the working axis; graph kinds; default 0 */
#define OVP_nYEXPONENT                       3035 /* power-of-ten exponent of the data, host value, left Y of the working axis; graph kinds; default 0 */
#define OVP_dwYAXISCOLOR                     3036 /* text colour of labels and title; 1 = the chart's text colour, left Y of the working axis; graph kinds; default 1 */
#define OVP_dwRIGHTYAXISCOLOR                3037 /* text colour of labels and title; 1 = the chart's text colour, right Y of the working axis; graph kinds; default 1 */
#define OVP_dwXAXISCOLOR                     3038 /* text colour of labels and title; 1 = the chart's text colour, X axis; graph kinds; default 1 */
#define OVP_nACTIVEYEXPONENT                 3040 /* exponent in effect after automatic data scaling (read only), left Y of the working axis; graph kinds; default 0 */
#define OVP_nYMINORGRID                      3043 /* minor ticks drawn as grid lines while that grid is on, left Y of the working axis; graph kinds; default 0 */
#define OVP_nRIGHTYMINORGRID                 3044 /* minor ticks drawn as grid lines while that grid is on, right Y of the working axis; graph kinds; default 0 */
#define OVP_nYSCALETYPE                      3045 /* scale type: 0 automatic, 1 linear, 2 logarithmic, left Y of the working axis; graph kinds; default 0 */
#define OVP_nAXISSEPARATOR                   3046 /* line between stacked axes: 0 none, 1 to 4 styles; graph kinds; default 0 */
#define OVP_nZOOMBOTTOMAXIS                  3047 /* axis holding the bottom edge of the last zoom box (read only); graph kinds; default 0 */
#define OVP_nZOOMTOPAXIS                     3048 /* axis holding the top edge of the last zoom box (read only); graph kinds; default 0 */
#define OVP_nYRANGEMODE                      3050 /* range mode: 0 automatic, 1 manual minimum, 2 manual maximum, 3 both manual, left Y of the working axis; graph kinds; default 0 */
#define OVP_nAUTODATASCALING                 3057 /* automatic power-of-ten scaling of the axis data; never for the polar graph; graph kinds; default 1 */
#define OVP_nNOSUBSETSCROLLING               3065 /* the subsets-per-page controls of the customisation pages are disabled; graph kinds; default 0 */
#define OVP_nSCROLLINGSUBSETS                3070 /* subsets per page of subset scrolling, 0 none; graph kinds; default 0 */
#define OVP_nUSERSCROLLINGSUBSETS            3075 /* user copy: subsets per page of subset scrolling, 0 none; graph kinds; default 0 */
#define OVP_nXMINORGRID                      3078 /* minor ticks drawn as grid lines while that grid is on, X axis; graph kinds; default 0 */
#define OVP_nTOPXMINORGRID                   3079 /* minor ticks drawn as grid lines while that grid is on, top X axis; graph kinds; default 0 */
#define OVP_nPLOTTINGMETHOD                  3090 /* OVPLOT_ method of the working axis; graph kinds; default 0 */
#define OVP_nUSERPLOTTINGMETHOD              3095 /* user copy of 3090; graph kinds; default 0 */
#define OVP_nGRIDLINES                       3100 /* grid lines: OVGRID_BOTH 0, _YAXIS 1, _XAXIS 2, _NONE 3; graph kinds; default 0 */
#define OVP_nUSERGRIDLINES                   3105 /* user copy of 3100; graph kinds; default 0 */
#define OVP_nGRIDINFRONT                     3110 /* grid drawn after the data; graph kinds; default 0 (polar 1) */
#define OVP_nUSERGRIDINFRONT                 3115 /* user copy: grid drawn after the data; graph kinds; default 0 (polar 1) */
#define OVP_nCOMPARISONSASNORMAL             3120 /* comparison subsets drawn with their axis's plotting method instead of the comparison method; graph kinds; default 0 */
#define OVP_nUSERCOMPARISONSASNORMAL         3125 /* user copy: comparison subsets drawn with their axis's plotting method instead of the comparison method; graph kinds; default 0 */
#define OVP_nCOMPARISONSUBSETCOUNT           3130 /* number of comparison subsets of the axis: the subsets just before its right-axis subsets; graph kinds; default 0 */
#define OVP_nCOORDINATETIP                   3200 /* a double click shows the coordinates under the mouse; graph kinds; default 0 */
#define OVP_nUSERSHOWANNOTATIONS             3202 /* user copy of 3290; graph kinds; default 0 */
#define OVP_nRESERVEDSETTING                 3203 /* a settings triple that is stored, returned, persisted and applied like the others; graph kinds; default 0 */
#define OVP_nUSERRESERVEDSETTING             3204 /* user copy: a settings triple that is stored, returned, persisted and applied like the others; graph kinds; default 0 */
#define OVP_nGRAPHHOTSPOT                    3205 /* the grid area is a hot spot; graph kinds; default 0 */
#define OVP_nANNOTATIONSINFRONT              3208 /* annotations are drawn after the data (1) or before it (0); graph kinds; default 1 */
#define OVP_nDATAHOTSPOTS                    3210 /* a hot spot per plotted data point; graph kinds; default 0 */
#define OVP_nCURSORPAGESTEP                  3211 /* points a page key moves the cursor; graph kinds; default 20 */
#define OVP_nMARKDATAPOINTS                  3215 /* data points get their markers ("Mark Data Points"); graph kinds; default 0 */
#define OVP_nUSERMARKDATAPOINTS              3220 /* user copy of 3215; graph kinds; default 0 */
#define OVP_nSHOWGRAPHANNOTATIONS            3223 /* graph annotations are drawn even while annotations are not shown; graph kinds; default 0 */
#define OVP_nSHOWXAXISANNOTATIONS            3224 /* X-axis annotations drawn even while annotations are off; graph kinds; default 0 */
#define OVP_nRIGHTAXISSUBSETCOUNT            3225 /* number of the axis's last subsets plotted against its right Y axis; they count as comparison subsets too; graph kinds; default 0 */
#define OVP_nSHOWYAXISANNOTATIONS            3226 /* Y-axis annotations drawn even while annotations are off; graph kinds; default 0 */
#define OVP_nSHOWHORZLINEANNOTATIONS         3227 /* horizontal line annotations drawn even while annotations are off; graph kinds; default 0 */
#define OVP_nSHOWVERTLINEANNOTATIONS         3228 /* vertical line annotations drawn even while annotations are off; graph kinds; default 0 */
#define OVP_nGRAPHANNOTATIONHOTSPOTS         3229 /* a hot spot per graph annotation; graph kinds; default 0 */
#define OVP_nRIGHTYSCALETYPE                 3230 /* scale type: 0 automatic, 1 linear, 2 logarithmic, right Y of the working axis; graph kinds; default 0 */
#define OVP_nXAXISANNOTATIONHOTSPOTS         3231 /* a hot spot per X-axis annotation; graph kinds; default 0 */
#define OVP_nYAXISANNOTATIONHOTSPOTS         3232 /* a hot spot per Y-axis annotation; graph kinds; default 0 */
#define OVP_nHORZLINEANNOTATIONHOTSPOTS      3233 /* a hot spot per horizontal line annotation; graph kinds; default 0 */
#define OVP_nVERTLINEANNOTATIONHOTSPOTS      3234 /* a hot spot per vertical line annotation; graph kinds; default 0 */
#define OVP_nRIGHTYEXPONENT                  3235 /* power-of-ten exponent of the data, host value, right Y of the working axis; graph kinds; default 0 */
#define OVP_nRIGHTYRANGEMODE                 3240 /* range mode: 0 automatic, 1 manual minimum, 2 manual maximum, 3 both manual, right Y of the working axis; graph kinds; default 0 */
#define OVP_nGRAPHANNOTATIONTEXTSIZE         3242 /* text size of the graph annotations in percent of the label font; graph kinds; default 50 */
#define OVP_nAXISANNOTATIONTEXTSIZE          3243 /* text size in percent of the label font, 20 to 100; graph kinds; default 50 */
#define OVP_nLINEANNOTATIONTEXTSIZE          3244 /* text size in percent of the label font, 20 to 100; graph kinds; default 50 */
#define OVP_nDRAGMODE                        3247 /* left-button drag: OVDRAG_ZOOM 0 zooms, _BOX 1 and _LINE 2 are only reported; graph kinds; default 0 */
#define OVP_nHOTSPOTLIMIT                    3251 /* largest shown subsets x points for which data-point hot spots are recorded; graph kinds; default 16000 */
#define OVP_nWAITCURSORTHRESHOLD             3252 /* subsets x points above which rendering shows the wait cursor; graph kinds; default 2000 */
#define OVP_nFIRSTPOINT                      3253 /* first shown point of point scrolling, 1-based; graph kinds; default 1 */
#define OVP_nALLOWAREA                       3254 /* end user may choose areas; graph kinds; default 1 (polar 0) */
#define OVP_nACTIVERIGHTYEXPONENT            3256 /* exponent in effect after automatic data scaling (read only), right Y of the working axis; graph kinds; default 0 */
#define OVP_nVERTTEXTUPWARD                  3257 /* vertical texts read bottom to top instead of top to bottom; graph kinds; default 0 */
#define OVP_nALLOWMETHODCHANGE               3260 /* end user may change the plotting method at all; graph kinds; default 1 */
#define OVP_nBASEATZERO                      3261 /* bars, areas and histogram steps grow from the value 0; graph kinds; default 1 */
#define OVP_nYMANUALTICKS                    3262 /* manual tick steps in use, left Y of the working axis; graph kinds; default 0 */
#define OVP_nRIGHTYMANUALTICKS               3265 /* manual tick steps in use, right Y of the working axis; graph kinds; default 0 */
#define OVP_nPOINTSIZE                       3269 /* point-marker size: 0 small, 1 medium, 2 large; graph kinds; default 1 */
#define OVP_nALLOWBESTFITCURVE               3272 /* end user may choose points with best-fit curve; graph kinds; default 1 (polar 0) */
#define OVP_nBESTFITCURVEORDER               3273 /* best-fit polynomial: 0 second, 1 third, 2 fourth order; graph kinds; default 0 */
#define OVP_nALLOWSPLINE                     3274 /* end user may choose splines; graph kinds; default 1 (polar 0) */
#define OVP_nCURVEGRANULARITY                3275 /* steps across the X range for curves and splines: 0 200, 1 400, 2 800; graph kinds; default 1 */
#define OVP_nALLOWLINE                       3279 /* end user may choose lines; graph kinds; default 1 */
#define OVP_nALLOWPOINT                      3280 /* end user may choose points; graph kinds; default 1 */
#define OVP_nALLOWBESTFITLINE                3281 /* end user may choose points with best-fit line; graph kinds; default 1 (polar 0) */
#define OVP_nZOOMSTYLE                       3282 /* Shift+drag zoom: OVZOOM_NONE 0, _HORIZONTAL 1, _VERTICAL 2, _BOTH 3; graph kinds; default 0 */
#define OVP_nZOOMED                          3283 /* zoom in effect: the zoom ranges replace the computed ranges; graph kinds; default 0 */
#define OVP_nSHOWRIGHTYAXIS                  3286 /* the axis shows a right Y axis even without right-axis subsets; its right range mode is then forced to 3; graph kinds; default 0 */
#define OVP_nALLOWPOINTSLINE                 3287 /* end user may choose points with line; graph kinds; default 1 */
#define OVP_nALLOWPOINTSSPLINE               3288 /* end user may choose points with spline; graph kinds; default 1 (polar 0) */
#define OVP_nSYMBOLFREQUENCY                 3289 /* spacing of the subset symbols along lines in the monochrome-with-symbols style, 0 to 9; graph kinds; default 8 */
#define OVP_nSHOWANNOTATIONS                 3290 /* annotations are drawn; graph kinds; default 0 */
#define OVP_nAXISANNOTATIONSPAN              3296 /* how many following annotation values the placement of an axis annotation examines (5 to 200 when used); graph kinds; default 20 */
#define OVP_nNOSTACKING                      3305 /* the stacked methods 4 to 7 are not offered; graph, polar; default 1 */
#define OVP_nPOINTSCROLLATEND                3310 /* the point scroll bar starts at the last page while the first shown point is 1; graph, polar; default 0 */
#define OVP_nRANDOMPOINTS                    3315 /* points to graph: 0 consecutive points, 1 the list 3335; graph, polar; default 0 */
#define OVP_nUSERRANDOMPOINTS                3320 /* user copy of 3315; graph, polar; default 0 */
#define OVP_nPOINTSTOVIEW                    3325 /* points shown at once (0 = all); graph, polar; default 0 */
#define OVP_nUSERPOINTSTOVIEW                3330 /* user copy: points shown at once (0 = all); graph, polar; default 0 */
#define OVP_nPOINTLABELORIENTATION           3345 /* point labels: 0 automatic, 1 vertical, 2 horizontal; graph, polar; default 0 */
#define OVP_nUSERPOINTLABELORIENTATION       3350 /* user copy of 3345; graph, polar; default 0 */
#define OVP_nGRAPHORTABLE                    3355 /* 0 graph only, 1 table only, 2 graph with table; graph, polar; default 0 */
#define OVP_nUSERGRAPHORTABLE                3360 /* user copy: 0 graph only, 1 table only, 2 graph with table; graph, polar; default 0 */
#define OVP_nSUBSETSTOTABLE                  3365 /* data table rows: 0 the graphed subsets, 1 all subsets; graph, polar; default 0 */
#define OVP_nUSERSUBSETSTOTABLE              3370 /* user copy: data table rows: 0 the graphed subsets, 1 all subsets; graph, polar; default 0 */
#define OVP_nTABLEHOTSPOT                    3400 /* the table area is a hot spot; graph, polar; default 0 */
#define OVP_nALLOWHISTOGRAM                  3401 /* end user may choose the histogram (graph); graph, polar; default 1 */
#define OVP_nPOINTLABELTARGET                3404 /* wanted number of point labels when thinned; graph, polar; default 10 */
#define OVP_nPOINTLABELTHRESHOLD             3405 /* number of shown points from which labels are thinned; graph, polar; default 25 */
#define OVP_nMAXPOINTSTOVIEW                 3407 /* largest points-to-view value offered by the customisation pages; graph, polar; default 100 */
#define OVP_nLIMITPOINTLISTS                 3408 /* dialog point lists show only the first 15 point labels and are disabled; graph, polar; default 0 */
#define OVP_nALLOWBESTFITLINE2               3413 /* end user may choose points with best-fit line II; graph, polar; default 1 (polar 0) */
#define OVP_nALLOWBESTFITCURVE2              3414 /* end user may choose points with best-fit curve II; graph, polar; default 1 (polar 0) */
#define OVP_nAPPENDTOEND                     3415 /* append properties add new points at the end of each subset row (oldest dropped) instead of at the start; graph, polar; default 1 */
#define OVP_nALLOWHORZBAR                    3416 /* end user may choose horizontal bars (graph); graph, polar; default 0 */
#define OVP_nXLABELOFFSET                    3417 /* offset of the first labelled point; graph, polar; default 0 */
#define OVP_nXEXPONENT                       3600 /* power-of-ten exponent of the data, host value, X axis; scientific, polar; default 0 */
#define OVP_nACTIVEXEXPONENT                 3605 /* exponent in effect after automatic data scaling (read only), X axis; scientific, polar; default 0 */
#define OVP_nXSCALETYPE                      3610 /* scale type: 0 automatic, 1 linear, 2 logarithmic, X axis; scientific, polar; default 0 */
#define OVP_nXRANGEMODE                      3615 /* range mode: 0 automatic, 1 manual minimum, 2 manual maximum, 3 both manual, X axis; scientific, polar; default 0 */
#define OVP_nINCLUDEDATALABELS               3630 /* data labels beside the points; scientific, polar; default 0 */
#define OVP_nUSERINCLUDEDATALABELS           3635 /* user copy: data labels beside the points; scientific, polar; default 0 */
#define OVP_nALLOWBUBBLE                     3640 /* end user may choose bubbles (scientific graph); scientific, polar; default 0 */
#define OVP_nBUBBLESIZE                      3641 /* bubble size: 0 small, 1 medium, 2 large; scientific, polar; default 1 */
#define OVP_nDATALABELSOURCE                 3642 /* data-label text: 1 the "x, y" values, 2 the point label, 3 the data label (3643); 0 hides the menu item; scientific, polar; default 1 */
#define OVP_nXMANUALTICKS                    3644 /* manual tick steps in use, X axis; scientific, polar; default 0 */
#define OVP_nALLOWSTICKS                     3648 /* end user may choose sticks; scientific, polar; default 1 (polar 0) */
#define OVP_nSCROLLZOOMEDX                   3652 /* scientific graph: while zoomed the horizontal scroll bar pans the zoom window over the full X range; scientific, polar; default 0 */
#define OVP_nLIMITEXPORTPOINTLIST            3653 /* dialog point lists show only the first 15 point labels and are disabled; scientific, polar; default 0 */
#define OVP_nVERTICALXLABELS                 3654 /* scientific graph: numeric X and top X labels drawn vertically; scientific, polar; default 0 */
#define OVP_nPLUSXLABELS                     3655 /* X labels zero-padded with a "+" before the last two integer digits; scientific, polar; default 0 */
#define OVP_nCOMPARISONPASS                  3657 /* set while the comparison subsets are drawn with their comparison method; scientific, polar; default 0 */
#define OVP_nTOPXSUBSETCOUNT                 3661 /* number of last subsets plotted against the top X axis; scientific, polar; default 0 */
#define OVP_nTOPXSCALETYPE                   3662 /* scale type: 0 automatic, 1 linear, 2 logarithmic, top X axis; scientific, polar; default 0 */
#define OVP_nTOPXEXPONENT                    3663 /* power-of-ten exponent of the data, host value, top X axis; scientific, polar; default 0 */
#define OVP_nTOPXRANGEMODE                   3664 /* range mode: 0 automatic, 1 manual minimum, 2 manual maximum, 3 both manual, top X axis; scientific, polar; default 0 */
#define OVP_nACTIVETOPXEXPONENT              3668 /* exponent in effect after automatic data scaling (read only), top X axis; scientific, polar; default 0 */
#define OVP_nTOPXMANUALTICKS                 3669 /* manual tick steps in use, top X axis; scientific, polar; default 0 */
#define OVP_nSHOWTOPXAXIS                    3672 /* the top X axis is drawn even without top-X subsets (its range mode is then forced to 3); scientific, polar; default 0 */
#define OVP_nSWAPXAXES                       3673 /* X and top X axes, left and right Y axes exchange their sides; scientific, polar; default 0 */
#define OVP_nXAXISNEGATED                    3674 /* labels and cursor values shown negated, X axis; scientific, polar; default 0 */
#define OVP_nTOPXAXISNEGATED                 3675 /* labels and cursor values shown negated, top X axis; scientific, polar; default 0 */
#define OVP_nTOPXAXISTEXTMODE                3676 /* text mode: 0 title and labels, 1 title only, 2 labels only, 3 neither, top X axis; scientific, polar; default 0 */
#define OVP_dwTOPXAXISCOLOR                  3677 /* text colour of labels and title; 1 = the chart's text colour, top X axis; scientific, polar; default 1 */
#define OVP_nSMITHCHART                      3800 /* 0 polar grid, 1 Smith chart; polar; default 0 */
#define OVP_nSMITHTRIMARCS                   3801 /* Smith chart: reactance arcs trimmed; polar; default 1 */
#define OVP_nSMITHAXISLINES                  3802 /* Smith chart: centre lines drawn; polar; default 1 */
#define OVP_nGROUPPERCENTAGES                3900 /* slices of at most this many percent merge into "* Other"; 0 none; pie; default 0 */
#define OVP_nUSERGROUPPERCENTAGES            3905 /* user copy of 3900; pie; default 0 */
#define OVP_nSLICELABELTYPE                  3910 /* slice labels: 0 percentage (OVPIELABEL_PCT), 1 value (OVPIELABEL_VALUE); pie; default 0 */
#define OVP_nUSERSLICELABELTYPE              3915 /* user copy of 3910; pie; default 0 */
#define OVP_nEXPLODEMODE                     3920 /* double click on a slice toggles: 0 nothing, 1 its flag in the first subset, 2 in the subset shown; pie; default 0 */
/* ---- end of integer properties ---- */

/* ---- Array, single-value, record and text properties: identifiers of OVvset,
   OVvget, the cell accessors, OVszset and OVszget ---- */
/* Arrays and lists (OVvset, OVvget, OVvsetcell, OVvgetcell and the Ex forms) */
#define OVP_szaSUBSETLABELS                  2125 /* subset labels (also OVszset, OVszget); beyond them "Subset " + number; all kinds; default empty */
#define OVP_szaPOINTLABELS                   2130 /* point labels (also OVszset, OVszget); all kinds; default empty */
#define OVP_faXDATA                          2135 /* X values, subsets x points; the pie chart's slice values; all kinds; default empty (pie: 100, 150, 75, 175) */
#define OVP_faYDATA                          2140 /* Y values, subsets x points; the pie chart's explode flags; all kinds; default 100, 150, 75, 175 */
#define OVP_dwaSUBSETCOLORS                  2190 /* subset colours of the colour style; all kinds; default sixteen colours */
#define OVP_dwaMONOSUBSETCOLORS              2195 /* subset colours of the monochrome styles; all kinds; default 0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000 */
#define OVP_naLEGENDSUBSETS                  2624 /* subsets that get a legend entry (empty: every shown subset); all kinds; default empty */
#define OVP_naLEGENDANNOTATIONTYPES          2625 /* sample of each extra legend entry; all kinds; default empty */
#define OVP_szaLEGENDANNOTATIONTEXTS         2626 /* text of each extra legend entry; all kinds; default empty */
#define OVP_dwaLEGENDANNOTATIONCOLORS        2627 /* colour of each extra legend entry; all kinds; default empty */
#define OVP_szaMULTISUBTITLES                2630 /* extra title lines under the subtitle; all kinds; default empty */
#define OVP_szaMULTIBOTTOMTITLES             2631 /* extra title lines at the bottom of the image; all kinds; default empty */
#define OVP_faZDATA                          2900 /* third data array: bubble sizes, Smith circle values, histogram counts; all kinds; default empty */
#define OVP_naSUBSETSPERAXIS                 3001 /* number of subsets of each stacked axis; at most six entries, each at least 1; graph kinds; default empty */
#define OVP_naGRAPHANNOTATIONAXIS            3002 /* axis number of each graph annotation; graph kinds; default empty */
#define OVP_naHORZLINEANNOTATIONAXIS         3003 /* axis number of each horizontal line annotation; graph kinds; default empty */
#define OVP_naRESERVEDLIST                   3004 /* stored, returned and persisted; nothing else reads it; graph kinds; default empty */
#define OVP_faAXISPROPORTIONS                3007 /* host share of the grid height of each axis; graph kinds; default empty */
#define OVP_naLEGENDANNOTATIONAXIS           3008 /* axis number of each extra legend entry; graph kinds; default empty */
#define OVP_daXDATA                          3013 /* X values as doubles, subsets x points; graph kinds; default empty */
#define OVP_daYDATA                          3014 /* Y values as doubles, subsets x points; graph kinds; default empty */
#define OVP_naRANDOMSUBSETSTOGRAPH           3080 /* subsets to show (empty: all); while subsets scroll, those shown beside every page; graph kinds; default empty */
#define OVP_naUSERRANDOMSUBSETSTOGRAPH       3085 /* user copy of 3080; graph kinds; default empty */
#define OVP_szaYAXISANNOTATIONTEXTS          3201 /* texts of the Y-axis annotations; graph kinds; default empty */
#define OVP_daHORZLINEANNOTATIONVALUES       3213 /* Y value of each horizontal line annotation; graph kinds; default empty */
#define OVP_szaHORZLINEANNOTATIONTEXTS       3214 /* texts of the horizontal line annotations; graph kinds; default empty */
#define OVP_naHORZLINEANNOTATIONTYPES        3216 /* OVLINE_ type of each horizontal line annotation, + OVANNOT_RIGHTAXIS for the right axis; graph kinds; default empty */
#define OVP_dwaHORZLINEANNOTATIONCOLORS      3217 /* colours of the horizontal line annotations; graph kinds; default empty */
#define OVP_daVERTLINEANNOTATIONVALUES       3218 /* X value of each vertical line annotation; graph kinds; default empty */
#define OVP_szaVERTLINEANNOTATIONTEXTS       3219 /* texts of the vertical line annotations; graph kinds; default empty */
#define OVP_naVERTLINEANNOTATIONTYPES        3221 /* OVLINE_ type of each vertical line annotation; graph kinds; default empty */
#define OVP_dwaVERTLINEANNOTATIONCOLORS      3222 /* colours of the vertical line annotations; graph kinds; default empty */
#define OVP_dwaGRAPHANNOTATIONCOLORS         3236 /* colour of each graph annotation; graph kinds; default empty */
#define OVP_dwaXAXISANNOTATIONCOLORS         3237 /* colours of the X-axis annotations (empty: the text colour); graph kinds; default empty */
#define OVP_dwaYAXISANNOTATIONCOLORS         3238 /* colours of the Y-axis annotations (empty: the text colour); graph kinds; default empty */
#define OVP_naGRAPHANNOTATIONTYPES           3246 /* OVANNOT_ type of each graph annotation; graph kinds; default empty */
#define OVP_dwaPOINTCOLORS                   3258 /* per-point colours (flat subset x point index); empty = subset colours; graph kinds; default empty */
#define OVP_naSUBSETPOINTTYPES               3270 /* OVMARK_ code of each subset; graph kinds; default fourteen codes */
#define OVP_naSUBSETLINETYPES                3271 /* OVLINE_ code of each subset; graph kinds; default fourteen codes */
#define OVP_daGRAPHANNOTATIONX               3291 /* X of each graph annotation, data units; graph kinds; default empty */
#define OVP_daGRAPHANNOTATIONY               3292 /* Y of each graph annotation, data units; graph kinds; default empty */
#define OVP_szaGRAPHANNOTATIONTEXTS          3293 /* text of each graph annotation; graph kinds; default empty */
#define OVP_daXAXISANNOTATIONVALUES          3297 /* X value of each X-axis annotation; graph kinds; default empty */
#define OVP_szaXAXISANNOTATIONTEXTS          3298 /* texts of the X-axis annotations; graph kinds; default empty */
#define OVP_daYAXISANNOTATIONVALUES          3299 /* Y value of each Y-axis annotation; graph kinds; default empty */
#define OVP_naAUTOSTATSUBSET                 3300 /* statistics-subset codes; graph, polar; default empty */
#define OVP_naRANDOMPOINTSTOGRAPH            3335 /* points shown while random points are on (empty: all); graph, polar; default empty */
#define OVP_naUSERRANDOMPOINTSTOGRAPH        3340 /* user copy of 3335; graph, polar; default empty */
#define OVP_naPOINTLABELSTEPS                3403 /* allowed label steps when point labels are thinned; graph, polar; default empty */
#define OVP_szaDATALABELS                    3643 /* one data-label text per data point; also OVszset, OVszget; scientific, polar; default empty */

/* Single values and records (OVvset, OVvget; "get only" ones OVvget alone) */
#define OVP_rcPAGERECT                       2210 /* the window's rectangle on that page; all kinds; default left 5, top 5, right 785, bottom 605 */
#define OVP_stLASTHOTSPOT                    2610 /* the hot spot found by the last hit test; HOTSPOT; all kinds */
#define OVP_fFONTSCALE                       2634 /* factor on every text size; float; all kinds; default 1.0 */
#define OVP_fTITLESCALE                      2635 /* factor on the title sizes; all kinds; default 1.0 */
#define OVP_ptLASTMOUSE                      2637 /* last mouse position in client pixels; POINT, client pixels; get only; all kinds */
#define OVP_dUPPERLIMIT                      3015 /* upper limit in Y units; double; graph kinds; default 0.0 */
#define OVP_dBARWIDTH                        3019 /* bar width (graph: fraction of the point spacing; other kinds: X units; 0 = automatic); graph kinds; default 0.0 */
#define OVP_dLOWERLIMIT                      3020 /* lower limit in Y units; graph kinds; default 0.0 */
#define OVP_stLASTGRAPHCLICK                 3023 /* last click in the graph area: axis index, X and Y in data units (read only); GRAPHCLICK; get only; graph kinds */
#define OVP_fTEXTSCALE                       3041 /* stored, returned and persisted; nothing else reads it; graph kinds; default 1.0 */
#define OVP_fLEGENDTEXTSCALE                 3042 /* size factor of the subset-legend font; graph kinds; default 1.0 */
#define OVP_rcGRIDRECT                       3049 /* grid rectangle in client pixels (read only); RECT, client pixels; get only; graph kinds */
#define OVP_rcAXISRECT                       3051 /* rectangle of the working axis in client pixels (read only); RECT, client pixels, working axis; get only; graph kinds */
#define OVP_dMANUALMINY                      3055 /* manual minimum, left Y of the working axis; graph kinds; default 0.0 */
#define OVP_dMANUALMAXY                      3060 /* manual maximum, working axis; graph kinds; default 100.0 */
#define OVP_dLINEGAPTHRESHOLD                3212 /* line plots leave a gap where consecutive X values differ by more; 1e30 or more: no gaps; graph kinds; default 1e37f */
#define OVP_dMANUALMINRIGHTY                 3245 /* manual minimum (double), right Y of the working axis; graph kinds; default 0.0 */
#define OVP_dZOOMMINX                        3248 /* zoom range, lower end, X axis; graph kinds; default 0.0 */
#define OVP_dZOOMMAXX                        3249 /* zoom range, upper end, X axis; graph kinds; default 100.0 */
#define OVP_dMANUALMAXRIGHTY                 3250 /* manual maximum (double), right Y of the working axis; graph kinds; default 100.0 */
#define OVP_dYMANUALMINORTICK                3263 /* manual minor step, data units (double), left Y of the working axis; graph kinds; default 1.0 */
#define OVP_dYMANUALMAJORTICK                3264 /* manual major step, data units (double), left Y of the working axis; graph kinds; default 1.0 */
#define OVP_dRIGHTYMANUALMINORTICK           3266 /* manual minor step, data units (double), right Y of the working axis; graph kinds; default 1.0 */
#define OVP_dRIGHTYMANUALMAJORTICK           3267 /* manual major step, data units (double), right Y of the working axis; graph kinds; default 1.0 */
#define OVP_dNULLDATAVALUE                   3268 /* data value that marks a missing point; graph kinds; default 0.0 */
#define OVP_dZOOMMINY                        3284 /* zoom range, lower end, left Y of the working axis; graph kinds; default 0.0 */
#define OVP_dZOOMMAXY                        3285 /* zoom range, upper end, left Y of the working axis; graph kinds; default 100.0 */
#define OVP_dMANUALMAXSTACKED                3406 /* manual top of the stacked-total scale, used instead of the largest point total when the axis has a manual; working axis; graph, polar; default 0.0 */
#define OVP_dMANUALMINX                      3620 /* manual minimum (double), X axis; scientific, polar; default 0.0 */
#define OVP_dMANUALMAXX                      3625 /* manual maximum (double), X axis; scientific, polar; default 100.0 */
#define OVP_dXMANUALMINORTICK                3645 /* manual minor step, data units (double), X axis; scientific, polar; default 1.0 */
#define OVP_dXMANUALMAJORTICK                3646 /* manual major step, data units (double), X axis; scientific, polar; default 1.0 */
#define OVP_dNULLXVALUE                      3656 /* X value that marks a point without X data; scientific, polar; default 0.0 */
#define OVP_dMANUALMINTOPX                   3665 /* manual minimum (double), top X axis; scientific, polar; default 0.0 */
#define OVP_dMANUALMAXTOPX                   3666 /* manual maximum (double), top X axis; scientific, polar; default 100.0 */
#define OVP_dTOPXMANUALMINORTICK             3670 /* manual minor step, data units (double), top X axis; scientific, polar; default 1.0 */
#define OVP_dTOPXMANUALMAJORTICK             3671 /* manual major step, data units (double), top X axis; scientific, polar; default 1.0 */

/* Appends (OVvset only): count new values per subset, subset after subset, shift
   each subset's row of the data; the data appends rebuild the image at once */
#define OVP_daAPPENDYDATA                    3024 /* appends Y values (doubles) to every subset; graph kinds */
#define OVP_faAPPENDYDATA                    3276 /* appends Y values (floats) to every subset; graph kinds */
#define OVP_szaAPPENDPOINTLABELS             3277 /* appends point labels; count new labels, no rebuild; graph kinds */
#define OVP_faAPPENDXDATA                    3658 /* appends X values (floats) to every subset; scientific, polar */
#define OVP_daAPPENDXDATA                    3659 /* appends X values (doubles) to every subset; scientific, polar */

/* Texts (OVszset, OVszget); with the lists 2125, 2130 and 3643 above */
#define OVP_szMAINTITLE                      2105 /* main title, 100 characters kept; all kinds; default "Main Title" */
#define OVP_szSUBTITLE                       2110 /* subtitle, 100 characters kept; all kinds; default "Sub Title" */
#define OVP_szMAINTITLEFONT                  2445 /* main title face, 48 characters kept; all kinds; default "Times New Roman" */
#define OVP_szUSERMAINTITLEFONT              2465 /* user copy of the main title face; all kinds; default "Times New Roman" */
#define OVP_szSUBTITLEFONT                   2485 /* subtitle face, 48 characters kept; all kinds; default "Times New Roman" */
#define OVP_szUSERSUBTITLEFONT               2505 /* user copy of the subtitle face; all kinds; default "Times New Roman" */
#define OVP_szLABELFONT                      2525 /* label face, 48 characters kept; all kinds; default "Arial" */
#define OVP_szUSERLABELFONT                  2545 /* user copy of the label face; all kinds; default "Arial" */
#define OVP_szTABLEFONT                      2565 /* table face, 48 characters kept; all kinds; default "Arial" */
#define OVP_szUSERTABLEFONT                  2570 /* user copy of the table face; all kinds; default "Arial" */
#define OVP_szXAXISLABEL                     3000 /* title (X and top X cut to 100 characters, Y and right Y to 48), X axis; graph kinds; default set at creation */
#define OVP_szYAXISLABEL                     3005 /* title (X and top X cut to 100 characters, Y and right Y to 48), left Y of the working axis; graph kinds; default set at creation */
#define OVP_szUPPERLIMITCAPTION              3025 /* caption of the upper limit band, 48 characters; graph kinds; default set at creation */
#define OVP_szLOWERLIMITCAPTION              3030 /* caption of the lower limit band, 48 characters; graph kinds; default set at creation */
#define OVP_szLEFTMARGINTEXT                 3052 /* sample text setting the least width of the left label band; graph kinds; default empty */
#define OVP_szTOPMARGINTEXT                  3053 /* sample text setting the least height of the top label band; graph kinds; default empty */
#define OVP_szRIGHTMARGINTEXT                3054 /* sample text setting the least width of the right label band; graph kinds; default empty */
#define OVP_szBOTTOMMARGINTEXT               3056 /* sample text setting the least height of the bottom label band; graph kinds; default empty */
#define OVP_szRIGHTYAXISLABEL                3255 /* title (X and top X cut to 100 characters, Y and right Y to 48), right Y of the working axis; graph kinds; default set at creation */
#define OVP_szPOINTLABELSAMPLE               3409 /* when not empty, stands for the widest point label; graph, polar; default empty */
#define OVP_szTABLEVALUESAMPLE               3410 /* when not empty, its numeric value stands for the widest table value; graph, polar; default empty */
#define OVP_szTOPXAXISLABEL                  3667 /* title (X and top X cut to 100 characters, Y and right Y to 48), top X axis; scientific, polar; default set at creation */
/* ---- end of array, single-value, record and text properties ---- */

/* ---- Global-settings record (OVsetglobal, OVgetglobal) ---- */
#pragma pack(push, 4)
typedef struct tagOVGLOBAL {
    LONG     nObjectType;                 /* read only: OVsetglobal ignores it */
    char     szMainTitle[48];
    char     szSubTitle[48];
    LONG     nSubsets;
    LONG     nPoints;
    BOOL     bMonoSymbolsToggle;
    LONG     nPrintOrientation;
    BOOL     bCacheBitmap;
    BOOL     b3DDialogs;
    BOOL     bDataShadows;
    BOOL     bAllowCustomization;
    BOOL     bAllowExporting;
    BOOL     bAllowMaximization;
    BOOL     bAllowPopup;
    BOOL     bAllowUserInterface;
    LONG     nPageWidth;
    LONG     nPageHeight;
    RECT     rcPage;
    BOOL     bUseUserSettings;
    LONG     nViewingStyle;
    LONG     nUserViewingStyle;
    COLORREF dwMonoDeskBackColor;
    COLORREF dwMonoDeskForeColor;
    COLORREF dwMonoShadowColor;
    COLORREF dwMonoGraphForeColor;
    COLORREF dwMonoGraphBackColor;
    COLORREF dwMonoTableForeColor;
    COLORREF dwMonoTableBackColor;
    COLORREF dwUserMonoDeskBackColor;
    COLORREF dwUserMonoDeskForeColor;
    COLORREF dwUserMonoShadowColor;
    COLORREF dwUserMonoGraphForeColor;
    COLORREF dwUserMonoGraphBackColor;
    COLORREF dwUserMonoTableForeColor;
    COLORREF dwUserMonoTableBackColor;
    COLORREF dwDeskBackColor;
    COLORREF dwDeskForeColor;
    COLORREF dwShadowColor;
    COLORREF dwGraphForeColor;
    COLORREF dwGraphBackColor;
    COLORREF dwTableForeColor;
    COLORREF dwTableBackColor;
    COLORREF dwUserDeskBackColor;
    COLORREF dwUserDeskForeColor;
    COLORREF dwUserShadowColor;
    COLORREF dwUserGraphForeColor;
    COLORREF dwUserGraphBackColor;
    COLORREF dwUserTableForeColor;
    COLORREF dwUserTableBackColor;
    LONG     nPrecision;
    LONG     nUserPrecision;
    LONG     nFontSize;
    LONG     nUserFontSize;
    char     szMainTitleFont[48];
    BOOL     bMainTitleBold;
    BOOL     bMainTitleItalic;
    BOOL     bMainTitleUnderline;
    char     szUserMainTitleFont[48];
    BOOL     bUserMainTitleBold;
    BOOL     bUserMainTitleItalic;
    BOOL     bUserMainTitleUnderline;
    char     szSubTitleFont[48];
    BOOL     bSubTitleBold;
    BOOL     bSubTitleItalic;
    BOOL     bSubTitleUnderline;
    char     szUserSubTitleFont[48];
    BOOL     bUserSubTitleBold;
    BOOL     bUserSubTitleItalic;
    BOOL     bUserSubTitleUnderline;
    char     szLabelFont[48];
    BOOL     bLabelBold;
    BOOL     bLabelItalic;
    BOOL     bLabelUnderline;
    char     szUserLabelFont[48];
    BOOL     bUserLabelBold;
    BOOL     bUserLabelItalic;
    BOOL     bUserLabelUnderline;
    char     szTableFont[48];
    char     szUserTableFont[48];
    BOOL     bSubsetHotSpots;
    BOOL     bPointHotSpots;
} OVGLOBAL, *LPOVGLOBAL;
#pragma pack(pop)
/* The record's size is part of the interface. */
typedef char ovgraphs_ovglobal_size_check[(sizeof(OVGLOBAL) == 776) ? 1 : -1];
/* ---- end of global-settings record ---- */

/* ---- Serial dates ----
   Type 1 counts days from 30 December 1899 (day 0), type 2 from 31 December of
   year 0 (1 January of year 1 is 1); the fraction is the time of day. */
typedef struct tagOVDATETIME {
    int nMonth;     /* 1 .. 12 */
    int nDay;       /* 1 .. 31 */
    int nYear;      /* years since 1900: 2000 is 100 */
    int nHour;      /* 0 .. 23 */
    int nMinute;    /* 0 .. 59 */
    int nSecond;    /* 0 .. 59 */
    int nWeekDay;   /* written only: 0 Sunday .. 6 Saturday */
    int nYearDay;   /* written only: 1 January is 1 */
} OVDATETIME, *LPOVDATETIME;
typedef char ovgraphs_ovdatetime_size_check[(sizeof(OVDATETIME) == 32) ? 1 : -1];
/* ---- end of serial dates ---- */

/* ---- Text-export request ---- */
/* The text-export request a chart kind fills and the text-export dialog
   completes; twenty 32-bit fields. */
typedef struct tagTEXTEXPORTREQ {
    LPCSTR lpszDataType1;       /* label of each data-type choice; null hides it */
    LPCSTR lpszDataType2;
    LPCSTR lpszDataType3;
    DWORD  dwDataTypeMask;      /* bit i enables data-type choice i */
    int   *pnSubsetSel;         /* selected subset indexes */
    int    nSubsetSel;          /* their number; 0 all */
    int   *pnPointSel;          /* selected point indexes */
    int    nPointSel;           /* their number; 0 all */
    int    nRange;              /* 0 all data, 1 selected data */
    int    nWhat;               /* 0 data, 1 data and labels */
    int    nOrder;              /* table: 0 subsets/points, 1 points/subsets; list: 0 tab, 1 comma */
    int    nStyle;              /* 0 table, 1 list */
    int    nDataType;           /* the data-type choice, 0 to 2 */
    int    nPrecision;          /* 0 current precision, 1 maximum */
    BOOL   bRowsAreSubsets;
    int    nCellsPerValue;      /* cells a value takes in list style */
    int    nHeaderRows;         /* 1 with a header row of labels */
    int    nLabelColumns;       /* 1 when each row starts with its label */
    void  *pRows;               /* the library's own row and column lists */
    void  *pColumns;
} TEXTEXPORTREQ, *LPTEXTEXPORTREQ;
#ifndef _WIN64
typedef char ovgraphs_textexportreq_size_check[(sizeof(TEXTEXPORTREQ) == 80) ? 1 : -1];
#endif
/* ---- end of text-export request ---- */

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Property accessors: validation, integers, global-settings record ---- */
BOOL WINAPI OVValidateProperty(DWORD nObjectType, DWORD nProperty);
LONG WINAPI OVnset(HWND hObject, DWORD nProperty, LONG nValue);
LONG WINAPI OVnget(HWND hObject, DWORD nProperty);
LONG WINAPI OVsetglobal(HWND hObject, const OVGLOBAL *pGlobal);
LONG WINAPI OVgetglobal(HWND hObject, OVGLOBAL *pGlobal);
/* Kept for older hosts: they do nothing and return 1. */
LONG WINAPI OVsetgraph(HWND hObject, void *pRecord);
LONG WINAPI OVgetgraph(HWND hObject, void *pRecord);
LONG WINAPI OVsetsgraph(HWND hObject, void *pRecord);
LONG WINAPI OVgetsgraph(HWND hObject, void *pRecord);
LONG WINAPI OVsetpiechart(HWND hObject, void *pRecord);
LONG WINAPI OVgetpiechart(HWND hObject, void *pRecord);
/* ---- end of property accessors ---- */

/* ---- Property accessors: arrays, cells and texts ----
   No getter is told the size of its destination; the host provides:
   - OVvget: at least the bytes its size query gives (a null destination returns
     them): 4 per float, index, code or colour, 8 per double, 16 for a RECT, 8 for
     a POINT, 28 for HOTSPOT, 24 for GRAPHCLICK; a label list writes each label
     followed by a tab and no zero byte (ask for the size, give one byte more and
     set it to zero for a zero-terminated text).
   - OVvgetcell, OVvgetcellEx: 4 or 8 bytes for numbers; for a label, its text and
     a zero byte (labels set through a cell keep 48 characters; labels from a
     tab-separated text 64; a loaded chart may hold longer ones).
   - OVszget: the text and a zero byte: 101 bytes for the titles and X axis titles,
     49 for the others as OVszset stores them (texts from OVsetglobal, the
     customisation pages or a loaded chart may be longer); the lists 2125, 2130 and
     3643 as OVvget writes them.
   Texts given to the setters are read only as far as they are kept. */
LONG WINAPI OVvset(HWND hObject, DWORD nProperty, const void *lpData, LONG nCount);
LONG WINAPI OVvget(HWND hObject, DWORD nProperty, void *lpDest);
LONG WINAPI OVvsetcell(HWND hObject, DWORD nProperty, LONG nIndex, const void *lpData);
LONG WINAPI OVvgetcell(HWND hObject, DWORD nProperty, LONG nIndex, void *lpDest);
LONG WINAPI OVvsetcellEx(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint, const void *lpData);
LONG WINAPI OVvgetcellEx(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint, void *lpDest);
LONG WINAPI OVszset(HWND hObject, DWORD nProperty, LPCSTR lpszText);
LONG WINAPI OVszget(HWND hObject, DWORD nProperty, LPSTR lpszDest);
/* ---- end of array, cell and text accessors ---- */

void WINAPI OVDebugOutput(DWORD nID);

/* ---- Chart lifecycle, image and delegating exports ---- */
HWND WINAPI OVcreate(DWORD dwKindOrHandle, DWORD dwStyle, const RECT *lpRect, HWND hWndParent, UINT nID);
BOOL WINAPI OVdestroy(HWND hObject);
HMETAFILE WINAPI OVgetmeta(HWND hObject);
BOOL WINAPI OVresetimage(HWND hObject, int nWidth, int nHeight);
BOOL WINAPI OVreinitialize(HWND hObject);
BOOL WINAPI OVreinitializecustoms(HWND hObject);
BOOL WINAPI OVdrawcursor(HWND hObject, HDC hDC, int nMode);
BOOL WINAPI OVallocateindmemory(HWND hObject);
int WINAPI OVlaunchcustomize(HWND hObject);
int WINAPI OVlaunchexport(HWND hObject);
int WINAPI OVlaunchmaximize(HWND hObject);
int WINAPI OVlaunchtextexport(HWND hObject, BOOL bToFile, LPCSTR lpszFileName);
int WINAPI OVlaunchprintdialog(HWND hObject, BOOL bNoSize, SIZE *lpSize);
int WINAPI OVlaunchcolordialog(HWND hObject);
int WINAPI OVlaunchfontdialog(HWND hObject);
int WINAPI OVlaunchpopupmenu(HWND hObject, POINT *lpPoint);
int WINAPI OVcopymetatoclipboard(HWND hObject, SIZE *lpSize);
int WINAPI OVcopymetatofile(HWND hObject, SIZE *lpSize, LPCSTR lpszFileName);
int WINAPI OVcopybitmaptoclipboard(HWND hObject, SIZE *lpSize);
int WINAPI OVcopybitmaptofile(HWND hObject, SIZE *lpSize, LPCSTR lpszFileName);
int WINAPI OVcopyoletoclipboard(HWND hObject, SIZE *lpSize);
/* One page on the host's printer context, or on the default printer when hDC
   is 0; width and height in hundredths of a millimetre (both 0: a whole page);
   the orientation (OVPRINT_) applies to the default printer only. 1 printed. */
int WINAPI OVprintgraph(HWND hObject, HDC hDC, int nWidth, int nHeight, int nOrientation);
/* Exports that need no chart */
DWORD WINAPI OVgethelpcontext(HWND hWnd);
BOOL WINAPI OVfilterdllmsg(MSG *lpMsg);
void WINAPI OVprocessdllidle(void);
/* ---- end of chart lifecycle exports ---- */

/* ---- Chart state block ---- */
/* The block is a movable global memory block that belongs to the caller. The
   size variable holds at most 65535 on entry and receives the block's length. */
BOOL WINAPI OVstore(HWND hObject, HGLOBAL *phBlock, DWORD *pdwSize);
BOOL WINAPI OVload(HWND hObject, HGLOBAL *phBlock);
/* Without the data, labels, annotation lists and extra title lines. */
BOOL WINAPI OVstorepartial(HWND hObject, HGLOBAL *phBlock, DWORD *pdwSize);
BOOL WINAPI OVloadpartial(HWND hObject, HGLOBAL *phBlock);
/* ---- end of chart state block ---- */

/* ---- Graph utilities ----
   OVdecipherserialdate writes the date fields only for a day number above 0 and
   the time fields only for a time above 0; the others keep their values.
   OVconvpixeltograph converts client pixels to data (bToPixel 0: fills the axis
   and both values, and the pixel variables receive the point in image units) or
   data on visible axis position *pnAxis to client pixels (the data variables
   receive the offsets from the ranges' lower ends). 0 for a pie chart, 1 without
   a change for a polar graph. */
void WINAPI OVcreateserialdate(double *pdSerial, const OVDATETIME *pDateTime, int nType);
void WINAPI OVdecipherserialdate(const double *pdSerial, OVDATETIME *pDateTime, int nType);
int WINAPI OVconvpixeltograph(HWND hObject, int *pnAxis, int *pnX, int *pnY, double *pdX,
                              double *pdY, BOOL bRightY, BOOL bTopX, BOOL bToPixel);
/* ---- end of graph utilities ---- */


/* ---- Function-pointer types for hosts that use GetProcAddress ----
   LPFNOVCREATE pfnCreate = (LPFNOVCREATE)GetProcAddress(hLib, "OVcreate");
   (GCC's -Wextra wants the cast through void (*)(void) in between.) */
typedef BOOL (WINAPI *LPFNOVVALIDATEPROPERTY)(DWORD nObjectType, DWORD nProperty);
typedef LONG (WINAPI *LPFNOVNSET)(HWND hObject, DWORD nProperty, LONG nValue);
typedef LONG (WINAPI *LPFNOVNGET)(HWND hObject, DWORD nProperty);
typedef LONG (WINAPI *LPFNOVSETGLOBAL)(HWND hObject, const OVGLOBAL *pGlobal);
typedef LONG (WINAPI *LPFNOVGETGLOBAL)(HWND hObject, OVGLOBAL *pGlobal);
typedef LONG (WINAPI *LPFNOVSETGRAPH)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVGETGRAPH)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVSETSGRAPH)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVGETSGRAPH)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVSETPIECHART)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVGETPIECHART)(HWND hObject, void *pRecord);
typedef LONG (WINAPI *LPFNOVVSET)(HWND hObject, DWORD nProperty, const void *lpData, LONG nCount);
typedef LONG (WINAPI *LPFNOVVGET)(HWND hObject, DWORD nProperty, void *lpDest);
typedef LONG (WINAPI *LPFNOVVSETCELL)(HWND hObject, DWORD nProperty, LONG nIndex, const void *lpData);
typedef LONG (WINAPI *LPFNOVVGETCELL)(HWND hObject, DWORD nProperty, LONG nIndex, void *lpDest);
typedef LONG (WINAPI *LPFNOVVSETCELLEX)(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint, const void *lpData);
typedef LONG (WINAPI *LPFNOVVGETCELLEX)(HWND hObject, DWORD nProperty, LONG nSubset, LONG nPoint, void *lpDest);
typedef LONG (WINAPI *LPFNOVSZSET)(HWND hObject, DWORD nProperty, LPCSTR lpszText);
typedef LONG (WINAPI *LPFNOVSZGET)(HWND hObject, DWORD nProperty, LPSTR lpszDest);
typedef void (WINAPI *LPFNOVDEBUGOUTPUT)(DWORD nID);
typedef HWND (WINAPI *LPFNOVCREATE)(DWORD dwKindOrHandle, DWORD dwStyle, const RECT *lpRect, HWND hWndParent, UINT nID);
typedef BOOL (WINAPI *LPFNOVDESTROY)(HWND hObject);
typedef HMETAFILE (WINAPI *LPFNOVGETMETA)(HWND hObject);
typedef BOOL (WINAPI *LPFNOVRESETIMAGE)(HWND hObject, int nWidth, int nHeight);
typedef BOOL (WINAPI *LPFNOVREINITIALIZE)(HWND hObject);
typedef BOOL (WINAPI *LPFNOVREINITIALIZECUSTOMS)(HWND hObject);
typedef BOOL (WINAPI *LPFNOVDRAWCURSOR)(HWND hObject, HDC hDC, int nMode);
typedef BOOL (WINAPI *LPFNOVALLOCATEINDMEMORY)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHCUSTOMIZE)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHEXPORT)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHMAXIMIZE)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHTEXTEXPORT)(HWND hObject, BOOL bToFile, LPCSTR lpszFileName);
typedef int (WINAPI *LPFNOVLAUNCHPRINTDIALOG)(HWND hObject, BOOL bNoSize, SIZE *lpSize);
typedef int (WINAPI *LPFNOVLAUNCHCOLORDIALOG)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHFONTDIALOG)(HWND hObject);
typedef int (WINAPI *LPFNOVLAUNCHPOPUPMENU)(HWND hObject, POINT *lpPoint);
typedef int (WINAPI *LPFNOVCOPYMETATOCLIPBOARD)(HWND hObject, SIZE *lpSize);
typedef int (WINAPI *LPFNOVCOPYMETATOFILE)(HWND hObject, SIZE *lpSize, LPCSTR lpszFileName);
typedef int (WINAPI *LPFNOVCOPYBITMAPTOCLIPBOARD)(HWND hObject, SIZE *lpSize);
typedef int (WINAPI *LPFNOVCOPYBITMAPTOFILE)(HWND hObject, SIZE *lpSize, LPCSTR lpszFileName);
typedef int (WINAPI *LPFNOVCOPYOLETOCLIPBOARD)(HWND hObject, SIZE *lpSize);
typedef int (WINAPI *LPFNOVPRINTGRAPH)(HWND hObject, HDC hDC, int nWidth, int nHeight, int nOrientation);
typedef DWORD (WINAPI *LPFNOVGETHELPCONTEXT)(HWND hWnd);
typedef BOOL (WINAPI *LPFNOVFILTERDLLMSG)(MSG *lpMsg);
typedef void (WINAPI *LPFNOVPROCESSDLLIDLE)(void);
typedef BOOL (WINAPI *LPFNOVSTORE)(HWND hObject, HGLOBAL *phBlock, DWORD *pdwSize);
typedef BOOL (WINAPI *LPFNOVLOAD)(HWND hObject, HGLOBAL *phBlock);
typedef BOOL (WINAPI *LPFNOVSTOREPARTIAL)(HWND hObject, HGLOBAL *phBlock, DWORD *pdwSize);
typedef BOOL (WINAPI *LPFNOVLOADPARTIAL)(HWND hObject, HGLOBAL *phBlock);
typedef void (WINAPI *LPFNOVCREATESERIALDATE)(double *pdSerial, const OVDATETIME *pDateTime, int nType);
typedef void (WINAPI *LPFNOVDECIPHERSERIALDATE)(const double *pdSerial, OVDATETIME *pDateTime, int nType);
typedef int (WINAPI *LPFNOVCONVPIXELTOGRAPH)(HWND hObject, int *pnAxis, int *pnX, int *pnY, double *pdX, double *pdY, BOOL bRightY, BOOL bTopX, BOOL bToPixel);
/* ---- end of function-pointer types ---- */

#ifdef __cplusplus
}
#endif

#endif
