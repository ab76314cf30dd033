#pragma once

#include "app/core/print/printing.h"

namespace kovanta {

struct Context;

/// The system's printers and the real dialogs. While it lives, the context prints through it.
class WindowPrinting : public Printing
{
public:
    explicit WindowPrinting(Context& context);
    ~WindowPrinting() override;

    QStringList printers() override;
    QString defaultPrinter() override;
    bool print(const Report& report, const QString& printer, int copies, PageRange pages) override;
    void showPrintDialog(PrintRun& run) override;
    void showMailDialog(MailOut& mail) override;

private:
    Context& m_context;
    Printing* m_previous;
};

} // namespace kovanta
