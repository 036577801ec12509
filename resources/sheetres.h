/* Resource identifiers of the customisation sheet and its pages. */
#ifndef OV_SHEETRES_H
#define OV_SHEETRES_H

/* Page templates, in member order of the sheet. */
#define IDD_GENERALPAGE           137
/* The templates are consecutive, so the page at zero-based position i has 137 + i: the Font page,
   at position 4, has 141. A page inserted in the middle would shift the numbers after it or break
   this order. */
#define IDD_PLOTSTYLEPAGE         138
#define IDD_SUBSETSPAGE           139
#define IDD_POINTSPAGE            140
#define IDD_FONTPAGE              141
#define IDD_COLORPAGE             142
#define IDD_PIEGENERALPAGE        143
#define IDD_SLICESPAGE            144

/* Help contexts of the sheet and its pages. */
#define OVHELP_SHEET              10
#define OVHELP_TITLES             15
#define OVHELP_VIEWINGSTYLE       20
#define OVHELP_FONTSIZE           30
#define OVHELP_PLOTSTYLE          40
#define OVHELP_DISPLAY            50
#define OVHELP_TABLESUBSETS       60
#define OVHELP_GRIDLINES          70
#define OVHELP_PRECISION          80
/* Equal to OVHELP_SUBSETS in pagesres.h; changing one value separates two contexts that now
   coincide. */
#define OVHELP_COMPARISONSNORMAL  100
#define OVHELP_COLOR              120
#define OVHELP_GRIDINFRONT        125
#define OVHELP_SHADOW             126
#define OVHELP_ANNOTATIONS        128
/* The values between 310 and 350 are taken in resource.h by the text export, file selection and
   print dialogs. */
#define OVHELP_EXPORT             300
#define OVHELP_ORIGINAL           310
#define OVHELP_MAXIMIZE           350

/* General page. */
#define IDC_GP_MAINTITLE          1600
/* 1601 is also IDC_PS_AXIS1 on the Plot Style page. Look the control up through its own page, as
   the number alone does not tell which one is meant. */
#define IDC_GP_SUBTITLE           1601
#define IDC_GP_COLOR              1101
#define IDC_GP_MONOCHROME         1102
#define IDC_GP_MONOSYMBOLS        1103
#define IDC_GP_LARGE              1086
#define IDC_GP_MEDIUM             1087
#define IDC_GP_SMALL              1088
#define IDC_GP_ANNOTATIONS        1609
#define IDC_GP_PRECISION0         1560
#define IDC_GP_PRECISION1         1561
#define IDC_GP_PRECISION2         1562
/* The four precision identifiers are 1560 + n for n from 0 to 3, so this one is 1560 + 3. */
#define IDC_GP_PRECISION3         1563
#define IDC_GP_GRIDBOTH           1540
#define IDC_GP_GRIDY              1541
#define IDC_GP_GRIDX              1542
#define IDC_GP_GRIDNONE           1543
/* Stands apart from the grid choices 1540 to 1543, so a range over those four does not touch it. */
#define IDC_GP_GRIDINFRONT        1557
#define IDC_GP_DISPLAYGROUP       1607
#define IDC_GP_GRAPH              1106
#define IDC_GP_TABLE              1107
#define IDC_GP_GRAPHANDTABLE      1108
#define IDC_GP_TABLESUBSETSGROUP  1608
#define IDC_GP_GRAPHEDSUBSETS     1111
#define IDC_GP_ALLSUBSETS         1112

/* Plot Style page. */
#define IDC_PS_AXIS1              1601
/* Axis n has the number 1600 + n, up to 1606 for axis 6. The next number, 1607, belongs to a group
   on the General page. */
#define IDC_PS_AXIS2              1602
#define IDC_PS_AXIS3              1603
#define IDC_PS_AXIS4              1604
#define IDC_PS_AXIS5              1605
#define IDC_PS_AXIS6              1606
#define IDC_PS_METHODS            1089
#define IDC_PS_COMPARISONMETHODS  1090
#define IDC_PS_SHADOWS            1570
#define IDC_PS_MARKPOINTS         1613
#define IDC_PS_ASNORMAL           1549

/* Color page. */
#define IDC_CP_DESKFORE           201
#define IDC_CP_DESKBACK           202
#define IDC_CP_SHADOW             203
#define IDC_CP_GRAPHFORE          204
#define IDC_CP_GRAPHBACK          205
#define IDC_CP_TABLEFORE          206
#define IDC_CP_TABLEBACK          207
#define IDC_CP_FIRSTSWATCH        403
/* The range includes both ends: 418 - 403 + 1 = 16 swatches, and a swatch's zero-based index is
   its identifier minus 403. */
#define IDC_CP_LASTSWATCH         418

/* Plotting-method entries of the Plot Style lists. */
#define IDS_METHOD_LINE           61756
#define IDS_METHOD_BAR            61757
#define IDS_METHOD_POINTS         61758
#define IDS_METHOD_AREA           61759
#define IDS_METHOD_AREASTACKED    61760
#define IDS_METHOD_AREAPERCENT    61761
#define IDS_METHOD_BARSTACKED     61762
#define IDS_METHOD_BARPERCENT     61763
#define IDS_METHOD_BESTFITLINE    61764
#define IDS_METHOD_BESTFITLINE2   61765
#define IDS_METHOD_HISTOGRAM      61766
#define IDS_METHOD_HIGHLOW        61767
#define IDS_METHOD_HIGHLOWCLOSE   61768
#define IDS_METHOD_OHLC           61769
#define IDS_METHOD_BOXPLOT        61770
/* 61771 is skipped, so from here on an entry's offset from IDS_METHOD_LINE is no longer its
   position in this list: this one is at zero-based position 15 but offset 16. */
#define IDS_METHOD_BESTFITCURVE   61772
#define IDS_METHOD_BESTFITCURVE2  61773
#define IDS_METHOD_POINTSSPLINE   61774
#define IDS_METHOD_SPLINE         61775
/* A second skip, at 61776, widens the difference to two: position 19, offset 21. */
#define IDS_METHOD_POINTSLINE     61777
#define IDS_METHOD_HORZBAR        61778

#endif
