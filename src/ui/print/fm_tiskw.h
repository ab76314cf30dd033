#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

class PrintRun;

/// The print dialog: printer or export, variant, copies, pages and preview. It stays open for further prints.
class FmTiskw : public Dialog
{
public:
    FmTiskw(Context& context, PrintRun& run);

private:
    Options printerOptions() const;
    Options variantOptions() const;
    void print();
    void preview();

    PrintRun& m_run;
    QStringList m_printers;
    int m_printer; ///< the row after the last printer is the export
};

} // namespace kovanta
