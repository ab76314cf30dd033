#pragma once

#include "platform/values/decimal.h"

#include <QDate>

namespace kovanta {

/// What a text in the Czech QR-invoice format says of an invoice.
struct QrInvoice
{
    /// Takes the "key:value" items between the asterisks, and passes over whatever it does not know.
    void Nacteni(const QString& text);
    /// The date written YYYYMMDD, or the empty date.
    static QDate NactiDatum(const QString& text);

    QString ID;
    QDate DatumVystaveni;
    Decimal Castka;
    Decimal TypDanovehoPlneni;
    Decimal TypDokladu;
    Decimal ZauctovaniZaloh;
    QString PopisFakturace;
    QString CisloObjednavky;
    Decimal VariabilniSymbol;
    QString DicVystavce;
    Decimal IcoVystavce;
    QString DicPrijemce;
    Decimal IcoPrijemce;
    QDate DatumZdanitelnehoPlneni;
    QDate DatumPovinnostiDph;
    QDate DatumSplatnosti;
    Decimal ZakladZakladniSazbaDph;
    Decimal DphZakladniSazbaDph;
    Decimal ZakladPrvniSnizenaSazbaDph;
    Decimal DphPrvniSnizenaSazbaDph;
    Decimal ZakladDruhaSnizenaSazbaDph;
    Decimal DphDruhaSnizenaSazbaDph;
    Decimal OsvobozenePlneni;
    QString Mena;
    Decimal Kurz;
    Decimal MenaPocetJednotek;
    QString IBAN;
    QString SWIFT;
};

} // namespace kovanta
