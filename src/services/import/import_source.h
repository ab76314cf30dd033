#pragma once

#include "app/core/prompts.h"
#include "data/database.h"

namespace kovanta {

/// One of the older forms of an office's data. Its methods throw when the data cannot be read or stored.
class ImportSource
{
public:
    virtual ~ImportSource() = default;

    /// The files that the folder must hold.
    virtual QStringList files() const = 0;
    /// The tables that are emptied and filled.
    virtual QStringList tables() const = 0;
    virtual void read(const QString& folder) = 0;
    /// Fills the emptied tables from what was read, inside the caller's transaction.
    virtual void store(Database& db, const DodRow& ownFirm, Progress& progress) = 0;
};

std::unique_ptr<ImportSource> dbaseSource();
std::unique_ptr<ImportSource> fandSource();

} // namespace kovanta
