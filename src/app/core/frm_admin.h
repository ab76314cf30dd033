#pragma once

#include "data/database.h"

#include <functional>

namespace kovanta {

class Prompts;
class Security;

/// The application object `frm_app`, without its windows: what all lists, cards and reports share.
class FrmAdmin
{
public:
    /// The rights are those of the user who is logged in at the moment of each call.
    FrmAdmin(Database& db, Prompts& prompts, const Security& osecurity);

    /// The code as given when the firm allows the currency; else a warning and an empty text.
    QString kontrola_povolenych_men(const DodRow& firm, const QString& code);

    /// The ids of the dispatchers whose documents the user may see. None means no restriction.
    QList<Id> vratpovolenedispecery();
    /// The same as a filter on a query's column of dispatcher ids, such as "objedn.id_disp".
    Condition whereDispatcherVisible(SqlLiteral column);

    QString xx_text_sestavy; ///< the footer of reports

    /// The main toolbar, as far as a dialog that must not let it be used switches it off while it is open. Empty
    /// while there is no toolbar.
    struct Tool
    {
        std::function<bool()> isEnabled;
        std::function<void(bool)> setEnabled;
    } tool;

private:
    Database& m_db;
    Prompts& m_prompts;
    const Security& m_osecurity;
};

} // namespace kovanta
