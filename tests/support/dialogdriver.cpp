// The dialog driver's timer, dialog search and step runner.
#include "support/dialogdriver.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

namespace {

const UINT kTickMs = 10;
const DWORD kCloseAfterMs = 500;     // an ended dialog still there gets WM_CLOSE...
const DWORD kDestroyAfterMs = 1500;  // ...and then is destroyed
const size_t kMaxChildren = 1000;

std::string WindowText(HWND hWnd)
{
    char sz[1024] = {0};
    GetWindowTextA(hWnd, sz, sizeof sz);
    return sz;
}

bool IsDialogClass(HWND hWnd)
{
    char sz[16] = {0};
    GetClassNameA(hWnd, sz, sizeof sz);
    return strcmp(sz, "#32770") == 0;
}

// Drops the ampersand that marks an access key and keeps the character after it: "&OK" becomes
// "OK" and "A && B" becomes "A & B". An ampersand at the very end stays.
std::string WithoutMnemonics(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out;
}

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    std::vector<HWND> *pv = reinterpret_cast<std::vector<HWND> *>(lParam);
    // Returning FALSE ends the enumeration, so a longer list is cut off at the limit.
    if (pv->size() >= kMaxChildren)
        return FALSE;
    pv->push_back(hWnd);
    return TRUE;
}

// Looks only at windows of the calling thread. The timer also runs on the thread that created the
// driver, so the dialog under test must belong to that thread.
std::vector<HWND> ThreadDialogs()
{
    std::vector<HWND> all, dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, (LPARAM)&all);
    for (HWND h : all)
        if (IsDialogClass(h))
            dialogs.push_back(h);
    return dialogs;
}

std::vector<HWND> Children(HWND hDlg)
{
    std::vector<HWND> v;
    EnumChildWindows(hDlg, CollectWindow, (LPARAM)&v);
    return v;
}

// The dialog's own control, else one of a visible child dialog inside it
// (a property page of a sheet).
HWND FindControl(HWND hDlg, int nId)
{
    if (HWND hCtl = GetDlgItem(hDlg, nId))
        return hCtl;
    // GetDlgItem sees direct children only, while this list includes deeper descendants. The
    // visibility test matters because hidden pages of a sheet may use the same control id.
    for (HWND h : Children(hDlg)) {
        HWND hParent = GetParent(h);
        if (GetDlgCtrlID(h) == nId && hParent != hDlg && IsDialogClass(hParent) && IsWindowVisible(hParent))
            return h;
    }
    return NULL;
}

} // namespace

// A timer callback receives only the timer's id, so this map leads back to the driver. An entry
// exists exactly as long as its timer is armed.
std::map<UINT_PTR, DialogDriver *> &DialogDriver::Timers()
{
    static std::map<UINT_PTR, DialogDriver *> timers;
    return timers;
}

// Dialogs already open are remembered so that they are never taken for the awaited one. The timer
// has no window, so any message loop on this thread dispatches it, including the loop of a modal
// dialog. That is how the script runs while the test is blocked in the call that opened the
// dialog.
DialogDriver::DialogDriver(const std::string &caption, Match match, DWORD dwScriptTimeoutMs)
    : m_caption(caption), m_match(match), m_dwScriptTimeout(dwScriptTimeoutMs),
      m_dwStart(GetTickCount()), m_before(ThreadDialogs())
{
    m_idTimer = SetTimer(NULL, 0, kTickMs, TimerProc);
    if (m_idTimer)
        Timers()[m_idTimer] = this;
    else
        m_failures.push_back("no timer for the dialog driver");
}

DialogDriver::~DialogDriver()
{
    // Disarmed first, so that no later tick can reach a destroyed object. The unfinished script is
    // reported only when nothing else failed, since an earlier failure already explains why it
    // stopped.
    Disarm();
    if (m_nNext < m_steps.size() && m_failures.empty())
        m_failures.push_back("dialog \"" + m_caption + "\": script stopped before " +
                             Describe(m_steps[m_nNext]));
    for (const std::string &f : m_failures)
        ADD_FAILURE() << f;
}

// Can be called repeatedly; a zero id means that there is nothing left to stop.
void DialogDriver::Disarm()
{
    if (!m_idTimer)
        return;
    KillTimer(NULL, m_idTimer);
    Timers().erase(m_idTimer);
    m_idTimer = 0;
}

DialogDriver &DialogDriver::Add(Op op, int nId, const std::string &text, bool bFlag)
{
    // The step takes a copy of the current timeout, so StepTimeout affects only the steps added
    // after it.
    m_steps.push_back(Step{op, nId, text, bFlag, m_dwStepTimeout, {}});
    return *this;
}

DialogDriver &DialogDriver::ReadText(int nId) { return Add(kRead, nId); }
DialogDriver &DialogDriver::ReadAllTexts() { return Add(kReadAll, 0); }
DialogDriver &DialogDriver::SetText(int nId, const std::string &text) { return Add(kSet, nId, text); }
DialogDriver &DialogDriver::Check(int nId, bool bChecked) { return Add(kCheck, nId, "", bChecked); }
DialogDriver &DialogDriver::SelectCombo(int nId, const std::string &item) { return Add(kCombo, nId, item); }
DialogDriver &DialogDriver::SelectList(int nId, const std::string &item) { return Add(kList, nId, item); }
DialogDriver &DialogDriver::Press(int nId) { return Add(kPress, nId); }
DialogDriver &DialogDriver::PressText(const std::string &caption) { return Add(kPressText, 0, caption); }

DialogDriver &DialogDriver::Do(std::function<void()> fn)
{
    Add(kDo, 0);
    m_steps.back().fn = std::move(fn);
    return *this;
}

DialogDriver &DialogDriver::WaitUntil(std::function<bool()> fnReady)
{
    Add(kWait, 0);
    m_steps.back().fnReady = std::move(fnReady);
    return *this;
}

DialogDriver &DialogDriver::StepTimeout(DWORD dwMs)
{
    m_dwStepTimeout = dwMs;
    return *this;
}

std::string DialogDriver::Text(int nId) const
{
    auto it = m_read.find(nId);
    return it == m_read.end() ? std::string() : it->second;
}

std::string DialogDriver::Report() const
{
    std::string s;
    for (const std::string &f : m_failures)
        s += f + "\n";
    return s;
}

std::string DialogDriver::Describe(const Step &s) const
{
    // Indexed by the step's op, so the names must keep the order of the Op values.
    static const char *const kNames[] = {"ReadText", "ReadAllTexts", "SetText", "Check",
                                         "SelectCombo", "SelectList", "Press", "PressText", "Do",
                                         "WaitUntil"};
    // The position is worked out from the step's address, so the argument must be an element of
    // m_steps and not a copy. The third step reads, for example, step 3 SetText(100, "abc").
    size_t i = size_t(&s - m_steps.data());
    std::string d = "step " + std::to_string(i + 1) + " " + kNames[s.op] + "(";
    if (s.op != kReadAll && s.op != kPressText && s.op != kDo && s.op != kWait)
        d += std::to_string(s.nId);
    if (!s.text.empty())
        d += std::string(s.op == kPressText ? "" : ", ") + "\"" + s.text + "\"";
    return d + ")";
}

void CALLBACK DialogDriver::TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // KillTimer does not remove a timer message that is already queued, so an id without a driver
    // is simply ignored.
    auto it = Timers().find(idEvent);
    if (it == Timers().end())
        return;
    DialogDriver *p = it->second;
    try {
        p->Tick();
    } catch (...) {
        // Tick was left before it could clear the flag, and without this reset every later tick
        // would return at once and the dialog would never be ended. The exception is caught
        // because it must not pass through the system's dispatch code.
        p->m_bBusy = false;
        p->EndWithFailure("exception in the dialog driver", GetTickCount());
    }
}

// One timer tick; a nested modal loop inside a step must not run the script again.
void DialogDriver::Tick()
{
    if (m_bBusy)
        return;
    m_bBusy = true;
    DWORD dwNow = GetTickCount();
    // An ending dialog has priority over the script. Until a dialog is found each tick searches,
    // and after that each tick carries on with the steps.
    if (m_bEnding)
        PressOnWhileEnding(dwNow);
    else if (!m_hDlg)
        Look(dwNow);
    else
        RunSteps(dwNow);
    m_bBusy = false;
}

HWND DialogDriver::FindNewDialog() const
{
    for (HWND h : ThreadDialogs()) {
        if (std::find(m_before.begin(), m_before.end(), h) != m_before.end())
            continue;
        std::string text = WindowText(h);
        if (m_match == kExact ? text == m_caption : text.find(m_caption) != std::string::npos)
            return h;
    }
    return NULL;
}

void DialogDriver::Look(DWORD dwNow)
{
    m_hDlg = FindNewDialog();
    if (m_hDlg) {
        // The first step's time counts from the discovery of the dialog, not from the driver's
        // construction.
        m_dwStepStart = dwNow;
        RunSteps(dwNow);
        return;
    }
    // Unsigned subtraction gives the right elapsed time even when the tick count wraps around to
    // zero.
    if (dwNow - m_dwStart <= m_dwScriptTimeout)
        return;
    // A dialog with another caption would hang the test just the same: end it too.
    std::string seen;
    for (HWND h : ThreadDialogs())
        if (std::find(m_before.begin(), m_before.end(), h) == m_before.end()) {
            seen += " \"" + WindowText(h) + "\"";
            // All new dialogs are named in the message, but only the first is taken over and
            // ended.
            if (!m_hDlg)
                m_hDlg = h;
        }
    EndWithFailure("no dialog \"" + m_caption + "\" appeared within " +
                       std::to_string(m_dwScriptTimeout) + " ms" +
                       (seen.empty() ? std::string() : "; ended other dialogs:" + seen),
                   dwNow);
}

void DialogDriver::RunSteps(DWORD dwNow)
{
    // A dialog that has gone is the normal end once all steps are done, and a failure if any
    // remain.
    if (!IsWindow(m_hDlg)) {
        if (m_nNext < m_steps.size())
            m_failures.push_back("dialog \"" + m_caption + "\" closed before " +
                                 Describe(m_steps[m_nNext]));
        Disarm();
        return;
    }
    // Runs as many steps as possible in one tick. A step that is not ready is tried again on the
    // next tick until its own timeout, which counts from the completion of the step before it.
    while (m_nNext < m_steps.size()) {
        const Step &s = m_steps[m_nNext];
        std::string why;
        Outcome o = Run(s, &why);
        if (o == kNotReady) {
            if (dwNow - m_dwStepStart > s.dwTimeout)
                EndWithFailure("dialog \"" + m_caption + "\": " + Describe(s) + " timed out after " +
                                   std::to_string(s.dwTimeout) + " ms: " + why,
                               dwNow);
            return;
        }
        ++m_nNext;
        m_dwStepStart = dwNow;
        if (o == kDonePosted)
            return;   // let the dialog handle it before the next step
    }
    // Script done: the dialog should close by itself; the script's time bounds the wait.
    if (IsWindowVisible(m_hDlg) && dwNow - m_dwStart > m_dwScriptTimeout)
        EndWithFailure("dialog \"" + m_caption + "\" still open " +
                           std::to_string(m_dwScriptTimeout) + " ms after its script began",
                       dwNow);
}

DialogDriver::Outcome DialogDriver::Click(HWND hCtl, std::string *pWhy)
{
    if (!IsWindowEnabled(hCtl)) {
        *pWhy = "control is disabled";
        return kNotReady;
    }
    // Posted because a click may open another modal dialog, and a sent message would not return
    // until that one had closed.
    PostMessageA(hCtl, BM_CLICK, 0, 0);
    return kDonePosted;
}

DialogDriver::Outcome DialogDriver::Run(const Step &s, std::string *pWhy)
{
    if (s.op == kDo) {
        if (s.fn)
            s.fn();
        return kDone;
    }
    if (s.op == kWait) {
        // A wait without a function counts as ready.
        if (s.fnReady && !s.fnReady()) {
            *pWhy = "not ready yet";
            return kNotReady;
        }
        return kDone;
    }
    if (s.op == kReadAll) {
        m_texts.clear();
        for (HWND h : Children(m_hDlg))
            m_texts.push_back(WindowText(h));
        return kDone;
    }
    if (s.op == kPressText) {
        // Both captions are compared without access keys, so "OK" finds a button captioned "&OK".
        // The first match is used.
        for (HWND h : Children(m_hDlg))
            if (WithoutMnemonics(WindowText(h)) == WithoutMnemonics(s.text))
                return Click(h, pWhy);
        *pWhy = "no control captioned \"" + s.text + "\"";
        return kNotReady;
    }
    HWND hCtl = FindControl(m_hDlg, s.nId);
    if (!hCtl) {
        *pWhy = "no control with id " + std::to_string(s.nId);
        return kNotReady;
    }
    switch (s.op) {
    case kRead:
        m_read[s.nId] = WindowText(hCtl);
        return kDone;
    case kSet:
        SendMessageA(hCtl, WM_SETTEXT, 0, (LPARAM)s.text.c_str());
        return kDone;
    case kCheck:
        // BM_SETCHECK does not notify the parent, so the command that a user's click would send is
        // posted separately. The combo and list steps do likewise for their selection messages.
        SendMessageA(hCtl, BM_SETCHECK, s.bFlag ? BST_CHECKED : BST_UNCHECKED, 0);
        PostMessageA(GetParent(hCtl), WM_COMMAND, MAKEWPARAM(s.nId, BN_CLICKED), (LPARAM)hCtl);
        return kDonePosted;
    case kCombo: {
        LRESULT i = SendMessageA(hCtl, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)s.text.c_str());
        // A missing item counts as not ready, which gives the dialog time to fill its list.
        if (i == CB_ERR) {
            *pWhy = "no item \"" + s.text + "\"";
            return kNotReady;
        }
        SendMessageA(hCtl, CB_SETCURSEL, i, 0);
        PostMessageA(GetParent(hCtl), WM_COMMAND, MAKEWPARAM(s.nId, CBN_SELCHANGE), (LPARAM)hCtl);
        return kDonePosted;
    }
    case kList: {
        LRESULT i = SendMessageA(hCtl, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)s.text.c_str());
        if (i == LB_ERR) {
            *pWhy = "no item \"" + s.text + "\"";
            return kNotReady;
        }
        // LB_SETCURSEL works only on single-selection lists. With multiple selection, LB_SETSEL
        // adds this item and keeps those already selected.
        if (GetWindowLongA(hCtl, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
            SendMessageA(hCtl, LB_SETSEL, TRUE, i);
        else
            SendMessageA(hCtl, LB_SETCURSEL, i, 0);
        PostMessageA(GetParent(hCtl), WM_COMMAND, MAKEWPARAM(s.nId, LBN_SELCHANGE), (LPARAM)hCtl);
        return kDonePosted;
    }
    case kPress:
        return Click(hCtl, pWhy);
    default:
        return kDone;
    }
}

void DialogDriver::EndWithFailure(const std::string &why, DWORD dwNow)
{
    m_failures.push_back(why);
    // Without a live window there is nothing to end, so the timer stops. Otherwise it keeps
    // running, because PressOnWhileEnding needs the ticks to see the dialog off.
    if (!m_hDlg || !IsWindow(m_hDlg)) {
        Disarm();
        return;
    }
    EndDialog(m_hDlg, IDCANCEL);
    m_bEnding = true;
    m_dwEndAt = dwNow;
}

// EndDialog only works on modal dialogs; anything else is closed, then destroyed.
void DialogDriver::PressOnWhileEnding(DWORD dwNow)
{
    // EndDialog hides a modal dialog before its loop returns, so an invisible window counts as
    // finished.
    if (!IsWindow(m_hDlg) || !IsWindowVisible(m_hDlg)) {
        Disarm();
        return;
    }
    DWORD dwWaited = dwNow - m_dwEndAt;
    // At 600 ms, for instance, WM_CLOSE is posted, and the flag stops later ticks from repeating
    // it. Past 1500 ms the window is destroyed outright.
    if (dwWaited > kDestroyAfterMs)
        DestroyWindow(m_hDlg);
    else if (dwWaited > kCloseAfterMs && !m_bClosePosted) {
        PostMessageA(m_hDlg, WM_CLOSE, 0, 0);
        m_bClosePosted = true;
    }
}
