// The text export's writer: joins the table's cells into lines and puts them
// on the clipboard as text or writes them to a file in pieces of at least
// 65000 bytes. A failed or short write is never reported as success.
#include "framework/rbaseent.h"
#include "framework/textexportreq.h"
#include "output/errorbox.h"
#include "classlib/file.h"
#include "resources/resource.h"
#include <cstring>

namespace {

const long long kPieceBytes = 65000;
const long long kClipboardSpare = 10;
const long long kMaxOutput = 0x40000000;

struct LineShape {
    long long nLines;
    long long nCellsPerLine;
    char chSeparator;
    bool bPieceAfterCell;   // table style may end a piece after any cell, list style after a line
};

LineShape ShapeOf(const TEXTEXPORTREQ& request)
{
    const long long nRows = TextExportRows(request) ? TextExportRows(request)->GetSize() : 0;
    const long long nColumns = TextExportColumns(request) ? TextExportColumns(request)->GetSize() : 0;
    if (request.nStyle == 0)
        return {nRows + request.nHeaderRows, nColumns + request.nLabelColumns, '\t', true};
    return {nRows * nColumns, (request.nWhat == 1 ? 2 : 0) + (long long)request.nCellsPerValue,
            request.nOrder == 1 ? ',' : '\t', false};
}

// The output file, written piece by piece; Retry repeats a piece from where
// the written bytes end, Cancel removes the file.
class CTextFile {
public:
    CTextFile(HWND hOwner, LPCSTR lpszFileName) : m_hOwner(hOwner), m_lpszFileName(lpszFileName) {}
    ~CTextFile() { m_file.Abort(); }

    bool Open()
    {
        while (!m_file.Open(m_lpszFileName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
            if (!OvAskRetryAfterFileError(m_hOwner, OVMSG_FILEOPENERROR))
                return false;
        }
        return true;
    }

    bool WritePiece(const char* pBytes, long long nBytes)
    {
        while (!TryWrite(pBytes, nBytes)) {
            if (!OvAskRetryAfterFileError(m_hOwner, OVMSG_FILEWRITEERROR)) {
                Remove();
                return false;
            }
        }
        m_nWritten += nBytes;
        return true;
    }

    bool Close()
    {
        try {
            m_file.Close();
            return true;
        } catch (const CFileException&) {
            Remove();
            return false;
        }
    }

private:
    bool TryWrite(const char* pBytes, long long nBytes)
    {
        try {
            m_file.Seek((LONG)m_nWritten, CFile::begin);
            m_file.Write(pBytes, (UINT)nBytes);
            return true;
        } catch (const CFileException&) {
            return false;
        }
    }

    void Remove()
    {
        try {
            m_file.SetLength(0);
        } catch (const CFileException&) {
        }
        m_file.Abort();
        ::DeleteFileA(m_lpszFileName);
    }

    CFile m_file;
    HWND m_hOwner;
    LPCSTR m_lpszFileName;
    long long m_nWritten = 0;
};

// Gives the block to the clipboard as text; the block is freed when the
// clipboard does not take it.
bool PutOnClipboard(HWND hOwner, HGLOBAL hBlock)
{
    if (!::OpenClipboard(hOwner)) {
        ::GlobalFree(hBlock);
        return false;
    }
    const bool bTaken = ::EmptyClipboard() && ::SetClipboardData(CF_TEXT, hBlock) != NULL;
    ::CloseClipboard();
    if (!bTaken)
        ::GlobalFree(hBlock);
    return bTaken;
}

// Cells in append order, lines of the shape; false when the output block
// cannot be had or a piece cannot be written.
bool WriteLines(RBaseEnt& chart, const LineShape& shape, long long nOutput, CTextFile* pFile)
{
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)nOutput);
    char* pOut = hBlock ? static_cast<char*>(::GlobalLock(hBlock)) : NULL;
    if (!pOut) {
        if (hBlock)
            ::GlobalFree(hBlock);
        return false;
    }
    chart.BeginWaitCursor();
    const long long nRoom = nOutput - (pFile ? 0 : 1);   // the clipboard's text ends with a zero
    long long nUsed = 0;
    int nCell = 0;
    bool bOk = true;
    auto PieceDone = [&] {
        if (pFile && nUsed >= kPieceBytes) {
            bOk = pFile->WritePiece(pOut, nUsed);
            nUsed = 0;
        }
    };
    for (long long nLine = 0; bOk && nLine < shape.nLines; ++nLine) {
        for (long long c = 0; bOk && c < shape.nCellsPerLine; ++c) {
            int nLength = 0;
            LPCSTR pCell = chart.GetTextCell(nCell++, &nLength);
            const bool bLast = c + 1 == shape.nCellsPerLine;
            if (nUsed + nLength + (bLast ? 2 : 1) > nRoom) {
                bOk = false;   // more cells than the table holds
                break;
            }
            if (pCell)
                std::memcpy(pOut + nUsed, pCell, (size_t)nLength);
            nUsed += nLength;
            if (!bLast)
                pOut[nUsed++] = shape.chSeparator;
            else {
                pOut[nUsed++] = '\r';
                pOut[nUsed++] = '\n';
            }
            if (shape.bPieceAfterCell)
                PieceDone();
        }
        if (!shape.bPieceAfterCell && bOk)
            PieceDone();
    }
    if (pFile) {
        if (bOk && nUsed > 0)
            bOk = pFile->WritePiece(pOut, nUsed);
        bOk = bOk && pFile->Close();
        ::GlobalUnlock(hBlock);
        ::GlobalFree(hBlock);
    } else {
        pOut[nUsed] = '\0';
        ::GlobalUnlock(hBlock);
        if (bOk)
            bOk = PutOnClipboard(chart.GetSafeHwnd(), hBlock);
        else
            ::GlobalFree(hBlock);
    }
    chart.EndWaitCursor();
    return bOk;
}

} // namespace

void RBaseEnt::WriteTextExport(BOOL bToFile, LPCSTR lpszFileName, int* pnResult, TEXTEXPORTREQ* pRequest)
{
    if (pnResult && *pnResult == 1) {
        int& nResult = *pnResult;
        nResult = 0;
        const LineShape shape = pRequest ? ShapeOf(*pRequest) : LineShape{0, 0, '\t', true};
        long long nOutput = (long long)m_nTextTotal + shape.nLines + (bToFile ? 0 : kClipboardSpare);
        if (nOutput < 1)
            nOutput = 1;
        if (pRequest && (!bToFile || lpszFileName) && nOutput <= kMaxOutput) {
            CTextFile file(m_hWnd, lpszFileName);
            if (!bToFile || file.Open())
                nResult = WriteLines(*this, shape, nOutput, bToFile ? &file : nullptr) ? 1 : 0;
        }
    }
    FreeTextTable();
    if (pRequest)
        FreeTextExportRequest(*pRequest);
}
