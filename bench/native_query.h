#pragma once

#include "data/database.h"

struct sqlite3;
struct pg_conn;

namespace kovanta {

/// The floor of a list: its query through the engine's own C interface, each value kept as the engine hands it (a
/// text as its bytes, on a server every value), which is the bare cost of having the rows in memory.
class NativeReader
{
public:
    explicit NativeReader(const DatabaseLocation& location);
    ~NativeReader();
    NativeReader(const NativeReader&) = delete;
    NativeReader& operator=(const NativeReader&) = delete;

    /// Returns the number of rows read.
    qint64 read(const Query& query) const;

private:
    qint64 readFile(const Query& query) const;
    qint64 readServer(const Query& query) const;

    sqlite3* m_file = nullptr;
    pg_conn* m_server = nullptr;
};

} // namespace kovanta
