#pragma once

#include "data/database.h"

#include <QSqlDatabase>

namespace kovanta {

/// The floor of a list: its query through Qt SQL alone, every cell fetched and none kept.
class BareReader
{
public:
    explicit BareReader(const DatabaseLocation& location);
    ~BareReader();

    void read(const Query& query) const;

private:
    QSqlDatabase m_connection;
};

} // namespace kovanta
