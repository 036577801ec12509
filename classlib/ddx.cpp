/*
 * Moves values between a dialog's controls and its members, in the direction given by
 * m_bSaveAndValidate. Each DDX_ function first obtains its control through PrepareCtrl, then
 * either writes the value into the control or reads it back. Failure travels as a user exception
 * thrown by Fail, so the functions after the failing one in the same exchange do not run, and
 * CDialog::UpdateData turns the exception into FALSE.
 */
#include "classlib/ddx.h"
#include "classlib/window.h"
#include "classlib/exceptions.h"
#include "classlib/string.h"
#include "classlib/app.h"
#include <cfloat>
#include <cstdio>
#include <cstdlib>

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hCtl = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC) : NULL;
    if (!hCtl)
        Fail();
    return hCtl;
}

void CDataExchange::Fail()
{
    AfxThrowUserException();
}

namespace {

bool IsRadio(HWND hCtl)
{
    // A control that reports itself as a radio button is accepted whatever its style; the style
    // test below is the fallback.
    if (::SendMessageA(hCtl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        return true;
    // Button types are numbers within the mask, not separate bits, so they are compared whole. A
    // group box is 7 and shares a bit with BS_RADIOBUTTON, 4; a bit test would take it for a
    // radio.
    const DWORD dwType = (DWORD)::GetWindowLongA(hCtl, GWL_STYLE) & BS_TYPEMASK;
    return dwType == BS_RADIOBUTTON || dwType == BS_AUTORADIOBUTTON;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

// The whole text as a number, blanks around it allowed.
bool ParseNumber(LPCSTR psz, double& value)
{
    while (IsBlank(*psz))
        ++psz;
    if (!*psz)
        return false;
    char* pEnd = nullptr;
    value = std::strtod(psz, &pEnd);
    if (pEnd == psz)
        return false;
    // Anything but blanks after the number is a failure: "12.5 " ends at the terminator and
    // passes, while "12a" stops at the 'a' and fails.
    while (IsBlank(*pEnd))
        ++pEnd;
    return *pEnd == '\0';
}

CString ControlText(HWND hCtl)
{
    CString s;
    const int nLength = ::GetWindowTextLengthA(hCtl);
    LPSTR p = s.GetBuffer(nLength + 1);
    const int nGot = ::GetWindowTextA(hCtl, p, nLength + 1);
    // The length is set to what was really copied, since the text may have changed between the two
    // calls; a count outside the buffer counts as no text.
    s.ReleaseBuffer(nGot >= 0 && nGot <= nLength ? nGot : 0);
    return s;
}

// Does not return: Fail throws, so the message and the focus change must come before it.
void RefuseNumber(CDataExchange* pDX, HWND hCtl)
{
    CWinApp* pApp = AfxGetApp();
    HWND hOwner = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetSafeHwnd() : NULL;
    ::MessageBoxA(hOwner, "Please enter a number.", pApp ? pApp->m_pszAppName : NULL, MB_OK | MB_ICONEXCLAMATION);
    ::SetFocus(hCtl);
    pDX->Fail();
}

} // namespace

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    // Set before the walk, so a group with nothing checked saves -1.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    // A group holds at most the dialog's own children: the walk ends.
    for (int nGuard = 0; hCtl && nGuard < 0x10000; ++nGuard) {
        // Other controls in the group are passed over without using up an index: radio, static
        // text, radio gives the radios indexes 0 and 1.
        if (IsRadio(hCtl)) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(hCtl, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = nIndex;
            } else {
                ::SendMessageA(hCtl, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++nIndex;
        }
        hCtl = ::GetWindow(hCtl, GW_HWNDNEXT);
        // Tested on the next control, after moving on, so the WS_GROUP style of the first radio
        // does not end its own group.
        if (hCtl && (::GetWindowLongA(hCtl, GWL_STYLE) & WS_GROUP))
            break;
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageA(hCtl, BM_GETCHECK, 0, 0);
    else
        ::SendMessageA(hCtl, BM_SETCHECK, (WPARAM)value, 0);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(hCtl);
    else
        ::SetWindowTextA(hCtl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND hCtl = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        char sz[32];
        // FLT_DIG is 6 digits, so 0.1f appears as "0.1" and not with the extra digits its
        // conversion to double brings.
        std::snprintf(sz, sizeof sz, "%.*g", FLT_DIG, (double)value);
        ::SetWindowTextA(hCtl, sz);
        return;
    }
    double d = 0;
    // A refused text leaves by exception here, so the member keeps its old value.
    if (!ParseNumber(ControlText(hCtl), d))
        RefuseNumber(pDX, hCtl);
    value = (float)d;
}
