#pragma once

#include "data/database.h"

struct sqlite3;

namespace kovanta {

/// The lowest floor of a list: its query through SQLite's own interface, every cell fetched and none kept.
class NativeReader
{
public:
    explicit NativeReader(const DatabaseLocation& location);

    /// The query's values must be dates.
    void read(const Query& query) const;

private:
    std::shared_ptr<sqlite3> m_connection;
};

} // namespace kovanta
