// Holder of the registered chart exports.
#include "framework/chartservices.h"

namespace {
const OvChartServices* s_pServices = nullptr;
}

void OvSetChartServices(const OvChartServices* pServices)
{
    s_pServices = pServices;
}

const OvChartServices* OvGetChartServices()
{
    return s_pServices;
}
