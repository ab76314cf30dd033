#pragma once

#include "app/core/preklad.h"
#include "platform/report/report_data.h"

namespace kovanta {

class Faktura;
struct DodRow;

/// What one print of an invoice is made with, beside the invoice itself.
struct InvoicePrint
{
    Preklad preklad;   ///< the invoice's translator, set to the language chosen for the print
    QString qrPicture; ///< the file of the QR payment; empty for none
};

/// What the layout RFAKTURA reads. The layout's head lists it.
ReportData invoiceReport(const Faktura& invoice, const DodRow& firm, const InvoicePrint& print);

} // namespace kovanta
