#include "campaigns.h"

namespace fuzz {

// A new campaign adds its row here.
const Campaign kCampaigns[] = {
    { "stateblock", 3, StateBlockIteration },
    { "properties", 3, PropertyIteration },
    { "lifecycle", 2, LifecycleIteration },
    { "exports", 2, ExportIteration },
};
const size_t kCampaignCount = sizeof kCampaigns / sizeof kCampaigns[0];

} // namespace fuzz
