#pragma once

#include "invoicing/rules/archive/issued_archive.h"
#include "invoicing/windows/archive_window.h"

namespace kovanta {

/// The archive of issued invoices.
class FmFaktury : public ArchiveWindow
{
public:
    explicit FmFaktury(Workspace& workspace);

private:
    Columns columns() const;
    Item commandBar();
    Item selectionBar(Grid& grid);
    QColor colourOf(const Row& invoice) const;
    void correct();
    void exportInvoices();
    void print();
    bool allows(Right right) const { return context().osecurity.allows(right); }

    IssuedArchive m_archive;
    DodRow m_settings; ///< of the invoice that was current when the list was read
};

} // namespace kovanta
