// A memory file's bytes copied into a new movable global block, for the
// clipboard package and the maximised view.
#pragma once
#include <windows.h>

class CMemFile;

// A block of the file's length (at least one byte); null when it cannot be had.
HGLOBAL OvCopyFileToBlock(const CMemFile& file);
