#pragma once

#include "app/core/print/printing.h"

namespace kovanta {

struct Context;

/// The system's printers and the real dialogs.
class WindowPrinting : public Printing
{
public:
    /// The context is built over its printing, so it can only be given afterwards. The dialogs need it.
    void attach(Context& context) { m_context = &context; }

    QStringList printers() override;
    QString defaultPrinter() override;
    bool print(const Report& report, const QString& printer, int copies, PageRange pages) override;
    void showPrintDialog(PrintRun& run) override;
    void showMailDialog(MailOut& mail) override;

private:
    Context* m_context = nullptr;
};

} // namespace kovanta
