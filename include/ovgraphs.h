/* ovgraphs.h: the host interface of OVGRAP32.dll.
   Every function is __stdcall with an undecorated name; link with libOVGRAP32.a
   or load the library and look the functions up by name or ordinal. */
#ifndef OVGRAPHS_H
#define OVGRAPHS_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

void WINAPI OVDebugOutput(DWORD nID);

#ifdef __cplusplus
}
#endif

#endif
