#pragma once

#include "data/data_session.h"
#include "services/ftp/transfer_view.h"
#include "ui/grid/search_memory.h"

#include <QColor>

class QWidget;

namespace kovanta {
struct Context;
}

namespace kovanta::tq_zpt {

/// The asset register's own settings that its library reads. This system's settings hold none of them, so a register
/// that runs beside it hands them in; without one the library looks as the program's lists do.
struct AssetSettings
{
    int FONT_SIZE = 8;
    QString FONT_NAME = "Tahoma";
    /// The highlight of a grid's current row.
    QColor BARVA_RADKU = QColor(178, 180, 191);
    /// Partners and suppliers are chosen by their letter code `KOD2`, not by their number.
    bool AFM_KOD2 = false;
    /// Cost centres likewise.
    bool STR_KOD2 = false;
    /// The log viewer's highlight; none: the grid's usual one.
    std::optional<QColor> DBARVA;
};

/// The number of months from the period `start` to `end`, both yyyymm and both counted: 202311 to 202402 is 4.
/// 0 when `start` lies after `end` or either is no period (a month outside 1 to 12).
int vrat_pocet_mesicu(qint64 start, qint64 end);

/// A property of a field of a table of the database: "caption" (also for an empty property), "mask", "format" or
/// "comment". Empty, after a message, when the table or the field is not given; empty when either is unknown.
QString vrat_vl_pol(Context& context, const QString& table, const QString& field, const QString& property = {});

/// `frm_admin` of the asset library: its settings and its upkeep.
class frm_admin
{
public:
    /// `search` is the workspace's memory of the grids' search, whose switch the library shares.
    frm_admin(Context& context, SearchMemory& search, AssetSettings settings = {});

    const AssetSettings& settings() const { return m_settings; }

    QString xx_text_sestavy;
    QString xx_cesta_sit;   ///< not read here
    QString xx_nazev_planu; ///< not read here
    /// A right click in a grid's cell searches while it is true; the program's grids follow the same switch.
    bool& std_hledani;
    /// The port of the update server; empty: 21.
    QString xx_PORT_FTP;

    /// Switches off the toolbar's first button `tq_CommandButton1` when right 1 is forbidden, the second
    /// `tq_CommandButton2` when right 11 is. Nothing is switched on.
    void set_security(QWidget& toolbar) const;
    /// Fetches the update archive ZPT.ZIP into the scratch folder; true when it arrived.
    bool stahni_aktualizaci(OpenTransferView openView = std::make_unique<TransferView>) const;
    /// Rebuilds the indexes of the register's tables, after a question, holding its database exclusively. Without a
    /// database it fails as when another workstation holds it.
    bool reindexace(Database* zpt, const std::vector<const Table*>& tables) const;
    /// Makes `cursor` in the session a cursor of the structure of the open alias `table`, empty, with its tags (none
    /// with `withoutIndexes`); with `onlyIndexes` an open cursor keeps its rows and only gets the tags. The selection
    /// comes back. False, after a message, when the table is not open.
    bool vytvor_kursor(DataSession& session, const QString& table, const QString& cursor, bool withoutIndexes = false,
                       bool onlyIndexes = false) const;

private:
    Context& m_context;
    AssetSettings m_settings;
};

/// The tags that `vytvor_kursor` gave the cursor of that alias; none for another cursor.
std::vector<Tag> tagsOfCursor(const DataSession& session, const QString& cursor);

} // namespace kovanta::tq_zpt
