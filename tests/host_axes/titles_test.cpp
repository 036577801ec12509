// Axis titles and limit bands at the host's door: the Y title takes the
// power of ten the automatic scaling chose, and the bands with their
// captions reach the image.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// Builds a one-subset graph, renders it to a metafile and looks for text strings and patterned
// rectangles among the image's records. Chart owns the window from construction to destruction. A
// test sets its own properties on the handle first and calls Image() afterwards, because that call
// reinitializes and redraws the chart. Has() then looks for a whole string among the texts, so a
// partial match does not count.
struct Chart {
    HWND h;
    explicit Chart(const std::vector<float>& values)
    {
        static const RECT rc = {0, 0, 400, 300};
        h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
        EXPECT_NE(h, (HWND)NULL);
        OVnset(h, OVP_nSUBSETS, 1);
        OVnset(h, OVP_nPOINTS, (LONG)values.size());
        OVvset(h, OVP_faYDATA, values.data(), (int)values.size());
        OVszset(h, OVP_szMAINTITLE, "");
        OVszset(h, OVP_szSUBTITLE, "");
        OVszset(h, OVP_szYAXISLABEL, "Volume");
        OVszset(h, OVP_szXAXISLABEL, "Day");
    }
    ~Chart() { OVdestroy(h); }
    // The checks in here are EXPECT ones because a fatal ASSERT cannot be used in a function that
    // returns a value; after a failed step the reader is returned all the same.
    MetafileReader Image()
    {
        MetafileReader r;
        EXPECT_TRUE(OVreinitialize(h) && OVresetimage(h, 400, 300));
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(h))) << r.Error();
        return r;
    }
};

bool Has(const std::vector<std::string>& texts, const std::string& s)
{
    return std::find(texts.begin(), texts.end(), s) != texts.end();
}

TEST(HostAxisTitles, TheYTitleCarriesThePowerOfTenOfTheAutomaticScaling)
{
    struct Case {
        std::vector<float> values;
        BOOL bAutoScaling;
        bool bSuffix;
    };
    const Case kCases[] = {
        {{2e6f, 5e6f, 9e6f}, TRUE, true},
        {{2e6f, 5e6f, 9e6f}, FALSE, false},
        {{2, 5, 9}, TRUE, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.values[0] << (c.bAutoScaling ? " scaled" : " unscaled"));
        Chart chart(c.values);
        OVnset(chart.h, OVP_nAUTODATASCALING, c.bAutoScaling);
        const std::vector<std::string> texts = chart.Image().Texts();
        // Read after Image(), once the chart has been reinitialized with the scaling flag. The
        // expected title is built from this value: an exponent of 6 would give "Volume[e6]", and 0
        // gives plain "Volume".
        const LONG nExponent = OVnget(chart.h, OVP_nACTIVEYEXPONENT);
        EXPECT_EQ(nExponent != 0, c.bSuffix);
        const std::string title = nExponent ? "Volume[e" + std::to_string(nExponent) + "]" : "Volume";
        EXPECT_TRUE(Has(texts, title)) << title;
        EXPECT_TRUE(Has(texts, "Day"));
    }
}

TEST(HostAxisTitles, LimitBandsAndTheirCaptionsReachTheImage)
{
    struct Case {
        LONG nMode;
        std::vector<const char*> present, absent;
    };
    // Mode 0 shows neither band, 1 the upper one alone and 3 both.
    const Case kCases[] = {
        {0, {}, {"High", "Low"}},
        {1, {"High"}, {"Low"}},
        {3, {"High", "Low"}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nMode);
        Chart chart({10, 50, 90});
        const double dUpper = 80, dLower = 20;
        // Both limits and both captions are set in every case, so what is absent from the image is
        // absent because of the mode alone.
        OVnset(chart.h, OVP_nLIMITBANDS, c.nMode);
        OVvset(chart.h, OVP_dUPPERLIMIT, &dUpper, 1);
        OVvset(chart.h, OVP_dLOWERLIMIT, &dLower, 1);
        OVszset(chart.h, OVP_szUPPERLIMITCAPTION, "High");
        OVszset(chart.h, OVP_szLOWERLIMITCAPTION, "Low");
        const MetafileReader r = chart.Image();
        for (const char* psz : c.present)
            EXPECT_TRUE(Has(r.Texts(), psz)) << psz;
        for (const char* psz : c.absent)
            EXPECT_FALSE(Has(r.Texts(), psz)) << psz;
        // Each band shown counts as one rectangle filled with a DIB pattern brush, so mode 3 needs
        // exactly two and mode 0 none.
        size_t nPatterned = 0;
        for (const MetaRecord* p : r.OfKind(MetaKind::Rectangle))
            nPatterned += p->state.brush.wStyle == BS_DIBPATTERN;
        EXPECT_EQ(nPatterned, c.present.size());
    }
}

} // namespace
