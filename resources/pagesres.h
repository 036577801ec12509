/* Resource identifiers of the Subsets, Points, Font and pie pages. */
#ifndef OV_PAGESRES_H
#define OV_PAGESRES_H

/* Help contexts. */
#define OVHELP_POINTS             90
/* Has the same value, 100, as OVHELP_COMPARISONSNORMAL in sheetres.h, so a help call with either
   name asks for the same context. */
#define OVHELP_SUBSETS            100
#define OVHELP_FONT               110
#define OVHELP_SGRAPHFONT         200
#define OVHELP_PIECHART           220
#define OVHELP_PIETITLES          225
#define OVHELP_PIEVIEWINGSTYLE    230
#define OVHELP_PIEFONTSIZE        240
#define OVHELP_SLICES             250
#define OVHELP_PIELABELS          260
#define OVHELP_PIEGROUPING        270
#define OVHELP_PIEFONT            280
#define OVHELP_PIESHADOW          295

/* Subsets page. */
#define IDC_SP_GROUP              1083
#define IDC_SP_LIST               1110
#define IDC_SP_COUNT              1113
#define IDC_SP_SCROLL             1120

/* Points page. */
#define IDC_PT_SEQUENTIAL         1552
#define IDC_PT_SELECTED           1553
#define IDC_PT_COUNT              1119
#define IDC_PT_SCROLL             1121
#define IDC_PT_LIST               1554
#define IDC_PT_LABELAUTO          1610
#define IDC_PT_LABELVERTICAL      1611
#define IDC_PT_LABELHORIZONTAL    1612

/* Font page. */
#define IDC_FP_MAINFACE           1009
/* The MAIN, SUB and LABEL groups each take four consecutive numbers in the order face, bold,
   italic, underline: 1009 + 4 * group + attribute. Label italic is 1009 + 8 + 2 = 1019. */
#define IDC_FP_MAINBOLD           1010
#define IDC_FP_MAINITALIC         1011
#define IDC_FP_MAINUNDERLINE      1012
#define IDC_FP_SUBFACE            1013
#define IDC_FP_SUBBOLD            1014
#define IDC_FP_SUBITALIC          1015
#define IDC_FP_SUBUNDERLINE       1016
#define IDC_FP_LABELFACE          1017
#define IDC_FP_LABELBOLD          1018
#define IDC_FP_LABELITALIC        1019
#define IDC_FP_LABELUNDERLINE     1020
/* The pattern of four ends here: the table has a face but no style identifiers, and 1022 is its
   caption. */
#define IDC_FP_TABLEFACE          1021
#define IDC_FP_TABLECAPTION       1022
#define IDC_FP_SAMPLE             1084

/* Pie chart's General page. */
#define IDC_PG_MAINTITLE          1600
/* The title, colour, size and precision numbers equal their IDC_GP_ counterparts in sheetres.h.
   Control identifiers must be unique only within one dialog, so two pages can share them. */
#define IDC_PG_SUBTITLE           1601
#define IDC_PG_COLOR              1101
#define IDC_PG_MONOCHROME         1102
#define IDC_PG_LARGE              1086
#define IDC_PG_MEDIUM             1087
#define IDC_PG_SMALL              1088
#define IDC_PG_PERCENTAGE         1090
#define IDC_PG_VALUE              1091
#define IDC_PG_PRECISION0         1560
#define IDC_PG_PRECISION3         1563
#define IDC_PG_NOGROUPING         1564
/* Lies five above IDC_PG_NOGROUPING; only the two ends of the run 1564 to 1569 are named. */
#define IDC_PG_GROUP5             1569
#define IDC_PG_SHADOWS            1570

/* Slices page. */
#define IDC_SL_DEFAULT            1527
#define IDC_SL_EXPLODE            1528
#define IDC_SL_CHART              1529
#define IDC_SL_LIST               1524

/* Fits between IDS_METHOD_HORZBAR (61778) in sheetres.h and OVMSG_FIXEDDISK (61780) in resource.h,
   so the run has no room on either side. */
#define OVMSG_TWOPOINTS           61779

#endif
