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

#ifdef __cplusplus
extern "C" {
#endif

void WINAPI OVDebugOutput(DWORD nID);

#ifdef __cplusplus
}
#endif

#endif
