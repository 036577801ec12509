// The campaigns: each iteration starts from fresh charts, makes its calls
// from its own generator and leaves nothing alive behind.
#pragma once
#include "fuzzcore.h"

namespace fuzz {

struct Campaign {
    const char* pszName;
    int nShare;                      // share of the run's time, in parts
    void (*pfnIteration)(Rng& rng);
};

void StateBlockIteration(Rng& rng);
void PropertyIteration(Rng& rng);
void LifecycleIteration(Rng& rng);
void ExportIteration(Rng& rng);

extern const Campaign kCampaigns[];
extern const size_t kCampaignCount;

} // namespace fuzz
