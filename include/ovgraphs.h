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

/* Plotting methods (OVP_nPLOTTINGMETHOD, OVP_nCOMPARISONMETHOD) */
#define OVPLOT_LINE 0
#define OVPLOT_BAR 1
#define OVPLOT_POINTS 2
#define OVPLOT_AREA 3
#define OVPLOT_AREASTACKED 4
#define OVPLOT_AREASTACKEDPERCENT 5
#define OVPLOT_BARSTACKED 6
#define OVPLOT_BARSTACKEDPERCENT 7
#define OVPLOT_POINTSBESTFITLINE 8
#define OVPLOT_POINTSBESTFITLINE2 9
#define OVPLOT_HISTOGRAM 10
#define OVPLOT_HIGHLOW 11
#define OVPLOT_BUBBLE 12
#define OVPLOT_POINTSBESTFITCURVE 13
#define OVPLOT_POINTSBESTFITCURVE2 14
#define OVPLOT_POINTSSPLINE 15
#define OVPLOT_SPLINE 16
#define OVPLOT_POINTSLINE 17
#define OVPLOT_HORIZONTALBAR 18

/* Point markers (OVP_naSUBSETPOINTTYPES); 12-23 and 24-35 repeat the shapes */
#define OVMARK_PLUS 0
#define OVMARK_CROSS 1
#define OVMARK_CIRCLE 2
#define OVMARK_FILLEDCIRCLE 3
#define OVMARK_SQUARE 4
#define OVMARK_FILLEDSQUARE 5
#define OVMARK_DIAMOND 6
#define OVMARK_FILLEDDIAMOND 7
#define OVMARK_TRIANGLEUP 8
#define OVMARK_FILLEDTRIANGLEUP 9
#define OVMARK_TRIANGLEDOWN 10
#define OVMARK_FILLEDTRIANGLEDOWN 11

/* ---- Integer properties: identifiers of OVnset and OVnget ---- */
#define OVP_nOBJECTTYPE                      2100
#define OVP_nSUBSETS                         2115
#define OVP_nPOINTS                          2120
#define OVP_nMONOSYMBOLSTOGGLE               2145
#define OVP_nPRINTORIENTATION                2150
#define OVP_nCACHEBITMAP                     2155
#define OVP_n3DDIALOGS                       2160
#define OVP_nALLOWCUSTOMIZATION              2165
#define OVP_nALLOWEXPORTING                  2170
#define OVP_nALLOWMAXIMIZATION               2175
#define OVP_nALLOWPOPUP                      2180
#define OVP_nALLOWUSERINTERFACE              2185
#define OVP_nPAGEWIDTH                       2200
#define OVP_nPAGEHEIGHT                      2205
#define OVP_nVIEWCHANGED                     2215
#define OVP_nDIALOGACTIVE                    2220
#define OVP_nUSEUSERSETTINGS                 2225
#define OVP_nVIEWINGSTYLE                    2230
#define OVP_nUSERVIEWINGSTYLE                2235
#define OVP_nDATASHADOWS                     2240
#define OVP_nUSERDATASHADOWS                 2245
#define OVP_dwMONODESKBACKCOLOR              2250
#define OVP_dwMONODESKFORECOLOR              2255
#define OVP_dwMONOSHADOWCOLOR                2260
#define OVP_dwMONOGRAPHFORECOLOR             2265
#define OVP_dwMONOGRAPHBACKCOLOR             2270
#define OVP_dwMONOTABLEFORECOLOR             2275
#define OVP_dwMONOTABLEBACKCOLOR             2280
#define OVP_dwUSERMONODESKBACKCOLOR          2285
#define OVP_dwUSERMONODESKFORECOLOR          2290
#define OVP_dwUSERMONOSHADOWCOLOR            2295
#define OVP_dwUSERMONOGRAPHFORECOLOR         2300
#define OVP_dwUSERMONOGRAPHBACKCOLOR         2305
#define OVP_dwUSERMONOTABLEFORECOLOR         2310
#define OVP_dwUSERMONOTABLEBACKCOLOR         2315
#define OVP_dwDESKBACKCOLOR                  2320
#define OVP_dwDESKFORECOLOR                  2325
#define OVP_dwSHADOWCOLOR                    2330
#define OVP_dwGRAPHFORECOLOR                 2335
#define OVP_dwGRAPHBACKCOLOR                 2340
#define OVP_dwTABLEFORECOLOR                 2345
#define OVP_dwTABLEBACKCOLOR                 2350
#define OVP_dwUSERDESKBACKCOLOR              2355
#define OVP_dwUSERDESKFORECOLOR              2360
#define OVP_dwUSERSHADOWCOLOR                2365
#define OVP_dwUSERGRAPHFORECOLOR             2370
#define OVP_dwUSERGRAPHBACKCOLOR             2375
#define OVP_dwUSERTABLEFORECOLOR             2380
#define OVP_dwUSERTABLEBACKCOLOR             2385
#define OVP_dwCURRENTDESKBACKCOLOR           2390
#define OVP_dwCURRENTDESKFORECOLOR           2395
#define OVP_dwCURRENTSHADOWCOLOR             2400
#define OVP_dwCURRENTGRAPHFORECOLOR          2405
#define OVP_dwCURRENTGRAPHBACKCOLOR          2410
#define OVP_dwCURRENTTABLEFORECOLOR          2415
#define OVP_dwCURRENTTABLEBACKCOLOR          2420
#define OVP_nPRECISION                       2425
#define OVP_nUSERPRECISION                   2430
#define OVP_nFONTSIZE                        2435
#define OVP_nUSERFONTSIZE                    2440
#define OVP_nMAINTITLEBOLD                   2450
#define OVP_nMAINTITLEITALIC                 2455
#define OVP_nMAINTITLEUNDERLINE              2460
#define OVP_nUSERMAINTITLEBOLD               2470
#define OVP_nUSERMAINTITLEITALIC             2475
#define OVP_nUSERMAINTITLEUNDERLINE          2480
#define OVP_nSUBTITLEBOLD                    2490
#define OVP_nSUBTITLEITALIC                  2495
#define OVP_nSUBTITLEUNDERLINE               2500
#define OVP_nUSERSUBTITLEBOLD                2510
#define OVP_nUSERSUBTITLEITALIC              2515
#define OVP_nUSERSUBTITLEUNDERLINE           2520
#define OVP_nLABELBOLD                       2530
#define OVP_nLABELITALIC                     2535
#define OVP_nLABELUNDERLINE                  2540
#define OVP_nUSERLABELBOLD                   2550
#define OVP_nUSERLABELITALIC                 2555
#define OVP_nUSERLABELUNDERLINE              2560
#define OVP_nMEMORYBITMAP                    2575
#define OVP_nMEMORYDC                        2580
#define OVP_nSUBSETHOTSPOTS                  2600
#define OVP_nPOINTHOTSPOTS                   2605
#define OVP_nAUTOREFRESH                     2615
#define OVP_nCURSORRESERVED                  2616
#define OVP_nCURSORMODE                      2617
#define OVP_nCURSORSUBSET                    2618
#define OVP_nCURSORPOINT                     2619
#define OVP_nCURSORPROMPT                    2620
#define OVP_nMOUSEPROMPT                     2621
#define OVP_nMOUSECURSORCONTROL              2622
#define OVP_nALLOWANNOTATIONCONTROL          2623
#define OVP_nSUBSETSCROLLPOS                 2628
#define OVP_nDEBUGOUTPUT                     2629
#define OVP_nFOCUSFRAME                      2632
#define OVP_nSUBSETMAJOR                     2636
#define OVP_nRESERVEDOPTION                  2638
#define OVP_nBITMAPDIRTY                     2905
#define OVP_nCLEARKEY                        2910
#define OVP_nHOSTWINDOW                      2915
#define OVP_nWORKINGAXIS                     3006
#define OVP_nLOGEXPONENTLABELS               3009
#define OVP_nLIMITBANDS                      3010
#define OVP_nCOMPARISONMETHOD                3011
#define OVP_nUSERCOMPARISONMETHOD            3012
#define OVP_nDOUBLEXDATA                     3016
#define OVP_nDOUBLEYDATA                     3017
#define OVP_nDATEXAXIS                       3018
#define OVP_nHIGHLOWSTYLE                    3021
#define OVP_nALLOWBAR                        3022
#define OVP_nSWAPYAXES                       3026
#define OVP_nYAXISTEXTMODE                   3027
#define OVP_nRIGHTYAXISTEXTMODE              3028
#define OVP_nXAXISTEXTMODE                   3029
#define OVP_nGRIDSTYLE                       3032
#define OVP_nYAXISNEGATED                    3033
#define OVP_nRIGHTYAXISNEGATED               3034
#define OVP_nYEXPONENT                       3035
#define OVP_dwYAXISCOLOR                     3036
#define OVP_dwRIGHTYAXISCOLOR                3037
#define OVP_dwXAXISCOLOR                     3038
#define OVP_nACTIVEYEXPONENT                 3040
#define OVP_nYMINORGRID                      3043
#define OVP_nRIGHTYMINORGRID                 3044
#define OVP_nYSCALETYPE                      3045
#define OVP_nAXISSEPARATOR                   3046
#define OVP_nZOOMBOTTOMAXIS                  3047
#define OVP_nZOOMTOPAXIS                     3048
#define OVP_nYRANGEMODE                      3050
#define OVP_nAUTODATASCALING                 3057
#define OVP_nNOSUBSETSCROLLING               3065
#define OVP_nSCROLLINGSUBSETS                3070
#define OVP_nUSERSCROLLINGSUBSETS            3075
#define OVP_nXMINORGRID                      3078
#define OVP_nTOPXMINORGRID                   3079
#define OVP_nPLOTTINGMETHOD                  3090
#define OVP_nUSERPLOTTINGMETHOD              3095
#define OVP_nGRIDLINES                       3100
#define OVP_nUSERGRIDLINES                   3105
#define OVP_nGRIDINFRONT                     3110
#define OVP_nUSERGRIDINFRONT                 3115
#define OVP_nCOMPARISONSASNORMAL             3120
#define OVP_nUSERCOMPARISONSASNORMAL         3125
#define OVP_nCOMPARISONSUBSETCOUNT           3130
#define OVP_nCOORDINATETIP                   3200
#define OVP_nUSERSHOWANNOTATIONS             3202
#define OVP_nRESERVEDSETTING                 3203
#define OVP_nUSERRESERVEDSETTING             3204
#define OVP_nGRAPHHOTSPOT                    3205
#define OVP_nANNOTATIONSINFRONT              3208
#define OVP_nDATAHOTSPOTS                    3210
#define OVP_nCURSORPAGESTEP                  3211
#define OVP_nMARKDATAPOINTS                  3215
#define OVP_nUSERMARKDATAPOINTS              3220
#define OVP_nSHOWGRAPHANNOTATIONS            3223
#define OVP_nSHOWXAXISANNOTATIONS            3224
#define OVP_nRIGHTAXISSUBSETCOUNT            3225
#define OVP_nSHOWYAXISANNOTATIONS            3226
#define OVP_nSHOWHORZLINEANNOTATIONS         3227
#define OVP_nSHOWVERTLINEANNOTATIONS         3228
#define OVP_nGRAPHANNOTATIONHOTSPOTS         3229
#define OVP_nRIGHTYSCALETYPE                 3230
#define OVP_nXAXISANNOTATIONHOTSPOTS         3231
#define OVP_nYAXISANNOTATIONHOTSPOTS         3232
#define OVP_nHORZLINEANNOTATIONHOTSPOTS      3233
#define OVP_nVERTLINEANNOTATIONHOTSPOTS      3234
#define OVP_nRIGHTYEXPONENT                  3235
#define OVP_nRIGHTYRANGEMODE                 3240
#define OVP_nGRAPHANNOTATIONTEXTSIZE         3242
#define OVP_nAXISANNOTATIONTEXTSIZE          3243
#define OVP_nLINEANNOTATIONTEXTSIZE          3244
#define OVP_nDRAGMODE                        3247
#define OVP_nHOTSPOTLIMIT                    3251
#define OVP_nWAITCURSORTHRESHOLD             3252
#define OVP_nFIRSTPOINT                      3253
#define OVP_nALLOWAREA                       3254
#define OVP_nACTIVERIGHTYEXPONENT            3256
#define OVP_nVERTTEXTUPWARD                  3257
#define OVP_nALLOWMETHODCHANGE               3260
#define OVP_nBASEATZERO                      3261
#define OVP_nYMANUALTICKS                    3262
#define OVP_nRIGHTYMANUALTICKS               3265
#define OVP_nPOINTSIZE                       3269
#define OVP_nALLOWBESTFITCURVE               3272
#define OVP_nBESTFITCURVEORDER               3273
#define OVP_nALLOWSPLINE                     3274
#define OVP_nCURVEGRANULARITY                3275
#define OVP_nALLOWLINE                       3279
#define OVP_nALLOWPOINT                      3280
#define OVP_nALLOWBESTFITLINE                3281
#define OVP_nZOOMSTYLE                       3282
#define OVP_nZOOMED                          3283
#define OVP_nSHOWRIGHTYAXIS                  3286
#define OVP_nALLOWPOINTSLINE                 3287
#define OVP_nALLOWPOINTSSPLINE               3288
#define OVP_nSYMBOLFREQUENCY                 3289
#define OVP_nSHOWANNOTATIONS                 3290
#define OVP_nAXISANNOTATIONSPAN              3296
#define OVP_nNOSTACKING                      3305
#define OVP_nPOINTSCROLLATEND                3310
#define OVP_nRANDOMPOINTS                    3315
#define OVP_nUSERRANDOMPOINTS                3320
#define OVP_nPOINTSTOVIEW                    3325
#define OVP_nUSERPOINTSTOVIEW                3330
#define OVP_nPOINTLABELORIENTATION           3345
#define OVP_nUSERPOINTLABELORIENTATION       3350
#define OVP_nGRAPHORTABLE                    3355
#define OVP_nUSERGRAPHORTABLE                3360
#define OVP_nSUBSETSTOTABLE                  3365
#define OVP_nUSERSUBSETSTOTABLE              3370
#define OVP_nTABLEHOTSPOT                    3400
#define OVP_nALLOWHISTOGRAM                  3401
#define OVP_nPOINTLABELTARGET                3404
#define OVP_nPOINTLABELTHRESHOLD             3405
#define OVP_nMAXPOINTSTOVIEW                 3407
#define OVP_nLIMITPOINTLISTS                 3408
#define OVP_nALLOWBESTFITLINE2               3413
#define OVP_nALLOWBESTFITCURVE2              3414
#define OVP_nAPPENDTOEND                     3415
#define OVP_nALLOWHORZBAR                    3416
#define OVP_nXLABELOFFSET                    3417
#define OVP_nXEXPONENT                       3600
#define OVP_nACTIVEXEXPONENT                 3605
#define OVP_nXSCALETYPE                      3610
#define OVP_nXRANGEMODE                      3615
#define OVP_nINCLUDEDATALABELS               3630
#define OVP_nUSERINCLUDEDATALABELS           3635
#define OVP_nALLOWBUBBLE                     3640
#define OVP_nBUBBLESIZE                      3641
#define OVP_nDATALABELSOURCE                 3642
#define OVP_nXMANUALTICKS                    3644
#define OVP_nALLOWSTICKS                     3648
#define OVP_nSCROLLZOOMEDX                   3652
#define OVP_nLIMITEXPORTPOINTLIST            3653
#define OVP_nVERTICALXLABELS                 3654
#define OVP_nPLUSXLABELS                     3655
#define OVP_nCOMPARISONPASS                  3657
#define OVP_nTOPXSUBSETCOUNT                 3661
#define OVP_nTOPXSCALETYPE                   3662
#define OVP_nTOPXEXPONENT                    3663
#define OVP_nTOPXRANGEMODE                   3664
#define OVP_nACTIVETOPXEXPONENT              3668
#define OVP_nTOPXMANUALTICKS                 3669
#define OVP_nSHOWTOPXAXIS                    3672
#define OVP_nSWAPXAXES                       3673
#define OVP_nXAXISNEGATED                    3674
#define OVP_nTOPXAXISNEGATED                 3675
#define OVP_nTOPXAXISTEXTMODE                3676
#define OVP_dwTOPXAXISCOLOR                  3677
#define OVP_nSMITHCHART                      3800
#define OVP_nSMITHTRIMARCS                   3801
#define OVP_nSMITHAXISLINES                  3802
#define OVP_nGROUPPERCENTAGES                3900
#define OVP_nUSERGROUPPERCENTAGES            3905
#define OVP_nSLICELABELTYPE                  3910
#define OVP_nUSERSLICELABELTYPE              3915
#define OVP_nEXPLODEMODE                     3920
/* ---- end of integer properties ---- */

/* ---- Array, single-value, record and text properties: identifiers of OVvset,
   OVvget, the cell accessors, OVszset and OVszget ---- */
/* Arrays and lists (OVvset, OVvget, OVvsetcell, OVvgetcell and the Ex forms) */
#define OVP_szaSUBSETLABELS                  2125   /* also OVszset, OVszget */
#define OVP_szaPOINTLABELS                   2130   /* also OVszset, OVszget */
#define OVP_faXDATA                          2135
#define OVP_faYDATA                          2140
#define OVP_dwaSUBSETCOLORS                  2190
#define OVP_dwaMONOSUBSETCOLORS              2195
#define OVP_naLEGENDSUBSETS                  2624
#define OVP_naLEGENDANNOTATIONTYPES          2625
#define OVP_szaLEGENDANNOTATIONTEXTS         2626
#define OVP_dwaLEGENDANNOTATIONCOLORS        2627
#define OVP_szaMULTISUBTITLES                2630
#define OVP_szaMULTIBOTTOMTITLES             2631
#define OVP_faZDATA                          2900
#define OVP_naSUBSETSPERAXIS                 3001
#define OVP_naGRAPHANNOTATIONAXIS            3002
#define OVP_naHORZLINEANNOTATIONAXIS         3003
#define OVP_naRESERVEDLIST                   3004
#define OVP_faAXISPROPORTIONS                3007
#define OVP_naLEGENDANNOTATIONAXIS           3008
#define OVP_daXDATA                          3013
#define OVP_daYDATA                          3014
#define OVP_naRANDOMSUBSETSTOGRAPH           3080
#define OVP_naUSERRANDOMSUBSETSTOGRAPH       3085
#define OVP_szaYAXISANNOTATIONTEXTS          3201
#define OVP_daHORZLINEANNOTATIONVALUES       3213
#define OVP_szaHORZLINEANNOTATIONTEXTS       3214
#define OVP_naHORZLINEANNOTATIONTYPES        3216
#define OVP_dwaHORZLINEANNOTATIONCOLORS      3217
#define OVP_daVERTLINEANNOTATIONVALUES       3218
#define OVP_szaVERTLINEANNOTATIONTEXTS       3219
#define OVP_naVERTLINEANNOTATIONTYPES        3221
#define OVP_dwaVERTLINEANNOTATIONCOLORS      3222
#define OVP_dwaGRAPHANNOTATIONCOLORS         3236
#define OVP_dwaXAXISANNOTATIONCOLORS         3237
#define OVP_dwaYAXISANNOTATIONCOLORS         3238
#define OVP_naGRAPHANNOTATIONTYPES           3246
#define OVP_dwaPOINTCOLORS                   3258
#define OVP_naSUBSETPOINTTYPES               3270
#define OVP_naSUBSETLINETYPES                3271
#define OVP_daGRAPHANNOTATIONX               3291
#define OVP_daGRAPHANNOTATIONY               3292
#define OVP_szaGRAPHANNOTATIONTEXTS          3293
#define OVP_daXAXISANNOTATIONVALUES          3297
#define OVP_szaXAXISANNOTATIONTEXTS          3298
#define OVP_daYAXISANNOTATIONVALUES          3299
#define OVP_naAUTOSTATSUBSET                 3300
#define OVP_naRANDOMPOINTSTOGRAPH            3335
#define OVP_naUSERRANDOMPOINTSTOGRAPH        3340
#define OVP_naPOINTLABELSTEPS                3403
#define OVP_szaDATALABELS                    3643   /* also OVszset, OVszget */

/* Single values and records (OVvset, OVvget; "get only" ones OVvget alone) */
#define OVP_rcPAGERECT                       2210   /* RECT */
#define OVP_stLASTHOTSPOT                    2610   /* HOTSPOT */
#define OVP_fFONTSCALE                       2634   /* float */
#define OVP_fTITLESCALE                      2635
#define OVP_ptLASTMOUSE                      2637   /* POINT, client pixels; get only */
#define OVP_dUPPERLIMIT                      3015   /* double */
#define OVP_dBARWIDTH                        3019
#define OVP_dLOWERLIMIT                      3020
#define OVP_stLASTGRAPHCLICK                 3023   /* GRAPHCLICK; get only */
#define OVP_fTEXTSCALE                       3041
#define OVP_fLEGENDTEXTSCALE                 3042
#define OVP_rcGRIDRECT                       3049   /* RECT, client pixels; get only */
#define OVP_rcAXISRECT                       3051   /* RECT, client pixels, working axis; get only */
#define OVP_dMANUALMINY                      3055   /* working axis */
#define OVP_dMANUALMAXY                      3060   /* working axis */
#define OVP_dLINEGAPTHRESHOLD                3212
#define OVP_dMANUALMINRIGHTY                 3245   /* working axis */
#define OVP_dZOOMMINX                        3248
#define OVP_dZOOMMAXX                        3249
#define OVP_dMANUALMAXRIGHTY                 3250   /* working axis */
#define OVP_dYMANUALMINORTICK                3263   /* working axis */
#define OVP_dYMANUALMAJORTICK                3264   /* working axis */
#define OVP_dRIGHTYMANUALMINORTICK           3266   /* working axis */
#define OVP_dRIGHTYMANUALMAJORTICK           3267   /* working axis */
#define OVP_dNULLDATAVALUE                   3268
#define OVP_dZOOMMINY                        3284   /* working axis */
#define OVP_dZOOMMAXY                        3285   /* working axis */
#define OVP_dMANUALMAXSTACKED                3406   /* working axis */
#define OVP_dMANUALMINX                      3620
#define OVP_dMANUALMAXX                      3625
#define OVP_dXMANUALMINORTICK                3645
#define OVP_dXMANUALMAJORTICK                3646
#define OVP_dNULLXVALUE                      3656
#define OVP_dMANUALMINTOPX                   3665
#define OVP_dMANUALMAXTOPX                   3666
#define OVP_dTOPXMANUALMINORTICK             3670
#define OVP_dTOPXMANUALMAJORTICK             3671

/* Appends (OVvset only): count new values per subset, subset after subset, shift
   each subset's row of the data; the data appends rebuild the image at once */
#define OVP_daAPPENDYDATA                    3024
#define OVP_faAPPENDYDATA                    3276
#define OVP_szaAPPENDPOINTLABELS             3277   /* count new labels, no rebuild */
#define OVP_faAPPENDXDATA                    3658
#define OVP_daAPPENDXDATA                    3659

/* Texts (OVszset, OVszget); with the lists 2125, 2130 and 3643 above */
#define OVP_szMAINTITLE                      2105   /* 100 characters kept */
#define OVP_szSUBTITLE                       2110   /* 100 */
#define OVP_szMAINTITLEFONT                  2445   /* 48 characters kept */
#define OVP_szUSERMAINTITLEFONT              2465
#define OVP_szSUBTITLEFONT                   2485
#define OVP_szUSERSUBTITLEFONT               2505
#define OVP_szLABELFONT                      2525
#define OVP_szUSERLABELFONT                  2545
#define OVP_szTABLEFONT                      2565
#define OVP_szUSERTABLEFONT                  2570
#define OVP_szXAXISLABEL                     3000   /* 100 */
#define OVP_szYAXISLABEL                     3005   /* working axis */
#define OVP_szUPPERLIMITCAPTION              3025
#define OVP_szLOWERLIMITCAPTION              3030
#define OVP_szLEFTMARGINTEXT                 3052
#define OVP_szTOPMARGINTEXT                  3053
#define OVP_szRIGHTMARGINTEXT                3054
#define OVP_szBOTTOMMARGINTEXT               3056
#define OVP_szRIGHTYAXISLABEL                3255   /* working axis */
#define OVP_szPOINTLABELSAMPLE               3409
#define OVP_szTABLEVALUESAMPLE               3410
#define OVP_szTOPXAXISLABEL                  3667   /* 100 */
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

#ifdef __cplusplus
}
#endif

#endif
