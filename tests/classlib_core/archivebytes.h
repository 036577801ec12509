// Test helpers: the bytes an archive stores, and loading from given bytes.
#pragma once
#include "classlib/file.h"
#include <string>
#include <vector>

typedef std::vector<BYTE> Bytes;

template <class F>
Bytes StoreBytes(F store, int nBufSize = 4096)
{
    CMemFile file;
    {
        // The inner scope ends the archive before the file is read back; its buffered bytes reach
        // the file on Close.
        CArchive ar(&file, CArchive::store, nBufSize);
        store(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    // An empty vector may have a null data pointer, so the read is skipped.
    if (!bytes.empty())
        file.Read(bytes.data(), (UINT)bytes.size());
    return bytes;
}

template <class F>
void LoadBytes(const Bytes& bytes, F load)
{
    CMemFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
    // Writing leaves the position at the end, so loading needs the rewind. Exceptions from load
    // pass to the caller.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    load(ar);
}

inline Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes r(a);
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

inline Bytes TextBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}
