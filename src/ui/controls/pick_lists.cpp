/*
 * Shows modal lists and hands back what the user chose. pickRow() serves lists of records;
 * pickTown() gives it, through pickRecord(), a cursor already placed on a likely town. pickText()
 * serves lists of earlier texts, which pickPlaceNote() and pickEarlierText() fetch with
 * earlierTexts(). In both dialogs the choice is read from the cursor's current row after exec()
 * returns.
 */
#include "ui/controls/pick_lists.h"

#include "data/earlier_texts.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {

std::optional<Id> pickRow(Context& context, const QString& caption, const QString& grid, Cursor& rows,
                          const Columns& columns)
{
    Dialog dialog(context, "fmvyber", caption);
    dialog.closesOnlyByButtons();
    const auto accept = [&] { dialog.accept(); };
    dialog.setContent(Column{
        dialog.add<Grid>(grid, rows, columns).onActivate(accept),
        Line{
            Stretch(),
            dialog.button(" Vybrat", "dialog-ok", accept).hint("ENTER: Výběr položky."),
            dialog.button(" Ukončit bez výběru", "dialog-cancel", [&] { dialog.reject(); })
                .hint("ESC: Ukončení seznamu bez výběru položky.")
                .key("Esc"),
        },
    });
    dialog.setPreferredSize(dialog.sizeHint().width(), 440);
    // Accepting with no current row, as in an empty list, counts as no choice.
    if (!dialog.exec() || !rows.current())
        return std::nullopt;
    return rows.current()->integer("id");
}

namespace {

QString pickText(Context& context, const QString& name, const QString& caption, const QString& heading, Rows texts)
{
    // The cursor, the sought text and the two lambdas below are declared before the dialog, whose
    // callbacks refer to them, so they outlive it.
    Cursor rows(std::move(texts));
    QString sought;
    const auto wholeText = [&] { return rows.current() ? rows.current()->text("poznamka") : QString(); };
    // Searches the whole text in "poznamka", not the "popis" shown in the grid, then goes to the
    // first match so that the preview and the choice belong to a row still listed.
    const auto search = [&](const QString& text) {
        rows.setSearch({"poznamka"}, text);
        if (!rows.isEmpty())
            rows.setPosition(0);
    };

    Dialog dialog(context, name, caption);
    dialog.closesOnlyByButtons();
    const auto accept = [&] { dialog.accept(); };
    Grid& list = dialog.add<Grid>("grdData", rows, Columns{{"popis", 600, Cell::ReadOnly, heading}}).onActivate(accept);
    dialog.setContent(Column{
        tall(list, 3),
        dialog.display(Field::memo("txtPoznamka"), wholeText).lines(4),
        Line{
            dialog.field(sought, Field::text("txtHledani", 50, "Hledání dle textu"))
                .onTyping(search)
                .onKey("Return", [&] { list.focus(); }),
            dialog.button("Vybrat", "dialog-ok", accept).key("Return"),
            dialog.button(" Konec bez výběru", "dialog-cancel", [&] { dialog.reject(); }).key("Esc"),
        },
    });
    return dialog.exec() ? wholeText() : QString();
}

} // namespace

std::optional<PscRow> pickTown(Context& context, const QString& beginning)
{
    Cursor towns(context.db, Query("psc").orderBy({{"mesto"}}));
    // The rows are sorted by town, so "br" stops at the first town in that order that starts with
    // "Br". Without a match the cursor is left where it was.
    const int first = towns.find([&](const Row& town) {
        return town.text("mesto").trimmed().startsWith(beginning.trimmed(), Qt::CaseInsensitive);
    });
    if (first >= 0)
        towns.setPosition(first);
    return pickRecord<PscRow>(context, "Seznam PSČ a měst", "tq_grid1", towns, {{"psc", 70}, {"mesto", 200}});
}

QString pickPlaceNote(Context& context, Id customer, bool unloading)
{
    // The same field supplies the texts and the grid's heading, so the user sees which of the two
    // notes he is choosing.
    const Field& note = ObjednRow::table().field(unloading ? "pozn_vykl" : "pozn_nakl");
    const Condition orders = customer == 0 ? Condition() : where("id_zakaz = ?", customer);
    return pickText(context, "fmvyberpopis", "Výběr ze seznamu", note.heading(),
                    earlierTexts(context.db, ObjednRow::table(), note.name, orders));
}

QString pickEarlierText(Context& context, const Table& table, const QString& field)
{
    return pickText(context, "fmvybertext", "Výběr z již zadaných textů", "Text",
                    earlierTexts(context.db, table, field));
}

} // namespace kovanta
