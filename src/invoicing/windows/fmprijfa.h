/*
 * Declares a grid window that draws its rows from a received-invoice archive and its look from a
 * kept settings record.
 */
#pragma once

#include "invoicing/rules/archive/received_archive.h"
#include "invoicing/windows/archive_window.h"

namespace kovanta {

/// The archive of received invoices.
class FmPrijFa : public ArchiveWindow
{
public:
    explicit FmPrijFa(Workspace& workspace);

private:
    Columns columns() const;
    Item commandBar();
    Item selectionBar();
    QColor colourOf(const Row& invoice) const;
    void correct();
    void print();

    ReceivedArchive m_archive;
    // Kept to detect changed settings after a reading.
    DodRow m_settings;
};

} // namespace kovanta
