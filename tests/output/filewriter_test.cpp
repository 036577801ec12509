// The output file writer on a file whose first writes come out short: the
// "Error" box asks, Retry rewrites the whole file from its first byte, Cancel
// leaves no file behind.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "classlib/file.h"
#include "output/filewriter.h"
#include "shortwritefile.h"
#include "support/dialogdriver.h"
#include "support/outputchart.h"

using namespace outputchart;

namespace {

TEST(FileWriterTest, AShortWriteAsksAndRetryRewritesTheWholeFileWhileCancelRemovesIt)
{
    const std::string kText = "Error writing information to disk.  Disk may be damaged.";
    const std::string kHeader = "HEADER", kBody(5000, 'b');
    struct Case {
        const char* pszName;
        std::vector<int> aAnswers;   // one per box, in order
        BOOL bResult;
    } const aCases[] = {
        {"retry, then it works", {IDRETRY}, TRUE},
        {"retry twice, then it works", {IDRETRY, IDRETRY}, TRUE},
        {"cancel", {IDCANCEL}, FALSE},
        {"retry, then cancel", {IDRETRY, IDCANCEL}, FALSE},
    };
    ScratchFolder folder;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const std::string path = folder.Path("short.bin");
        const int nBoxes = (int)c.aAnswers.size();
        ShortWriteFile file(c.bResult ? nBoxes : nBoxes + 1);
        // Each box's driver arms the next one while its box is still open.
        std::vector<std::unique_ptr<DialogDriver>> drivers;
        std::vector<std::string> texts;
        std::function<void(size_t)> arm = [&](size_t i) {
            drivers.emplace_back(new DialogDriver("Error"));
            DialogDriver& d = *drivers.back();
            d.ReadAllTexts().Do([&, i] {
                texts.insert(texts.end(), d.Texts().begin(), d.Texts().end());
                if (i + 1 < c.aAnswers.size())
                    arm(i + 1);
            });
            d.Press(c.aAnswers[i]);
        };
        arm(0);
        EXPECT_EQ(OvWriteFileWithRetry(file, path.c_str(), NULL, kHeader.data(), (UINT)kHeader.size(),
                                       kBody.data(), (UINT)kBody.size()),
                  c.bResult);
        for (auto& d : drivers)
            EXPECT_TRUE(d->Ok()) << d->Report();
        EXPECT_EQ(drivers.size(), c.aAnswers.size());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), kText), nBoxes);
        const std::vector<BYTE> bytes = ReadFileBytes(path);
        if (c.bResult) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kHeader + kBody);
        } else {
            EXPECT_FALSE(FileExists(path));
        }
        DeleteFileA(path.c_str());
    }
}

} // namespace
