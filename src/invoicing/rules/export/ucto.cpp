/*
 * Turns invoices into a table with one row for each, in the order given. `cellsOf` pairs each
 * column's definition with its value in a single list, and `uctoTable` goes through that list once
 * for the columns and again for each row, so both keep the same order. A value that its column
 * cannot hold stops the whole export with an error.
 */
#include "invoicing/rules/export/formats.h"
#include "platform/error.h"

namespace kovanta {
namespace {

struct Cell
{
    Field column;
    Value value;
};

Field amount(const QString& name)
{
    return Field::number(name, 11, 2);
}

std::vector<Cell> cellsOf(const FakturyRow& invoice)
{
    return {
        {Field::number("veta", 6), 0},
        {Field::date("datumvyst"), invoice.vystaveno},
        {Field::date("datumspl"), invoice.splatno},
        {Field::date("datum"), QDate()},
        {Field::text("doklad", 30), QString::number(invoice.cislo)},
        {Field::text("typd", 3), ""},
        {Field::text("text", 30), ""},
        {Field::text("druh", 3), "PV"},
        {Field::text("firma", 5), QString::number(invoice.cislo_z)},
        {Field::text("ico", 10), invoice.ico_z},
        {Field::text("vykon", 5), ""},
        {Field::text("plat", 1), "B"},
        {amount("celkem"), invoice.castka},
        {Field::date("datumdph"), invoice.zdan_pln},
        {amount("bezdanez"), invoice.castka2},
        {amount("dphz"), invoice.dph2},
        {amount("bezdanes"), invoice.castka1},
        {amount("dphs"), invoice.dph1},
        {amount("bezdanes2"), 0},
        {amount("dphs2"), 0},
        {amount("bezdane0"), invoice.castka0},
        {amount("zaloha"), 0},
        {Field::logical("prikaz"), false},
        {Field::date("datumprik"), QDate()},
        {Field::memo("pozn"), ""},
        {Field::logical("ozn"), false},
        {Field::text("měna2", 3), invoice.mena},
        {amount("kč2"), invoice.kurs},
    };
}

} // namespace

Rows uctoTable(const std::vector<FakturyRow>& invoices)
{
    Rows table;
    // A default invoice serves only to list the columns, so they exist even when there are no
    // invoices.
    for (const Cell& cell : cellsOf({}))
        table.addColumn(cell.column);
    for (const FakturyRow& invoice : invoices) {
        const int row = table.append();
        int column = 0;
        for (const Cell& cell : cellsOf(invoice)) {
            // Checked before the cell is set, and on every cell, not just the amounts. The
            // exception abandons the table, so a partly filled one is never returned.
            if (!cell.column.holds(cell.value))
                throw Error(ErrorCode::Overflow, "Částka faktury č. " + QString::number(invoice.cislo)
                                                     + " je pro program Účto příliš velká.");
            table.set(row, column++, cell.value);
        }
    }
    return table;
}

} // namespace kovanta
