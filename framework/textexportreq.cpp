/*
 * Releases what a text-export request holds, casting the lists back to NCUIntArray so that delete
 * runs their destructors.
 */
#include "framework/textexportreq.h"
#include "classlib/exceptions.h"

void FreeTextExportRequest(TEXTEXPORTREQ& request) noexcept
{
    OvFree(request.pnSubsetSel);
    OvFree(request.pnPointSel);
    delete TextExportRows(request);
    delete TextExportColumns(request);
    request.pnSubsetSel = NULL;
    request.pnPointSel = NULL;
    request.pRows = NULL;
    request.pColumns = NULL;
}
