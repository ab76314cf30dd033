#pragma once

#include "invoicing/rules/export/invoice_export.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/judges.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {

/// An office whose user accepts every proposed year and period: 2024 and 2024/03.
class ExportTest : public OfficeTest
{
protected:
    static constexpr char pohodaFile[] = "EXPORTY/FAKTURY_05_03_2024_09_30_00.XML";
    static constexpr char uctoFile[] = "EXPORTY/FAKTURY.DBF";
    static constexpr char stereoFile[] = "EXPORTY/STEREO/Faktury_05_03_2024_09_30_00.XML";
    static constexpr char moneyFile[] = "EXPORTY/MONEY/Faktury_05_03_2024_09_30_00.XML";

    InvoiceExport exports() { return {context, sample.firm}; }

    /// 1,000 Kč and 21 % VAT, taxable on 1 March 2024, numbered from 240001.
    FakturyRow addInvoice(const NamedValues& changes = {})
    {
        // clang-format off
        return addRow<FakturyRow>(db, {
            {"id_firma", sample.firm.id}, {"cislo", 240001 + db.count<FakturyRow>()}, {"vystaveno", QDate(2024, 3, 4)},
            {"zdan_pln", QDate(2024, 3, 1)}, {"splatno", QDate(2024, 3, 18)}, {"cislo_z", 1},
            {"nazev1_z", "Pivovar Hora a.s."}, {"ulice_z", "Dlouhá 5"}, {"mesto_z", "Brno"}, {"psc_z", "602 00"},
            {"ico_z", "25596641"}, {"dic_z", "CZ25596641"}, {"banka", "Vzorová banka"}, {"ucet", "19-2000145399/0800"},
            {"castka2", 1000}, {"dph2", 210}, {"castka", 1210}, {"mena", "Kč"}, {"kurs", 1},
        }, changes);
        // clang-format on
    }

    /// An invoice without VAT, which holds only its total.
    FakturyRow addTotalOnly(const Decimal& total, const QString& currency, const Decimal& rate)
    {
        return addInvoice(
            {{"bez_dph", true}, {"castka2", 0}, {"dph2", 0}, {"castka", total}, {"mena", currency}, {"kurs", rate}});
    }

    /// 968 Kč to pay, taxable on 2 March 2024.
    PrijFaRow addReceived(Id order, const NamedValues& changes = {})
    {
        // clang-format off
        return addRow<PrijFaRow>(db, {
            {"id_obj", order}, {"cislo_fa", "77"}, {"dat_prij", QDate(2024, 3, 3)}, {"dat_zp", QDate(2024, 3, 2)},
            {"dat_spl", QDate(2024, 4, 2)}, {"cast_uhr", 968}, {"mena", "Kč"}, {"kurz", 1}, {"ucet", "123457/0100"},
        }, changes);
        // clang-format on
    }

    /// The flag of each row, in stored order: "x" for exported, else "-".
    QString flags(const QString& column = "export", const QString& table = "faktury")
    {
        QString marks;
        for (const Row row : db.fetch(Query(table)))
            marks += row.flag(column) ? u'x' : u'-';
        return marks;
    }

    QString path(const QString& file) const { return office.folder() + u'/' + file; }
    QString content(const QString& file) const { return decode(readFile(path(file)), CodePage::Windows1250); }

    /// The texts of the elements at a path without prefixes, as Python's parser reads them, divided by "|".
    QString texts(const QString& file, const QString& elements) const
    {
        return pythonOutput("import xml.etree.ElementTree as T\n"
                            "print('|'.join(e.text or '' for e in T.parse(sys.argv[1]).iterfind(sys.argv[2])))",
                            {path(file), ".//{*}" + QString(elements).replace(u'/', "/{*}")});
    }

    SampleData sample{db};
};

} // namespace kovanta
