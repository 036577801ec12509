// Charts and files for the output tests at the host's door: a graph with
// sample data in distinct colours, a scratch folder of the test process and
// the bytes of files and metafiles.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "ovgraphs.h"

namespace outputchart {

const COLORREF kDeskBack = RGB(0, 0, 160);
const COLORREF kGraphBack = RGB(0, 200, 0);
const char kMainTitle[] = "Export Sample";

// A graph of two subsets of four points with a main title, the desk and the
// graph in the colours above, re-initialised; windowless unless a parent is
// given. Destroyed with the object.
class Graph {
public:
    explicit Graph(HWND hParent = NULL);
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    operator HWND() const { return m_h; }

private:
    HWND m_h = NULL;
};

// A folder of this test process under the temporary folder, emptied and
// removed with the object; Path(name) names a file in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// The whole file; empty when it cannot be read.
std::vector<BYTE> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
// A metafile's bits.
std::vector<BYTE> MetafileBits(HMETAFILE hMF);
// The screen image the chart hands out, as bits.
std::vector<BYTE> ScreenImageBits(HWND hChart);

// A clipboard output that must fail and leave the clipboard as it was: a size
// the output refuses, or the clipboard held open by another window.
struct ClipboardRefusal {
    const char* pszName;
    int nWidth, nHeight;
    bool bHeldElsewhere;
    UINT nDiagnostic;   // the one diagnostic it writes; kUnchecked: not looked at
};
const UINT kUnchecked = 0xFFFFFFFF;

// Seeds the clipboard with a text, runs copy(width, height) for each case,
// expects 0 (and the case's diagnostic) and the text still there; then
// afterEach for checks of the caller's own.
void ExpectRefusalsKeepTheClipboard(const std::vector<ClipboardRefusal>& cases,
                                    const std::function<int(int, int)>& copy,
                                    const std::function<void()>& afterEach = {});

} // namespace outputchart
