// A graph object of a chosen kind code, registered under a free handle, that
// records the image rebuilds asked of it instead of rendering.
#pragma once
#include <windows.h>
#include <vector>
#include "engine/basegrph.h"

namespace arraywhite {

struct Rebuild {
    int nAction, nWidth, nHeight;
};

class RebuildProbe : public BaseGrph {
public:
    explicit RebuildProbe(short nKind) { m_nObjectType = nKind; }
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override
    {
        m_aRebuilds.push_back({ nAction, nWidth, nHeight });
        return TRUE;
    }
    std::vector<Rebuild> m_aRebuilds;
};

// The probe (or a chart of a kind made by OVcreate), registered for the length
// of a test.
class Registered {
public:
    explicit Registered(short nKind);   // a RebuildProbe
    explicit Registered(DWORD nKind, DWORD dwStyle, HWND hParent);   // OVcreate
    ~Registered();
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
    HWND Handle() const { return m_h; }
    BaseGrph* operator->() const { return m_pGraph; }
    RebuildProbe& Probe() const { return *static_cast<RebuildProbe*>(m_pGraph); }

private:
    HWND m_h = NULL;
    BaseGrph* m_pGraph = nullptr;
};

} // namespace arraywhite
