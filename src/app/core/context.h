#pragma once

#include "app/core/desktop.h"
#include "app/core/events.h"
#include "app/core/frm_admin.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "app/core/users/security.h"
#include "data/database.h"

namespace kovanta {

class Printing;

/// One running workstation. `main` builds it and hands it down; a test may build several over the same data.
struct Context
{
    Context(const QString& workingFolder, Prompts& prompts, Desktop& desktop, Printing& printing);
    Context(const Context&) = delete;

    /// A value of the installation's kovanta.ini, such as "services/rates".
    QString setting(const QString& key, const QString& fallback = {}) const;
    /// The data folder, and the server that kovanta.ini names.
    DatabaseLocation databaseLocation() const;

    Prompts& prompts;
    Desktop& desktop;
    Printing& printing;
    Paths paths;
    Database db;
    Events events;
    TqProc tq{*this};
    FrmAdmin frm_app{db, prompts, osecurity};

    // The logged-in user.
    qint64 uz_cislo = 0;
    QString uz_jmeno;
    bool uz_admin = false;
    Security osecurity;
    QDate uz_datum; ///< the working date
};

} // namespace kovanta
