#pragma once

#include "data/copying/copy.h"

#include <QMap>

namespace kovanta {

struct Context;

/// The office's data, held by this workstation alone for as long as the object lives.
class ExclusiveData
{
public:
    /// Opens the place of the data when `context.db` is closed; there need not be a database yet.
    explicit ExclusiveData(Context& context);

    /// False while another workstation is running.
    explicit operator bool() const { return m_lock != nullptr; }

    /// Puts `replacement` in the place of the live database. `files`, the paths of small files by the names that
    /// they take in the data folder, are stored in the same transaction and wait there for `deliverWaitingFiles`, so
    /// no crash leaves old beside new.
    void replaceWith(Database& replacement, const QMap<QString, QString>& files = {}, const CopyOptions& options = {});

    static constexpr auto refusal = "P O Z O R !!! Nepodařilo se otevřít databázi KOVANTA s výhradním přístupem. "
                                    "V programu patrně někdo pracuje.";

private:
    Database& m_database;
    AdvisoryLock m_lock;
};

/// Writes the files that the last replacement brought into the data folder, if any still wait.
void deliverWaitingFiles(Context& context);

} // namespace kovanta
