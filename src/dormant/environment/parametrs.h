#pragma once

#include "platform/values/value.h"

#include <vector>

namespace kovanta {
struct Context;
struct Table;
} // namespace kovanta

namespace kovanta::dormant {

/// `parametrs`: an array of parameters, `size` rows of two, kept per user and name in the table `parametry`. A
/// parameter keeps its type: a logical, an exact number, a text or a date.
class Parametrs
{
public:
    explicit Parametrs(Context& context) : m_context(context) {}

    int size = 100;
    std::vector<std::array<Value, 2>> aparametrs;
    QString cApplication;   ///< the name under which the array is kept
    qint64 logged_user = 0; ///< `jm_cislo` of the users table

    void save_to_mem();
    void restore_from_memo();

    /// Declared beside the dictionary; it is made in the database when first needed.
    static const Table& table();

private:
    /// The user's row in the users table exists; else the user has been told.
    bool readyFor(const QString& missingName);
    std::vector<std::array<Value, 2>> sized(std::vector<std::array<Value, 2>> rows) const;

    Context& m_context;
};

} // namespace kovanta::dormant
