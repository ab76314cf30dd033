#pragma once

#include "data/database.h"
#include "invoicing/rules/export/export_values.h"

#include <deque>

// The texts of the documents are views of the rows that the export read, without blanks at either end; they live as
// long as those rows and the `PohodaDocuments` that holds them.

namespace kovanta {

/// An account in two halves, as `AccountParts` divides it.
struct AccountView
{
    QAnyStringView number;
    QAnyStringView bankCode;
};

/// A name and an address.
struct AddressView
{
    QAnyStringView nazev1;
    QAnyStringView nazev2;
    QAnyStringView ulice;
    QAnyStringView mesto;
};

/// An issued invoice with what Pohoda wants from other tables.
struct PohodaIssued
{
    struct Order
    {
        QAnyStringView customersNumber;
        QDate date;
    };

    qint64 cislo = 0;
    QDate vystaveno;
    QDate zdan_pln;
    QDate splatno;
    AddressView customer;
    QAnyStringView psc_z;
    QAnyStringView ico_z;
    QAnyStringView ico_dop_z;
    QAnyStringView dic_z;
    AddressView branch;
    bool bez_dph = false;
    Decimal castka0;
    Decimal castka1;
    Decimal castka2;
    Decimal castka;
    QAnyStringView mena;
    Decimal kurs;
    AccountView account;
    std::optional<Order> order;
};

/// One invoice of a supplier. The office keeps a row of it for each order that it covers; Pohoda wants it whole.
struct PohodaReceived
{
    /// The supplier's own part of the partner's row.
    struct Supplier
    {
        AddressView address;
        QAnyStringView psc;
        QAnyStringView ico;
        QAnyStringView ico_dop;
        QAnyStringView dic;
    };

    // Of the first of the rows.
    QAnyStringView cislo_fa;
    QDate dat_prij;
    QDate dat_zp;
    QDate dat_spl;
    QAnyStringView mena;
    Decimal kurz;
    AccountView account;
    Decimal cast_uhr; ///< of all the rows
    Supplier supplier;
    std::optional<AddressView> branch;
    Decimal vatRate;
    QString description;
};

/// The documents of one data pack.
class PohodaDocuments
{
public:
    /// What the export reads of the invoices, in one statement each: the rows that the flags follow, and the rows
    /// of other tables that the file takes from.
    static Query issuedQuery();
    static Query receivedQuery();

    /// `issued` and `received` were read by those queries, in the same moment as the rest of the office's data that
    /// is read here; `received` may be left out. `firm` says how to show an order's number where the order names no
    /// firm.
    PohodaDocuments(Database& database, const DodRow& firm, const Rows& issued, const Rows* received);

    /// Credit notes are left out.
    std::vector<PohodaIssued> issued;
    /// In the order of their first rows.
    std::vector<PohodaReceived> received;

private:
    class Texts;

    void readIssued(Database& database, const Rows& rows);
    void readReceived(Database& database, const DodRow& firm, const Rows& rows);

    std::deque<QString> m_kept; ///< texts that only a `QString` could free of their blanks
};

} // namespace kovanta
