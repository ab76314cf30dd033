#pragma once

#include "data/database.h"

namespace kovanta {

/// The bare cost of an export: its own rows read through the engine's C interface with each value kept as the engine
/// hands it, a file of the same size written, and the flags set by one statement for each table in one transaction.
class ExportFloor
{
public:
    explicit ExportFloor(const DatabaseLocation& location);
    ~ExportFloor();

    /// The queries' values must be dates or logicals.
    void read(const std::vector<Query>& queries);
    /// Sets the flag of the rows of each table that the condition finds.
    void flag(const std::vector<std::pair<const Table*, Condition>>& tables, const QString& flag);

    /// One engine's C interface.
    struct Engine;

private:
    std::unique_ptr<Engine> m_engine;
    std::vector<std::string> m_kept;
};

} // namespace kovanta
