// NCLabelArray: a list of labels exchanged with the host as one tab-separated
// text, read by index with a numbered label standing in beyond the end.
#pragma once
#include "classlib/string.h"

class NCLabelArray : public CStringArray {
public:
    // Labels taken from a tab-separated text are cut to this many characters.
    static const int kMaxTextLabel = 64;

    NCLabelArray() : m_nLabelCount(0) {}

    // Label i; the empty text outside the list.
    CString GetLabel(int i) const;
    // Label i without copying; i < 0 gives "", i beyond the list the prefix and i
    // in decimal (built into m_szNumbered). Valid until the list changes or the next
    // numbered label is built.
    LPCSTR GetLabelText(int i);
    // Number of labels reported to the host: m_nLabelCount, or the number held when 0.
    int GetReportedCount() const;
    // Bytes CopyTo writes: each reported label's length plus one tab.
    int GetBufferLength();
    // Writes each reported label followed by a tab, no terminator, at most
    // nBufferSize bytes; returns the bytes written.
    int CopyTo(LPSTR pBuffer, int nBufferSize);
    // n < 0: nothing. Else the list becomes up to n labels from the text (runs of
    // tabs separate, labels cut to 64 characters); a text without labels gives n
    // empty labels.
    void SetFromBuffer(LPCSTR lpszText, int n);
    // With S labels held and 1 <= nNewCount < S: moves the labels by nNewCount and
    // writes nNewCount labels from the text at the end (bAtEnd) or at the start.
    void ShiftAppend(LPCSTR lpszText, int nNewCount, BOOL bAtEnd);
    // Archive form: 16-bit count, the labels, 32-bit m_nLabelCount, the prefix.
    void Serialize(CArchive& ar) override;

    int m_nLabelCount;          // labels reported to the host; 0: the number held
    CString m_szNumberPrefix;   // put before the index of a numbered label

private:
    CString m_szEmpty;          // stays empty
    CString m_szNumbered;       // the last numbered label built
};
