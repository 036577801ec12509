// The text-export request as the library's own code reads it: the row and
// column lists behind the record's two list fields.
#pragma once
#include "ovgraphs.h"
#include "framework/valuearrays.h"

inline NCUIntArray* TextExportRows(const TEXTEXPORTREQ& request)
{
    return static_cast<NCUIntArray*>(request.pRows);
}

inline NCUIntArray* TextExportColumns(const TEXTEXPORTREQ& request)
{
    return static_cast<NCUIntArray*>(request.pColumns);
}

// Frees the selection buffers and the lists, leaving their fields null.
void FreeTextExportRequest(TEXTEXPORTREQ& request) noexcept;
