/*
 * Fills the fields of an invoice from a QR text by looking each key up in three tables, one per
 * field type. A table maps the key to a pointer to the member, so a further key of a known type
 * needs only a new entry. Fields whose key does not occur keep their earlier value, and of
 * repeated keys the last one wins.
 */
#include "services/qr/qr_invoice.h"

#include "services/outside_text.h"

namespace kovanta {
namespace {

const QHash<QString, QDate QrInvoice::*> dates{
    {"DD", &QrInvoice::DatumVystaveni},
    {"DUZP", &QrInvoice::DatumZdanitelnehoPlneni},
    {"DPPD", &QrInvoice::DatumPovinnostiDph},
    {"DT", &QrInvoice::DatumSplatnosti},
};

const QHash<QString, QString QrInvoice::*> texts{
    {"MSG", &QrInvoice::PopisFakturace},
    {"ON", &QrInvoice::CisloObjednavky},
    {"VII", &QrInvoice::DicVystavce},
    {"VIR", &QrInvoice::DicPrijemce},
    {"CC", &QrInvoice::Mena},
};

// Two keys, VS and X-VS, fill the same field.
const QHash<QString, Decimal QrInvoice::*> numbers{
    {"AM", &QrInvoice::Castka},
    {"TP", &QrInvoice::TypDanovehoPlneni},
    {"TD", &QrInvoice::TypDokladu},
    {"SA", &QrInvoice::ZauctovaniZaloh},
    {"VS", &QrInvoice::VariabilniSymbol},
    {"X-VS", &QrInvoice::VariabilniSymbol},
    {"INI", &QrInvoice::IcoVystavce},
    {"INR", &QrInvoice::IcoPrijemce},
    {"TB0", &QrInvoice::ZakladZakladniSazbaDph},
    {"T0", &QrInvoice::DphZakladniSazbaDph},
    {"TB1", &QrInvoice::ZakladPrvniSnizenaSazbaDph},
    {"T1", &QrInvoice::DphPrvniSnizenaSazbaDph},
    {"TB2", &QrInvoice::ZakladDruhaSnizenaSazbaDph},
    {"T2", &QrInvoice::DphDruhaSnizenaSazbaDph},
    {"NTB", &QrInvoice::OsvobozenePlneni},
    {"FX", &QrInvoice::Kurz},
    {"FXA", &QrInvoice::MenaPocetJednotek},
};

} // namespace

void QrInvoice::Nacteni(const QString& text)
{
    for (const QString& item : text.split(u'*')) {
        // Parts without a colon, such as a format name or version, carry no value.
        if (!item.contains(u':'))
            continue;
        const QString key = item.section(u':', 0, 0).trimmed().toUpper();
        // Decoded only after the split, so an encoded asterisk stays inside its value; further
        // colons are kept too.
        const QString value = item.section(u':', 1).replace("%2A", "*", Qt::CaseInsensitive).trimmed();
        // Each lookup follows a contains check, because an unknown key would give a null member
        // pointer.
        if (dates.contains(key)) {
            this->*dates[key] = NactiDatum(value);
        } else if (texts.contains(key)) {
            this->*texts[key] = value;
        } else if (numbers.contains(key)) {
            this->*numbers[key] = leadingNumber(value);
        } else if (key == u"ACC") {
            // "IBAN+BIC" is divided at the plus; without one SWIFT becomes empty.
            IBAN = value.section(u'+', 0, 0).trimmed();
            SWIFT = value.section(u'+', 1).trimmed();
        }
    }
}

QDate QrInvoice::NactiDatum(const QString& text)
{
    // "20250530" gives 2025, 5 and 30; parts that are not numbers become 0, which makes the date
    // invalid.
    return {text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt()};
}

} // namespace kovanta
