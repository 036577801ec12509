#include <gtest/gtest.h>
#include <string>
#include "support/winhelpcatcher.h"

// The catcher must be the window WinHelp finds, or the call would start the real help.
#define ASSERT_CATCHER_FOUND(c)                                      \
    ASSERT_NE((c).Window(), nullptr);                                \
    ASSERT_EQ(FindWindowA("MS_WINHELP", NULL), (c).Window())

TEST(HelpCatcherFixture, CatchesAContextRequestWithoutBlocking)
{
    WinHelpCatcher catcher;
    ASSERT_CATCHER_FOUND(catcher);
    // The catcher's own window serves as the caller, so the recorded handle has a known value.
    HWND hCaller = catcher.Window();
    EXPECT_TRUE(WinHelpA(hCaller, "ovgraphs.hlp", HELP_CONTEXT, 10));
    ASSERT_EQ(catcher.Requests().size(), 1u);
    const HelpRequest &r = catcher.Requests()[0];
    EXPECT_EQ(r.uCommand, UINT(HELP_CONTEXT));
    EXPECT_EQ(r.dwData, 10u);
    EXPECT_EQ(r.hCaller, hCaller);
    EXPECT_NE(r.file.find("ovgraphs.hlp"), std::string::npos) << r.file;
    EXPECT_EQ(catcher.Malformed(), 0);
}

TEST(HelpCatcherFixture, KeepsKeyTextsAndQuit)
{
    WinHelpCatcher catcher;
    ASSERT_CATCHER_FOUND(catcher);
    EXPECT_TRUE(WinHelpA(catcher.Window(), "C:\\help\\x.hlp", HELP_KEY, (ULONG_PTR) "Axis"));
    EXPECT_TRUE(WinHelpA(catcher.Window(), "C:\\help\\x.hlp", HELP_QUIT, 0));
    ASSERT_EQ(catcher.Requests().size(), 2u);
    const HelpRequest &key = catcher.Requests()[0];
    EXPECT_EQ(key.uCommand, UINT(HELP_KEY));
    EXPECT_EQ(key.file, "C:\\help\\x.hlp");
    // The key text is kept with its terminating zero, four letters and one byte.
    EXPECT_EQ(std::string(key.extra.begin(), key.extra.end()), std::string("Axis", 5));
    EXPECT_EQ(catcher.Requests()[1].uCommand, UINT(HELP_QUIT));
}

TEST(HelpCatcherFixture, CountsMalformedBlocksInsteadOfReadingPastThem)
{
    WinHelpCatcher catcher;
    // The messages below go straight to this handle, so it need not be the window WinHelp would
    // find.
    ASSERT_NE(catcher.Window(), nullptr);
    struct {
        WORD wSize, wCommand;
        LONG lData, lReserved;
        WORD wOfsFile, wOfsData;
    } block = {16, HELP_CONTEXT, 3, 0, 200, 0};   // file name offset past the block
    COPYDATASTRUCT cds = {0, sizeof block, &block};
    SendMessageA(catcher.Window(), WM_COPYDATA, 0, (LPARAM)&cds);
    cds.cbData = 4;   // shorter than the header
    SendMessageA(catcher.Window(), WM_COPYDATA, 0, (LPARAM)&cds);
    // Here there is no data structure at all, the third malformed case.
    SendMessageA(catcher.Window(), WM_COPYDATA, 0, 0);
    EXPECT_EQ(catcher.Malformed(), 3);
    EXPECT_TRUE(catcher.Requests().empty());
}
