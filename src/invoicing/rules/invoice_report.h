#pragma once

#include "platform/report/report_data.h"

namespace kovanta {

class Faktura;
struct DodRow;

/// What the layout RFAKTURA reads, in the language of the invoice's translator. The layout's head lists it.
ReportData invoiceReport(const Faktura& invoice, const DodRow& firm);

} // namespace kovanta
