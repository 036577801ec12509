/* Resource identifiers shared by the resource script and the code. */
#ifndef OV_RESOURCE_H
#define OV_RESOURCE_H

/* Diagnostic texts of the string table. */
#define OVDBG_CREATEFAILED        50002
/* The diagnostic texts run without a gap from 50002 to 50031. These values exceed 32767, so they
   need an unsigned 16-bit or a wider type; in a signed short they would turn negative. */
#define OVDBG_PAGEWIDTHZERO       50003
#define OVDBG_PAGEHEIGHTZERO      50004
#define OVDBG_EXPORTDIMENSION     50005
#define OVDBG_EXPORTASPECT        50006
#define OVDBG_NORASTER            50007
#define OVDBG_OBJECTSLEFT         50008
#define OVDBG_BADHANDLE           50009
#define OVDBG_NULLDATA            50010
#define OVDBG_NULLDESTINATION     50011
#define OVDBG_UNKNOWNPROPERTY     50012
#define OVDBG_MEMORYEXCEPTION     50013
#define OVDBG_CREATEARGS          50014
#define OVDBG_CREATETYPE          50015
#define OVDBG_LOADARG             50016
#define OVDBG_STOREARG            50017
#define OVDBG_RESETIMAGEACTION    50018
#define OVDBG_NULLFILENAME        50019
#define OVDBG_BITMAPDIMENSIONS    50020
#define OVDBG_INVALIDDATA         50021
#define OVDBG_WRONGTYPE           50022
#define OVDBG_FORCINGGRAPH        50023
#define OVDBG_FORCINGSGRAPH       50024
#define OVDBG_FORCINGPIECHART     50025
#define OVDBG_FORCINGBOTH         50026
#define OVDBG_FORCINGRESETIMAGE   50027
#define OVDBG_RANDOMSUBSETINDEX   50028
#define OVDBG_RANDOMPOINTINDEX    50029
#define OVDBG_AUTOSTATSUBSET      50030
/* Highest number of the diagnostic run; a text added after it continues at 50032. */
#define OVDBG_DESTROYWHILEPRINTING 50031

/* Message-box texts of the output paths. */
#define OVMSG_FILEOPENERROR       61735
/* The run goes on at 61737 to 61739 with the printer messages further down, so a new output
   message cannot simply take the next number. */
#define OVMSG_FILEWRITEERROR      61736

/* Text-export dialog. */
#define IDD_TEXTEXPORT            131
/* Help contexts are spread over the headers in steps of ten: 320, 330 and 340 here fit between 310
   and 350 in sheetres.h. */
#define OVHELP_TEXTEXPORT         320
#define IDC_TE_SUBSETLIST         1504
#define IDC_TE_POINTLIST          1505
#define IDC_TE_ALLDATA            1506
#define IDC_TE_SELECTEDDATA       1507
#define IDC_TE_DATA               1508
#define IDC_TE_DATAANDLABELS      1510
#define IDC_TE_TABLE              1516
#define IDC_TE_LIST               1517
#define IDC_TE_HELP               1518
#define IDC_TE_SUBSETSPOINTS      1519
#define IDC_TE_POINTSSUBSETS      1520
#define IDC_TE_CURRENTPRECISION   1521
#define IDC_TE_MAXIMUMPRECISION   1522
#define IDC_TE_ROWVSCOLUMN        1525
/* 1527 and 1528, the last two of these three, are also IDC_SL_DEFAULT and IDC_SL_EXPLODE in
   pagesres.h. That works only while the controls sit in different dialogs. */
#define IDC_TE_DATATYPE1          1526
#define IDC_TE_DATATYPE2          1527
#define IDC_TE_DATATYPE3          1528
#define IDC_TE_TAB                1558
#define IDC_TE_COMMA              1559

/* File selection dialog and its directory list. */
#define IDD_FILESELECT            129
#define OVHELP_FILESELECT         330
/* A window message, not a control identifier. It lies in the range from WM_USER (0x400) to 0x7FFF,
   where a number has meaning only to the window class that defines it, so it must go only to a
   window that expects it. */
#define OVM_DIRCHANGED            0xF7C
#define IDC_FS_FILENAME           1027
#define IDC_FS_FILELIST           1058
#define IDC_FS_TYPELABEL          1060
#define IDC_FS_FILETYPE           1061
#define IDC_FS_DRIVELABEL         1062
#define IDC_FS_DRIVES             1063
#define IDC_FS_DIRLABEL           1074
#define IDC_FS_DIRLIST            1075
/* 3 is also the standard IDABORT, so a handler for this dialog must take that command as Help. */
#define IDC_FS_HELP               3
#define OVMSG_FIXEDDISK           61780
#define OVMSG_NETWORKDRIVE        61781
#define OVMSG_CDROM               61782
#define OVMSG_RAMDRIVE            61783
/* The numbers jump here from 61783 to 61793; the drive kinds before and the error texts from here
   on form two separate runs. */
#define OVMSG_DRIVENOTRESPONDING  61793
#define OVMSG_FILEEXISTS          61794
#define OVMSG_PERMISSIONDENIED    61795
#define OVMSG_FILENOTFOUND        61796
#define OVMSG_INVALIDFILENAME     61797
#define OVMSG_MEDIADAMAGED        61798

/* Print options and printing progress dialogs, and the print path's messages. */
#define IDD_PRINTOPTIONS          130
/* Dialog templates share one number space within a module. A new one must avoid 129 to 131, 133
   and the page templates 137 to 144 in sheetres.h. */
#define IDD_PRINTING              133
#define IDI_OVPORTRAIT            528
#define IDI_OVLANDSCAPE           529
#define OVHELP_PRINT              340
#define IDC_PO_PRINTER            1067
#define IDC_PO_ICON               1068
#define IDC_PO_SETUP              1071
#define IDC_PO_ORIENTATION        1079
#define IDC_PO_PAPERSIZE          1080
#define IDC_PO_PAPERSOURCE        1081
#define IDC_PO_REVOLVEGROUP       1530
#define IDC_PO_PRINTCURRENT       1531
#define IDC_PO_PRINTREVOLVE       1532
#define IDC_PO_REVOLVECOUNT       1533
#define IDC_PO_GRAPHS             1536
#define IDC_PO_REVOLVESCROLL      1537
#define IDC_PO_PAPERGROUP         1573
#define IDC_PO_SIZECAPTION        1571
#define IDC_PO_SOURCECAPTION      1572
/* Repeats the value of IDC_FS_HELP, which is allowed because each dialog looks up its own
   controls. */
#define IDC_PO_HELP               3
#define IDC_PR_TITLE              1538
#define IDC_PR_PAGE               1539
#define OVMSG_PRINTERINIT         61737
#define OVMSG_PRINTERNORASTER     61738
#define OVMSG_PRINTSTART          61739

/* Customisation sheet and pages. */
#include "sheetres.h"

#endif
