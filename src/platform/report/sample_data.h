#pragma once

#include "platform/report/layout/layout.h"
#include "platform/report/report_data.h"

namespace kovanta {

/// Stand-ins for everything that the layout reads, so that it can be looked at without real data.
ReportData sampleData(const Layout& layout);

} // namespace kovanta
