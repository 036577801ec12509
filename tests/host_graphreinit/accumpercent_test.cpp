// Accumulated percentages (statistics codes 90 and 91) at the host's door: each
// subset's values and the shared point labels come out in the order that
// neighbour swaps - a pair swapped while its second value comes first, passes
// repeated until one swaps nothing - leave them in, NaN values included.
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include "ovgraphs.h"

namespace {

const RECT kRect = {0, 0, 400, 300};

struct Sorted {
    std::vector<float> values;
    std::vector<std::string> labels;
};

// The passes themselves, subset after subset, over the one shared label list.
Sorted ByNeighbourPasses(std::vector<float> values, std::vector<std::string> labels, int nSubsets,
                         bool bDescending)
{
    const int nPoints = (int)labels.size();
    for (int s = 0; s < nSubsets; ++s) {
        float* v = &values[(size_t)s * nPoints];
        for (bool bSwapped = true; bSwapped;) {
            bSwapped = false;
            for (int p = 0; p + 1 < nPoints; ++p) {
                if (bDescending ? v[p + 1] > v[p] : v[p + 1] < v[p]) {
                    std::swap(v[p], v[p + 1]);
                    std::swap(labels[(size_t)p], labels[(size_t)p + 1]);
                    bSwapped = true;
                }
            }
        }
    }
    return {values, labels};
}

std::vector<std::string> SplitLabels(const std::string& text)
{
    std::vector<std::string> labels;
    size_t nStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') {
            labels.push_back(text.substr(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    return labels;
}

Sorted ThroughTheChart(const std::vector<float>& values, const std::vector<std::string>& labels,
                       int nSubsets, UINT nCode)
{
    const int nPoints = (int)labels.size();
    HWND h = OVcreate(OVOT_GRAPH, 0, &kRect, NULL, 1);
    EXPECT_NE(h, (HWND)NULL);
    std::string text;
    for (const std::string& label : labels)
        text += label + "\t";
    OVnset(h, OVP_nSUBSETS, nSubsets);
    OVnset(h, OVP_nPOINTS, nPoints);
    EXPECT_EQ(OVvset(h, OVP_faYDATA, values.data(), (LONG)values.size()), 1);
    EXPECT_EQ(OVvset(h, OVP_szaPOINTLABELS, text.c_str(), nPoints), 1);
    EXPECT_EQ(OVvset(h, OVP_naAUTOSTATSUBSET, &nCode, 1), 1);
    OVreinitialize(h);
    EXPECT_EQ(OVnget(h, OVP_nSUBSETS), 2 * nSubsets);
    Sorted out;
    out.values.resize((size_t)2 * nSubsets * nPoints);
    EXPECT_EQ(OVvget(h, OVP_faYDATA, NULL), (LONG)(out.values.size() * sizeof(float)));
    OVvget(h, OVP_faYDATA, out.values.data());
    out.values.resize(values.size());   // the host's subsets, sorted
    std::string labelText((size_t)OVvget(h, OVP_szaPOINTLABELS, NULL), '\0');
    OVvget(h, OVP_szaPOINTLABELS, &labelText[0]);
    out.labels = SplitLabels(labelText);
    OVdestroy(h);
    return out;
}

bool SameValues(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(AccumulatedPercentages, OrderOfTheNeighbourPassesOnRandomData)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    std::mt19937 random(90);
    for (int nRun = 0; nRun < 24; ++nRun) {
        const int nSubsets = 1 + (int)(random() % 4);
        const int nPoints = 2 + (int)(random() % 60);
        const bool bDescending = nRun % 2 == 1;
        std::vector<float> values((size_t)nSubsets * nPoints);
        for (float& v : values) {
            const unsigned r = random() % 100;
            // Few distinct values, so that equal ones test the stability;
            // NaN and signed zeros, which compare as the passes compare them.
            v = r < 8 ? kNaN : r < 12 ? -0.0f : (float)((int)(random() % 9) - 2);
        }
        std::vector<std::string> labels;
        for (int p = 0; p < nPoints; ++p)
            labels.push_back("L" + std::to_string(p));
        const Sorted expected = ByNeighbourPasses(values, labels, nSubsets, bDescending);
        const Sorted actual = ThroughTheChart(values, labels, nSubsets, bDescending ? 91 : 90);
        EXPECT_TRUE(SameValues(actual.values, expected.values)) << "run " << nRun;
        EXPECT_EQ(actual.labels, expected.labels) << "run " << nRun;
    }
}

} // namespace
