// Entry points of the 3-D control library (ctl3d32.dll) that start-up uses.
#pragma once
#include <windows.h>

extern "C" {
BOOL WINAPI Ctl3dRegister(HINSTANCE hInstance);
BOOL WINAPI Ctl3dUnregister(HINSTANCE hInstance);
}
