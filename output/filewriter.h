// Writes an output file, asking the user to retry or give up when the file
// cannot be opened or is written short. Giving up after a short write
// deletes the file.
#pragma once
#include <windows.h>
#include <functional>

class CFile;

// One attempt at writing the whole file from its first byte: false when a
// write failed or fell short.
typedef std::function<bool(CFile& file)> OvFileWriteStep;

// TRUE when the whole file was written and closed. file is unopened; the
// message boxes are owned by hOwner (null for none).
BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const OvFileWriteStep& fnWrite);

// The same for a file of two pieces, a header and a body.
BOOL OvWriteFileWithRetry(CFile& file, LPCSTR lpszFileName, HWND hOwner, const void* pHeader,
                          UINT cbHeader, const void* pBody, UINT cbBody);
