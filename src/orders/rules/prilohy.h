#pragma once

#include "app/core/desktop.h"
#include "app/core/events.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"
#include "orders/rules/objednavka.h"

namespace kovanta {

/// A file attached to an order: its row, and its copy in the attachment store when the settings name one.
class Prilohy : public PrilohyRow
{
public:
    /// What an attachment works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        Events& events;
        const Paths& paths;
        Desktop& desktop;
        const QDate& uz_datum; ///< the working date

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), events(from.events), paths(from.paths),
              desktop(from.desktop), uz_datum(from.uz_datum)
        {
        }
    };

    /// A new one bears the working date; so does one whose id is not in the table.
    explicit Prilohy(const Uses& uses, Id attachment = 0);

    /// False when the attachment does not exist.
    bool Nacti(Id attachment);
    /// False, after a message, when nothing was stored: no file is chosen, or it cannot be copied into the store.
    bool Ulozeni();
    void OtevreniSouboru() const;

private:
    QString pathInStore(const QString& store, Id attachment) const;
    /// Writes the row and moves the copy, if there is one, to its place.
    bool store(const QString& storeFolder, const QString& copy);

    Uses m_uses;
    PrilohyRow m_loaded;
};

/// The attachments of an order, saved or not, newest first, with the file's bare name in `popis_soub`.
Rows attachmentsOf(const Objednavka& order);

/// Makes an attachment that was stored without an owner the order's: at once, or at the order's first save.
void adoptAttachment(Objednavka& order, Id attachment);

/// Asks, then deletes the attachment's row; its file stays.
void deleteAttachment(const Prilohy::Uses& uses, const Row& attachment);

/// "popis ze dne 05.03.2024", as questions and captions name an attachment.
QString attachmentLabel(const Row& attachment);

} // namespace kovanta
