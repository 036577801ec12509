// Writes an output file in two pieces (a header and a body), asking the user
// to retry or give up when the file cannot be opened or is written short.
// Giving up after a short write deletes the file.
#pragma once
#include <windows.h>

class CFile;

// TRUE when the whole file was written and closed. file is unopened; the
// message boxes are owned by hOwner (null for none).
BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const void* pHeader,
                          UINT cbHeader, const void* pBody, UINT cbBody);
