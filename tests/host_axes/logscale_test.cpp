// A logarithmic Y scale asked for at the host's door: decades over positive
// data (zeros are missing points), and a plain linear axis, never a hang,
// over negative values or a range reaching down to 0, as the image's texts
// show.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace {

// Builds a chart from one subset of values, draws it at 400 x 300 and returns the texts found in
// its metafile, so the scale is judged by the labels drawn.
std::vector<std::string> ImageTexts(const std::vector<float>& values, BOOL bExponentLabels, bool bFromZero)
{
    static const RECT rc = {0, 0, 400, 300};
    const HWND h = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    EXPECT_NE(h, (HWND)NULL);
    OVnset(h, OVP_nSUBSETS, 1);
    OVnset(h, OVP_nPOINTS, (LONG)values.size());
    OVvset(h, OVP_faYDATA, values.data(), (int)values.size());
    OVnset(h, OVP_nYSCALETYPE, 2);
    OVnset(h, OVP_nLOGEXPONENTLABELS, bExponentLabels);
    if (bFromZero) {
        const double dMin = 0;
        OVnset(h, OVP_nYRANGEMODE, 1);
        OVvset(h, OVP_dMANUALMINY, &dMin, 1);
    }
    // Empty titles keep the list to texts that belong to the axes and data.
    OVszset(h, OVP_szMAINTITLE, "");
    OVszset(h, OVP_szSUBTITLE, "");
    std::vector<std::string> texts;
    // If either step fails, the list stays empty. The texts expected to be present then fail the
    // case, while those expected to be absent would pass unnoticed.
    if (OVreinitialize(h) && OVresetimage(h, 400, 300)) {
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(h))) << r.Error();
        texts = r.Texts();
    }
    // The texts are copies held by the vector, so they outlive the chart.
    OVdestroy(h);
    return texts;
}

// Compares whole texts: "100" does not count as "10", which the absent lists rely on.
bool Has(const std::vector<std::string>& texts, const char* psz)
{
    return std::find(texts.begin(), texts.end(), psz) != texts.end();
}

TEST(HostLogScale, DecadesOverPositiveDataAndALinearAxisOverZerosOrNegatives)
{
    struct Case {
        const char* name;
        std::vector<float> values;
        BOOL bExponentLabels;
        bool bFromZero;
        std::vector<const char*> present, absent;
    };
    // "2000" tells the axes apart, being a linear step but no power of ten; "10" and "100" do the
    // same the other way round. With exponent labels, 100 appears as the separate texts "10" and
    // "2".
    const Case kCases[] = {
        {"positive, plain", {2, 30, 400, 5000}, FALSE, false, {"10", "100", "1000"}, {"2000"}},
        {"positive, powers of ten", {2, 30, 400, 5000}, TRUE, false, {"10", "1", "2", "3"}, {"100", "1000"}},
        {"a zero is a missing point", {0, 30, 400, 5000}, FALSE, false, {"100", "1000"}, {"2000"}},
        {"a negative value", {-20, 30, 400, 5000}, FALSE, false, {"1000", "2000"}, {"10", "100"}},
        {"a manual minimum of 0", {2, 30, 400, 5000}, FALSE, true, {"1000", "2000"}, {"10", "100"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> texts = ImageTexts(c.values, c.bExponentLabels, c.bFromZero);
        for (const char* psz : c.present)
            EXPECT_TRUE(Has(texts, psz)) << psz;
        for (const char* psz : c.absent)
            EXPECT_FALSE(Has(texts, psz)) << psz;
    }
}

} // namespace
