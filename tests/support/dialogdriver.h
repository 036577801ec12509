// Drives a modal dialog or message box from inside its own modal loop: a thread timer
// finds the new "#32770" window of this thread by caption and runs a scripted list of
// steps. A step or the whole script that runs out of time ends the dialog and records a
// failure, so a test that goes wrong fails instead of hanging.
//
//   DialogDriver drive("Axis");
//   drive.SetText(IDC_MIN, "5").Check(IDC_LOG).Press(IDOK);
//   EXPECT_EQ(DialogBoxParam(...), IDOK);
//   EXPECT_TRUE(drive.Ok()) << drive.Report();
//
// A control id the dialog itself lacks is looked for in the visible child
// dialogs inside it (the shown page of a property sheet); notifications go
// to the control's own parent.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

class DialogDriver {
public:
    enum Match { kExact, kSubstring };

    // Arms the timer; the dialog must appear after this, on this thread.
    explicit DialogDriver(const std::string &caption, Match match = kExact,
                          DWORD dwScriptTimeoutMs = 10000);
    // Stops the timer and adds every recorded failure to the running test.
    ~DialogDriver();
    DialogDriver(const DialogDriver &) = delete;
    DialogDriver &operator=(const DialogDriver &) = delete;

    // Steps, run in order once the dialog is found.
    DialogDriver &ReadText(int nId);
    DialogDriver &ReadAllTexts();           // texts of every child control
    DialogDriver &SetText(int nId, const std::string &text);
    DialogDriver &Check(int nId, bool bChecked = true);   // with BN_CLICKED to the dialog
    DialogDriver &SelectCombo(int nId, const std::string &item);
    DialogDriver &SelectList(int nId, const std::string &item);
    DialogDriver &Press(int nId);           // BM_CLICK, posted; radio buttons too
    DialogDriver &PressText(const std::string &caption);   // button caption, '&' ignored
    // Runs fn on the test thread while the dialog is open (changing what a retry will meet).
    DialogDriver &Do(std::function<void()> fn);
    // Waits (within the step's time) until fnReady gives true, e.g. until a message box
    // that the dialog opened has been answered by another driver.
    DialogDriver &WaitUntil(std::function<bool()> fnReady);
    // Time allowed to each step added after this call (default 2000 ms).
    DialogDriver &StepTimeout(DWORD dwMs);

    // Every step ran and nothing failed.
    bool Ok() const { return m_failures.empty() && m_nNext == m_steps.size(); }
    const std::vector<std::string> &Failures() const { return m_failures; }
    std::string Report() const;
    HWND Dialog() const { return m_hDlg; }
    // What ReadText and ReadAllTexts found.
    std::string Text(int nId) const;
    const std::vector<std::string> &Texts() const { return m_texts; }

private:
    enum Op { kRead, kReadAll, kSet, kCheck, kCombo, kList, kPress, kPressText, kDo, kWait };
    enum Outcome { kDone, kDonePosted, kNotReady };
    struct Step {
        Op op;
        int nId;
        std::string text;
        bool bFlag;
        DWORD dwTimeout;
        std::function<void()> fn;
        std::function<bool()> fnReady;
    };

    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR idEvent, DWORD);
    static std::map<UINT_PTR, DialogDriver *> &Timers();
    DialogDriver &Add(Op op, int nId, const std::string &text = std::string(), bool bFlag = false);
    void Tick();
    void Look(DWORD dwNow);
    void RunSteps(DWORD dwNow);
    Outcome Run(const Step &s, std::string *pWhy);
    Outcome Click(HWND hCtl, std::string *pWhy);
    HWND FindNewDialog() const;
    void EndWithFailure(const std::string &why, DWORD dwNow);
    void PressOnWhileEnding(DWORD dwNow);
    void Disarm();
    std::string Describe(const Step &s) const;

    std::string m_caption;
    Match m_match;
    DWORD m_dwScriptTimeout;
    DWORD m_dwStepTimeout = 2000;
    DWORD m_dwStart;
    DWORD m_dwStepStart = 0;
    DWORD m_dwEndAt = 0;
    UINT_PTR m_idTimer = 0;
    bool m_bBusy = false;
    bool m_bEnding = false;
    bool m_bClosePosted = false;
    std::vector<HWND> m_before;
    HWND m_hDlg = NULL;
    std::vector<Step> m_steps;
    size_t m_nNext = 0;
    std::vector<std::string> m_failures;
    std::map<int, std::string> m_read;
    std::vector<std::string> m_texts;
};
