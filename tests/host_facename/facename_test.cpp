// FaceNameCB at the host's door: every TrueType face that is no symbol font
// is sent, while the enumeration runs, to the window the caller's value
// points to, with its pitch and family; the callback always goes on.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "ovgraphs.h"

namespace {

using Face = std::pair<std::string, BYTE>;   // name, pitch and family

// A hidden window that records every OVM_ADDFACENAME it receives.
class FaceSink {
public:
    // A second sink in the same process finds the class already registered; that registration
    // fails, but the window can still be created from the class. The object's address is attached
    // only after creation, so messages sent during creation find none and take the default path.
    FaceSink()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &FaceSink::WndProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = "OvTestFaceSink";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA("OvTestFaceSink", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL);
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, (LONG_PTR)this);
    }
    // The window goes while the members still exist, so messages sent during its destruction still
    // find a live object.
    ~FaceSink() { DestroyWindow(m_hWnd); }
    HWND m_hWnd = NULL;
    std::vector<Face> m_faces;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        FaceSink* p = reinterpret_cast<FaceSink*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (uMsg == OVM_ADDFACENAME && p) {
            // The name is copied into the list at once, because the pointer need only be valid
            // while the message is being handled.
            p->m_faces.emplace_back(reinterpret_cast<const char*>(lParam), (BYTE)wParam);
            return 0;
        }
        return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
};

// What the callback should offer, found independently.
int CALLBACK CollectExpected(const LOGFONTA* plf, const TEXTMETRICA*, DWORD dwType, LPARAM lParam)
{
    // The type is a set of flags, so the bit is tested by itself: a face marked both TrueType and
    // device still counts.
    if ((dwType & TRUETYPE_FONTTYPE) && plf->lfCharSet != SYMBOL_CHARSET)
        reinterpret_cast<std::vector<Face>*>(lParam)->emplace_back(plf->lfFaceName, plf->lfPitchAndFamily);
    return 1;
}

TEST(FaceNameCB, TheFamiliesOfTheScreenArriveWhileTheEnumerationRuns)
{
    FaceSink sink;
    HDC hdc = GetDC(NULL);
    std::vector<Face> expected;
    EnumFontFamiliesA(hdc, NULL, CollectExpected, (LPARAM)&expected);
    // The callback is given the address of this variable, not the window handle itself, so the
    // variable has to live until the enumeration ends.
    HWND hTarget = sink.m_hWnd;
    EnumFontFamiliesA(hdc, NULL, FaceNameCB, (LPARAM)&hTarget);
    ReleaseDC(NULL, hdc);
    // Nothing was pumped: every face came by a sent message.
    ASSERT_FALSE(expected.empty()) << "the prefix holds TrueType faces";
    // Both enumerations run over the same device context, and the lists must agree in order as
    // well as in content.
    EXPECT_EQ(sink.m_faces, expected);
}

struct DirectCase {
    DWORD dwType;
    BYTE nCharSet;
    bool bSent;
};

TEST(FaceNameCB, OnlyTrueTypeFacesThatAreNoSymbolFontsAreSent)
{
    // The first two cases differ in character set and in an added device flag, and both are sent.
    // The others fail either by the symbol character set or by the lack of the TrueType flag.
    const DirectCase kCases[] = {
        {TRUETYPE_FONTTYPE, ANSI_CHARSET, true},
        {TRUETYPE_FONTTYPE | DEVICE_FONTTYPE, EASTEUROPE_CHARSET, true},
        {TRUETYPE_FONTTYPE, SYMBOL_CHARSET, false},
        {RASTER_FONTTYPE, ANSI_CHARSET, false},
        {DEVICE_FONTTYPE, ANSI_CHARSET, false},
        {0, ANSI_CHARSET, false},
    };
    FaceSink sink;
    HWND hTarget = sink.m_hWnd;
    for (const DirectCase& c : kCases) {
        LOGFONTA lf = {};
        lf.lfCharSet = c.nCharSet;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
        std::strcpy(lf.lfFaceName, "Some Face");
        TEXTMETRICA tm = {};
        // Emptied in each round, so the count below belongs to this call alone.
        sink.m_faces.clear();
        // The result is 1 whether or not the face was sent; a 0 would end an enumeration at that
        // face.
        EXPECT_EQ(FaceNameCB(&lf, &tm, c.dwType, (LPARAM)&hTarget), 1);
        if (c.bSent) {
            ASSERT_EQ(sink.m_faces.size(), 1u) << c.dwType << "/" << (int)c.nCharSet;
            EXPECT_EQ(sink.m_faces[0], Face("Some Face", (BYTE)(VARIABLE_PITCH | FF_ROMAN)));
        } else {
            EXPECT_TRUE(sink.m_faces.empty()) << c.dwType << "/" << (int)c.nCharSet;
        }
    }
}

TEST(FaceNameCB, AMissingTargetOrFontSendsNothingAndAnUnendedNameIsCut)
{
    FaceSink sink;
    HWND hTarget = sink.m_hWnd;
    // Zeroed, so the character set is ANSI_CHARSET and the face would qualify. The first two calls
    // therefore send nothing only because the target or the font is missing.
    LOGFONTA lf = {};
    std::memset(lf.lfFaceName, 'A', sizeof lf.lfFaceName);   // no terminating zero
    EXPECT_EQ(FaceNameCB(&lf, NULL, TRUETYPE_FONTTYPE, 0), 1);
    EXPECT_EQ(FaceNameCB(NULL, NULL, TRUETYPE_FONTTYPE, (LPARAM)&hTarget), 1);
    EXPECT_TRUE(sink.m_faces.empty());
    EXPECT_EQ(FaceNameCB(&lf, NULL, TRUETYPE_FONTTYPE, (LPARAM)&hTarget), 1);
    ASSERT_EQ(sink.m_faces.size(), 1u);
    // The field holds 32 characters, all of them A; 31 arrive, which leaves room for the
    // terminating zero.
    EXPECT_EQ(sink.m_faces[0].first, std::string(LF_FACESIZE - 1, 'A'));
}

} // namespace
