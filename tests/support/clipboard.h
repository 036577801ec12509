// Clipboard helpers for tests: open with retries, read a format's bytes, seed a marker.
// The clipboard is desktop-global: tests using it belong in a _serial folder.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace clipboard {

// Opens the clipboard for hOwner, retrying while another process holds it.
bool Open(HWND hOwner = NULL, int nTries = 20);

// Open for the lifetime of the object.
class Session {
public:
    explicit Session(HWND hOwner = NULL) : m_bOpen(Open(hOwner)) {}
    ~Session() { if (m_bOpen) CloseClipboard(); }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen;
};

// The bytes of a memory-block format; for CF_METAFILEPICT the metafile's bits, with the
// picture's header in *pPict when given. False when absent or not a memory block.
bool Read(UINT uFormat, std::vector<BYTE> *pBytes, METAFILEPICT *pPict = nullptr);
std::string ReadText();
std::vector<UINT> Formats();
// Puts bytes in a memory block on the clipboard under uFormat (clipboard not emptied).
bool Put(UINT uFormat, const void *pData, size_t cb);
// Empties the clipboard and leaves only text on it, so a test can tell whether it changed.
bool SeedText(const std::string &text);
bool Empty();

} // namespace clipboard
