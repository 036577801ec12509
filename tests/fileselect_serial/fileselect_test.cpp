// The library's file dialog driven as the end user would: a test folder's
// subfolders and filtered files, walking into and out of folders, the chosen
// path with its default extension and the cut name, and Save As asking
// before an existing file is overwritten without ever touching it.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>
#include "dialogs/fileselectdlg.h"
#include "framework/helpmap.h"
#include "resources/resource.h"
#include "support/dialogdriver.h"
#include "support/winhelpcatcher.h"

namespace {

// Each type is a description, with its patterns in parentheses split by semicolons; a bar
// separates the types. The last one has no parentheses, so it exercises the fallback pattern.
const char kFilter[] = "MetaFiles (*.wmf;*.mfp)|All Files (*.*)|Everything";

std::string Lower(std::string s)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7F would give.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return s;
}

// Returns the entries in the order the control shows them, so the tests compare the sorting too.
// List boxes and combo boxes answer different messages for the same question, and bCombo picks the
// set.
std::vector<std::string> ListItems(HWND hDlg, int nId, bool bCombo = false)
{
    HWND hCtl = GetDlgItem(hDlg, nId);
    std::vector<std::string> items;
    const int nCount = (int)SendMessageA(hCtl, bCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        // Neither message takes a buffer length, so an entry has to be shorter than MAX_PATH.
        char sz[MAX_PATH] = {0};
        SendMessageA(hCtl, bCombo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)sz);
        items.push_back(sz);
    }
    return items;
}

// Longer text is cut at 259 characters. For a combo box this is the text it currently shows, not
// its list.
std::string Text(HWND hDlg, int nId)
{
    char sz[MAX_PATH] = {0};
    GetDlgItemTextA(hDlg, nId, sz, sizeof sz);
    return sz;
}

// The dialog runs in the test's own process, so this sees the directory changes it makes. Lower
// case makes the result comparable with m_root.
std::string CurrentDir()
{
    char sz[MAX_PATH] = {0};
    GetCurrentDirectoryA(sizeof sz, sz);
    return Lower(sz);
}

// Creates the file or empties an existing one. The helper hides the API function of the same name
// inside this namespace, so the call in the body needs the leading colons.
void WriteFile(const std::string& path, const std::string& bytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD cb = 0;
    ::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &cb, NULL);
    CloseHandle(h);
}

std::string ReadFile(const std::string& path)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return "<none>";
    char sz[256] = {0};
    DWORD cb = 0;
    ::ReadFile(h, sz, sizeof sz - 1, &cb, NULL);
    CloseHandle(h);
    return std::string(sz, cb);
}

// Chooses a directory-list entry and double-clicks it, or presses Space on it.
void Choose(HWND hDlg, const std::string& entry, bool bSpace)
{
    HWND hList = GetDlgItem(hDlg, IDC_FS_DIRLIST);
    // Starting at -1 searches the whole list. The entry must match in full, brackets or trailing
    // backslash included, though not in case.
    const LRESULT i = SendMessageA(hList, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)entry.c_str());
    // A failed assertion leaves only this helper, so the steps queued after it still run.
    ASSERT_NE(i, LB_ERR) << entry;
    SendMessageA(hList, LB_SETCURSEL, i, 0);
    if (bSpace) {
        // The key goes straight to the list's window procedure, so the list does not need the
        // focus. It acts on the selection, which therefore has to be set first.
        SendMessageA(hList, WM_KEYDOWN, VK_SPACE, 0);
    } else {
        RECT rc = {};
        // The rectangle is in the list's client coordinates, as the mouse message expects. Two
        // pixels inside the corner puts the click on the chosen entry.
        SendMessageA(hList, LB_GETITEMRECT, i, (LPARAM)&rc);
        SendMessageA(hList, WM_LBUTTONDBLCLK, 0, MAKELPARAM(rc.left + 2, rc.top + 2));
    }
}

// A folder "ovfs<pid>" under the temporary folder with two subfolders and
// files of three types; the process's current directory is restored after.
class FileSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before any dialog runs, since walking through folders changes the directory of the
        // whole process.
        m_saved = CurrentDir();
        char szTemp[MAX_PATH] = {0};
        GetTempPathA(sizeof szTemp, szTemp);
        char szLong[MAX_PATH] = {0};
        // The temporary path may come in its short 8.3 form. It is expanded because the tests
        // compare m_root as text with the dialog's label and the current directory.
        GetLongPathNameA(szTemp, szLong, sizeof szLong);
        m_root = Lower(std::string(szLong) + "ovfs" + std::to_string(GetCurrentProcessId()));
        CreateDirectoryA(m_root.c_str(), NULL);
        // CreateDirectory makes one level only, so "alpha" has to come before "alpha\inner".
        for (const char* pszDir : {"alpha", "beta", "alpha\\inner"})
            CreateDirectoryA(Path(pszDir).c_str(), NULL);
        for (const char* pszFile : {"one.wmf", "two.mfp", "three.txt", "alpha\\deep.wmf"})
            WriteFile(Path(pszFile), "original");
    }
    void TearDown() override
    {
        // Windows does not remove a folder that is a process's current directory, so the old one
        // is restored before the cleanup.
        SetCurrentDirectoryA(m_saved.c_str());
        // "fresh.wmf" is listed in case a failing test made it; deleting a file that is not there
        // does no harm.
        for (const char* pszFile : {"one.wmf", "two.mfp", "three.txt", "alpha\\deep.wmf", "fresh.wmf"})
            DeleteFileA(Path(pszFile).c_str());
        // Only empty folders can be removed, hence files first, then the inner folder before its
        // parent. The empty name stands for the root and comes last.
        for (const char* pszDir : {"alpha\\inner", "alpha", "beta", ""})
            RemoveDirectoryA(Path(pszDir).c_str());
    }
    // An empty name gives the root itself, without a trailing backslash.
    std::string Path(const std::string& name) const { return name.empty() ? m_root : m_root + "\\" + name; }

    // Lower-cased and without a trailing backslash, such as "c:\temp\ovfs1234".
    std::string m_root;
    std::string m_saved;
};

TEST_F(FileSelectTest, ItListsTheSubfoldersAndTheFilesOfTheTypeAndChangesType)
{
    // FALSE gives the Save As form of the dialog. The mixed-case name is there to show the
    // lower-casing.
    CFileSelectDlg dlg(FALSE, "wmf", Path("Chart.WMF").c_str(), kFilter, NULL, NULL);
    std::vector<std::string> files, allFiles, everything, dirs, types, drives;
    std::string name, label, drive;
    int nItemHeight = 0;
    WORD wHelp = 0;
    HWND hDialog = NULL, hDirList = NULL;
    DialogDriver drive_("Save As");
    // Steps are only queued here and run while DoModal has the dialog open. Whatever is checked
    // later must be copied into locals now, because the controls are gone once DoModal returns.
    drive_.Do([&] {
        HWND h = drive_.Dialog();
        files = ListItems(h, IDC_FS_FILELIST);
        dirs = ListItems(h, IDC_FS_DIRLIST);
        types = ListItems(h, IDC_FS_FILETYPE, true);
        drives = ListItems(h, IDC_FS_DRIVES, true);
        name = Text(h, IDC_FS_FILENAME);
        label = Text(h, IDC_FS_DIRLABEL);
        drive = Text(h, IDC_FS_DRIVES);
        nItemHeight = (int)SendDlgItemMessageA(h, IDC_FS_DIRLIST, LB_GETITEMHEIGHT, 0, 0);
        // The handles are kept to look them up again after the dialog is destroyed, when the help
        // map must no longer know them.
        hDialog = h;
        hDirList = GetDlgItem(h, IDC_FS_DIRLIST);
        g_pHelpContextMap->Lookup(hDirList, wHelp);
    });
    drive_.SelectCombo(IDC_FS_FILETYPE, "All Files (*.*)")
        .Do([&] { allFiles = ListItems(drive_.Dialog(), IDC_FS_FILELIST); })
        .SelectCombo(IDC_FS_FILETYPE, "Everything")
        .Do([&] { everything = ListItems(drive_.Dialog(), IDC_FS_FILELIST); })
        .Press(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive_.Ok()) << drive_.Report();

    EXPECT_EQ(name, "chart.wmf");   // the initial path is lower-cased
    // The label keeps the backslash from the initial path here. After a walk through the list it
    // has none, as the next test shows.
    EXPECT_EQ(label, m_root + "\\");
    EXPECT_EQ(CurrentDir(), m_root);
    EXPECT_EQ(files, (std::vector<std::string>{"one.wmf", "two.mfp"}));
    // The list is sorted by name, so "three.txt" falls between the other two.
    EXPECT_EQ(allFiles, (std::vector<std::string>{"one.wmf", "three.txt", "two.mfp"}));
    EXPECT_EQ(everything, allFiles);   // a type without parentheses lists *.*
    EXPECT_EQ(types, (std::vector<std::string>{"MetaFiles (*.wmf;*.mfp)", "All Files (*.*)", "Everything"}));
    // The path levels, the last of them the current directory, then its subfolders.
    ASSERT_GE(dirs.size(), 5u);
    // The first three characters of the path are the drive root, such as "c:\".
    EXPECT_EQ(dirs[0], m_root.substr(0, 3));
    EXPECT_EQ(dirs[dirs.size() - 4], "ovfs" + std::to_string(GetCurrentProcessId()) + "\\");
    EXPECT_EQ(std::vector<std::string>(dirs.end() - 3, dirs.end()),
              (std::vector<std::string>{"[..]", "[alpha]", "[beta]"}));
    // For c:\temp\ovfs12 the list is "c:\", "temp\", "ovfs12\", "[..]", "[alpha]", "[beta]". That
    // is six entries, and the current level is index 2, or 6 - 4.
    EXPECT_EQ(dlg.m_lbDirs.m_nCurLevel, (int)dirs.size() - 4);
    // Measured by the list's member though it was not attached yet.
    EXPECT_GE(nItemHeight, 16);
    // The drives: the letter, a blank and the type; the current drive chosen.
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drive.substr(0, 1), m_root.substr(0, 1));
    // This needs the temporary folder to lie on a local fixed disk.
    EXPECT_NE(drive.find("Fixed Disk"), std::string::npos) << drive;
    // The help contexts went with the dialog.
    EXPECT_EQ(wHelp, OVHELP_FILESELECT);
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hDirList, wHelp));
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hDialog, wHelp));
    // After Cancel the path holds the folder alone, without the initial file name.
    EXPECT_EQ(std::string(dlg.m_strPath), m_root + "\\");
}

TEST_F(FileSelectTest, ItWalksIntoAndOutOfFoldersAndReturnsTheChosenPath)
{
    CFileSelectDlg dlg(FALSE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    struct Seen {
        std::string label, cwd;
        std::vector<std::string> files, dirs;
    };
    // One snapshot for each Look: 0 in alpha, 1 after choosing alpha's own entry, 2 back in the
    // root, 3 in the root's parent.
    std::vector<Seen> seen;
    DialogDriver drive("Save As");
    auto Look = [&] {
        HWND h = drive.Dialog();
        seen.push_back({Text(h, IDC_FS_DIRLABEL), CurrentDir(), ListItems(h, IDC_FS_FILELIST),
                        ListItems(h, IDC_FS_DIRLIST)});
    };
    const std::string parent = m_root.substr(0, m_root.rfind('\\'));
    drive.Do([&] { Choose(drive.Dialog(), "[alpha]", false); })
        .Do(Look)
        .Do([&] {
            // The current directory's own entry changes nothing but refills the files.
            WriteFile(Path("alpha\\late.wmf"), "late");
            // Path levels are shown with a trailing backslash and subfolders in brackets, so this
            // picks the current directory's entry and not a subfolder.
            Choose(drive.Dialog(), "alpha\\", false);
        })
        .Do(Look)
        .Do([&] { Choose(drive.Dialog(), "[..]", true); })
        .Do(Look)
        .Do([&] {
            // The path level above the current directory.
            HWND hList = GetDlgItem(drive.Dialog(), IDC_FS_DIRLIST);
            // The level is read when the step runs, not when it is queued, so it belongs to the
            // folder shown then. One less is its parent.
            SendMessageA(hList, LB_SETCURSEL, dlg.m_lbDirs.m_nCurLevel - 1, 0);
            SendMessageA(hList, WM_LBUTTONDBLCLK, 0, 0);
        })
        .Do(Look)
        .Do([&] { Choose(drive.Dialog(), "[ovfs" + std::to_string(GetCurrentProcessId()) + "]", false); })
        .Do([&] { Choose(drive.Dialog(), "[beta]", true); })
        .SetText(IDC_FS_FILENAME, "abcdefghijklmnopqrstuvwxyz.wmf")
        .Press(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // TearDown does not know this file, and "alpha" could not be removed while it is there.
    DeleteFileA(Path("alpha\\late.wmf").c_str());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].label, Path("alpha"));
    EXPECT_EQ(seen[0].cwd, Path("alpha"));
    EXPECT_EQ(seen[0].files, (std::vector<std::string>{"deep.wmf"}));
    EXPECT_EQ(std::vector<std::string>(seen[0].dirs.end() - 3, seen[0].dirs.end()),
              (std::vector<std::string>{"alpha\\", "[..]", "[inner]"}));
    EXPECT_EQ(seen[1].cwd, Path("alpha"));
    // "late.wmf" was written after the first snapshot, so it shows up only because the list was
    // filled again.
    EXPECT_EQ(seen[1].files, (std::vector<std::string>{"deep.wmf", "late.wmf"}));
    EXPECT_EQ(seen[1].dirs, seen[0].dirs);
    EXPECT_EQ(seen[2].label, m_root);
    EXPECT_EQ(seen[2].cwd, m_root);
    EXPECT_EQ(seen[2].files, (std::vector<std::string>{"one.wmf", "two.mfp"}));
    // Only the directory is compared, since the other contents of the temporary folder are
    // unknown.
    EXPECT_EQ(seen[3].cwd, parent);
    // Cut to 23 characters, then given the default extension.
    EXPECT_EQ(std::string(dlg.m_strPath), Path("beta\\abcdefghijklmnopqrstuvw.wmf"));
    // Accepting a new name must not create the file.
    EXPECT_FALSE(GetFileAttributesA(dlg.m_strPath) != INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileSelectTest, AWildcardNameBecomesThePatternAndADriveRootHasNoParentEntry)
{
    CFileSelectDlg dlg(TRUE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    std::vector<std::string> files, rootDirs;
    std::string caption;
    DialogDriver drive("Open File");
    // OK on a wildcard refills the list instead of ending the dialog, so the next step still finds
    // it open.
    drive.SetText(IDC_FS_FILENAME, "*.txt")
        .Press(IDOK)
        .Do([&] {
            files = ListItems(drive.Dialog(), IDC_FS_FILELIST);
            HWND hList = GetDlgItem(drive.Dialog(), IDC_FS_DIRLIST);
            SendMessageA(hList, LB_SETCURSEL, 0, 0);   // the drive root
            SendMessageA(hList, WM_LBUTTONDBLCLK, 0, 0);
            // SendMessage returns only after the double-click is handled, so the list can be read
            // at once.
            rootDirs = ListItems(drive.Dialog(), IDC_FS_DIRLIST);
        })
        .Press(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // The typed pattern replaces that of the selected type, which would not show a .txt file.
    EXPECT_EQ(files, (std::vector<std::string>{"three.txt"}));
    ASSERT_FALSE(rootDirs.empty());
    EXPECT_EQ(rootDirs[0], m_root.substr(0, 3));
    EXPECT_EQ(std::count(rootDirs.begin(), rootDirs.end(), "[..]"), 0);
    // The drive root is the first path level, so its index is 0.
    EXPECT_EQ(dlg.m_lbDirs.m_nCurLevel, 0);
}

// No leaves the dialog open and the file as it was; Yes returns its path,
// and the file is still as it was: the dialog only looked at it.
TEST_F(FileSelectTest, SaveAsOverAnExistingFileAsksAndNeverTouchesIt)
{
    const std::string kQuestion = "File Exists.  Do you want to overwrite current file?";
    // Each answer gets a new dialog and new drivers. The Yes pass relies on the No pass having
    // left "one.wmf" in place.
    for (int nAnswer : {IDNO, IDYES}) {
        SCOPED_TRACE(nAnswer == IDYES ? "yes" : "no");
        CFileSelectDlg dlg(FALSE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
        // The question opens while the main driver's OK is still being handled, so it has its own
        // driver, which goes by the caption "Error".
        DialogDriver question("Error");
        question.ReadAllTexts().Press(nAnswer);
        DialogDriver drive("Save As");
        // With the default extension "one" becomes "one.wmf", which SetUp has made.
        drive.SetText(IDC_FS_FILENAME, "one").Press(IDOK);
        // The wait needs both halves: IsWindow is also false for a null handle, so without the
        // first one it would end before the question appeared.
        if (nAnswer == IDNO)
            drive.WaitUntil([&] { return question.Dialog() && !IsWindow(question.Dialog()); })
                .Do([&] { EXPECT_TRUE(IsWindowVisible(drive.Dialog())); })
                .Press(IDCANCEL);
        EXPECT_EQ(dlg.DoModal(), nAnswer == IDYES ? IDOK : IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(question.Ok()) << question.Report();
        const std::vector<std::string>& texts = question.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), kQuestion), texts.end());
        if (nAnswer == IDYES) {
            EXPECT_EQ(std::string(dlg.m_strPath), Path("one.wmf"));
        }
        EXPECT_EQ(ReadFile(Path("one.wmf")), "original");
    }
}

// A new name is accepted without a question, and no file is made for it.
TEST_F(FileSelectTest, SaveAsTakesANewNameWithoutAskingAndMakesNoFile)
{
    CFileSelectDlg dlg(FALSE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    DialogDriver drive("Save As");
    drive.SetText(IDC_FS_FILENAME, "fresh").Press(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(std::string(dlg.m_strPath), Path("fresh.wmf"));
    // The marker means the file could not be opened, so the dialog made none.
    EXPECT_EQ(ReadFile(Path("fresh.wmf")), "<none>");
}

// A folder that is not there: "Invalid filename." with OK, and the dialog stays.
TEST_F(FileSelectTest, ANameInAFolderThatIsNotThereIsAnInvalidFilename)
{
    CFileSelectDlg dlg(FALSE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    DialogDriver box("Error");
    box.ReadAllTexts().Press(IDOK);
    DialogDriver drive("Save As");
    // Cancel is pressed only after the box has been seen and is gone, so it reaches the file
    // dialog, which must still be open.
    drive.SetText(IDC_FS_FILENAME, "nowhere\\a.wmf")
        .Press(IDOK)
        .WaitUntil([&] { return box.Dialog() && !IsWindow(box.Dialog()); })
        .Press(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(box.Ok()) << box.Report();
    const std::vector<std::string>& texts = box.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Invalid filename."), texts.end());
}

// Open File wants a file that is there: a missing one asks to retry, and
// Cancel leaves the dialog open.
TEST_F(FileSelectTest, OpenFileTakesAnExistingFileAndAsksAboutAMissingOne)
{
    CFileSelectDlg dlg(TRUE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    DialogDriver box("Error");
    // This Cancel answers the message box; the file dialog goes on and takes the second name.
    box.ReadAllTexts().Press(IDCANCEL);
    DialogDriver drive("Open File");
    drive.SetText(IDC_FS_FILENAME, "missing")
        .Press(IDOK)
        .WaitUntil([&] { return box.Dialog() && !IsWindow(box.Dialog()); })
        .SetText(IDC_FS_FILENAME, "two.mfp")
        .Press(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(box.Ok()) << box.Report();
    const std::vector<std::string>& texts = box.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "File not found."), texts.end());
    // Button texts are read raw, with the ampersand of the access key.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&Retry"), texts.end());
    // A typed extension is kept, and the default "wmf" is not added to it.
    EXPECT_EQ(std::string(dlg.m_strPath), Path("two.mfp"));
}

TEST_F(FileSelectTest, HelpOpensTheFileDialogsTopic)
{
    // The catcher has to exist before Help is pressed, or the request would go to the real help
    // program.
    WinHelpCatcher catcher;
    CFileSelectDlg dlg(FALSE, "wmf", Path("x.wmf").c_str(), kFilter, NULL, NULL);
    DialogDriver drive("Save As");
    drive.Press(IDC_FS_HELP).Press(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    ASSERT_FALSE(catcher.Requests().empty());
    // Only the first request is checked; others may follow it.
    EXPECT_EQ(catcher.Requests()[0].uCommand, (UINT)HELP_CONTEXT);
    EXPECT_EQ(catcher.Requests()[0].dwData, (DWORD)OVHELP_FILESELECT);
}

TEST_F(FileSelectTest, AnInitialFolderThatIsNotThereEndsTheDialogWithThree)
{
    CFileSelectDlg dlg(FALSE, "wmf", Path("missing\\x.wmf").c_str(), kFilter, NULL, NULL);
    // No driver is needed, as the dialog must end by itself. The result 3 differs from both IDOK
    // (1) and IDCANCEL (2).
    EXPECT_EQ(dlg.DoModal(), 3);
}

} // namespace
