/*
 * Turns the selection held in the public fields into a database condition and a readable caption,
 * and prints the matching invoices with both. The two public reports differ just in template and
 * sort order and share the private print. Building the condition also rewrites Popis_podminky, so
 * the caption is right only after vrat_podminku has run on the current fields.
 */
#include "invoicing/rules/archive/invoice_summaries.h"

#include "app/core/print/print_job.h"
#include "invoicing/rules/archive/issued_archive.h"
#include "partners/rules/look_ups.h"
#include "partners/rules/own_firm.h"
#include "platform/values/dates.h"

namespace kovanta {

Condition InvoiceSummaries::vrat_podminku()
{
    Condition condition;
    QStringList texts;
    const auto add = [&](const Condition& part, const QString& text) {
        condition = condition && part;
        texts.append(text);
    };
    // An invalid start date becomes the year 1 in the condition, so the range is open downwards;
    // the caption still gets the date as entered.
    const auto addDates = [&](bool on, SqlLiteral sql, const QString& caption, QDate from, QDate to) {
        if (on)
            add(where(sql, from.isValid() ? from : QDate(1, 1, 1), to),
                caption + dateText(from) + " - " + dateText(to));
    };

    if (id_firma != 0) {
        const auto firm = m_uses.db.find<DodRow>(id_firma);
        add(where("faktury.id_firma = ?", id_firma), firm ? "FIRMA: " + firm->nazev1.trimmed() : QString());
    }
    addDates(dat_vyst, "faktury.vystaveno between ? and ?", "DATUM VYSTAVENÍ: ", dat_vyst1, dat_vyst2);
    addDates(dat_spl, "faktury.splatno between ? and ?", "DATUM SPLATNOSTI: ", dat_spl1, dat_spl2);
    addDates(dat_duzp, "faktury.zdan_pln between ? and ?", "DATUM UZP: ", dat_duzp1, dat_duzp2);
    if (mes_vyst) {
        const int year = m_uses.uz_datum.year();
        // Counts months from 1 January and keeps them within 0 to 12. For months 3 to 5 of 2015
        // the bounds are after(2), 1 March, and after(5), 1 June, which is itself excluded.
        // December ends at 1 January of the next year.
        const auto after = [year](qint64 months) {
            return QDate(year, 1, 1).addMonths(std::clamp<int>(months, 0, 12));
        };
        add(where("faktury.vystaveno >= ? and faktury.vystaveno < ?", after(mes_vyst1 - 1), after(mes_vyst2)),
            QString("MĚSÍC VYSTAVENÍ: %1/%3 - %2/%3").arg(mes_vyst1).arg(mes_vyst2).arg(year));
    }
    if (zakaznik) {
        const QString name = partnerByNumber(m_uses.db, zakaznik1).value_or(ZakazRow()).nazev1;
        add(where("faktury.cislo_z = ?", zakaznik1),
            ("Zákazník: " + QString::number(zakaznik1) + u' ' + name).trimmed());
    }
    // A firm that is not found adds its condition with an empty text, which would leave a stray
    // comma in the caption.
    texts.removeAll(QString());
    Popis_podminky = texts.join(", ");
    return condition;
}

void InvoiceSummaries::print(const QString& report, const SortKeys& order)
{
    // Building this query calls vrat_podminku, which sets the caption that the job takes below.
    const Query invoices = Query("faktury")
                               .join("objedn", "objedn", "objedn.id = faktury.id_obj")
                               .columns({"*", "objedn.id_disp", "objedn.cislo as cislo_obj"})
                               .filter(vrat_podminku())
                               .filter(m_uses.frm_app.whereDispatcherVisible("objedn.id_disp"))
                               .orderBy(order);
    PrintJob job{report, {m_uses.db.fetch(invoices)}};
    addPrintedOrderNumbers(job.data.rows, firmOf(m_uses.db, id_firma));
    job.data.set("lcPopis_Podminky", Popis_podminky);
    m_uses.tq.tiskw(job);
}

} // namespace kovanta
