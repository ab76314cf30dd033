/*
 * Puts a FilterBuilder on screen in a modal window and hands back the filter that the user ran.
 * The builder holds all the state: both grids are rebuilt from it on a requery, and the editors
 * read from it and write to it through lambdas. An operation that may alter the rows or the
 * favourites is followed by changed(), which brings the window back in step. In the other
 * direction, a move in the condition grid reaches the builder through follow(). The window closes
 * with a result only through end(), which keeps it open while the builder has none to give.
 */
#include "dormant/filters/filtr_dialog.h"

#include "platform/values/mask.h"

namespace kovanta::tq_proc {

// The builder is held by reference and both cursors call back into this window for their rows, so
// the builder must outlive the window.
FiltrDialog::FiltrDialog(Context& context, FilterBuilder& builder, const QString& title)
    : Dialog(context, "filtr", title + "Verze 1.08"), m_builder(builder), m_rows([this] { return conditionRows(); }),
      m_favourites([this] { return favouriteRows(); })
{
    m_grid = &add<Grid>("podminky", m_rows,
                        Columns{{.field = "join", .width = 80, .caption = "Spojení"},
                                {.field = "caption", .width = 200, .caption = "Sloupec"},
                                {.field = "word", .width = 80, .caption = "Podmínka"},
                                {.field = "value1", .width = 160, .caption = "Hodnota 1"},
                                {.field = "value2", .width = 160, .caption = "Hodnota 2"}});
    // The moves that changed() makes can arrive here as well as the user's; follow() tells them
    // apart by m_settling.
    connect(&m_rows, &Cursor::currentChanged, this, [this] { run([this] { follow(); }); });

    m_favouriteGrid = &add<Grid>(
        "oblibene", m_favourites,
        Columns{{.field = "naz", .width = 220, .cell = Cell::Editable, .caption = "Seznam oblíbených filtrů"}});
    m_favouriteGrid
        ->rowColour([this](const Row& row) {
            // The built-in row is tested first, so it stays blue even while it is the open filter.
            const Id id = row.integer("id");
            return id == m_builder.builtInRow()   ? QColor(Qt::blue)
                   : id == m_builder.openFilter() ? QColor(Qt::red)
                                                  : QColor();
        })
        .editableIf([this](const Row& row, const QString&) { return row.integer("id") != m_builder.builtInRow(); })
        .onEdit([this](int position, const QString&, const Value& value) {
            // The id comes from the edited position, not from the chosen favourite. The requery
            // then shows the name as the builder has it, which need not be what was typed.
            m_builder.rename(m_favourites[position].integer("id"), value.text().trimmed());
            m_favourites.requery();
        })
        .onActivate([this] { edit(); })
        .onDoubleClick([this] { edit(); });

    // Makes a getter for one member of the current row. It looks the row up at each call instead
    // of capturing it, because the builder's rows may be replaced between calls; without a row it
    // gives an empty text.
    const auto rowText = [this](QString FilterRow::*member) {
        return [this, member] { return row() ? row()->*member : QString(); };
    };
    // For buttons whose action leaves the window open: the refresh follows in any case. The run
    // buttons go through end() instead, which refreshes only when there is no result.
    const auto command = [this](const QString& caption, const QString& icon, Action action) -> Item {
        return button(caption, icon, [this, action] {
            action();
            changed();
        });
    };
    // The builder keeps the box contents as text, so a typed value is formatted on its way in and
    // read back typed as the current row's field. A logical field leaves this box disabled.
    Editor& value1 = field(m_builder.valueField("hodnota1", "Hodnota 1"), {[this] { return m_builder.valueBox1(); },
                                                                           [this](const Value& value) {
                                                                               m_builder.typeValue1(formatValue(value));
                                                                               changed();
                                                                           }})
                         .chars(25)
                         .enabledIf([this] { return row() && m_builder.typeOf(*row()) != FieldType::Logical; });
    // Enabled for "mezi" alone, the one condition that takes two bounds.
    Editor& value2 = field(m_builder.valueField("hodnota2", "Hodnota 2"), {[this] { return m_builder.valueBox2(); },
                                                                           [this](const Value& value) {
                                                                               m_builder.typeValue2(formatValue(value));
                                                                               changed();
                                                                           }})
                         .chars(25)
                         .enabledIf([this] { return row() && row()->word == u"mezi"; });
    // Kept for retypeValues(), and set before the first changed() at the end of the constructor,
    // which dereferences them.
    m_value1 = &value1;
    m_value2 = &value2;

    setContent(Column{
        Line{
            wide(
                Column{
                    tall(Item(*m_grid)),
                    Form{
                        choice(Field::text("spojeni", 10, "Spojení"),
                               {[rowText] { return Value(rowText(&FilterRow::join)()); },
                                [this](const Value& value) {
                                    // The first row has no row before it to be joined to, so this
                                    // choice is off while current() is 0.
                                    m_builder.chooseJoin(value.text());
                                    changed();
                                }},
                               [] {
                                   // Key and label are the same text, so chooseJoin() receives the
                                   // very words that FilterRow::join holds.
                                   return Options{{"a zároveň", "a zároveň"}, {"nebo", "nebo"}};
                               })
                            .enabledIf([this] { return m_builder.current() > 0; }),
                        choice(Field::text("sloupec", 30, "Sloupec mřížky"),
                               {[rowText] { return Value(rowText(&FilterRow::caption)()); },
                                [this](const Value& value) {
                                    m_builder.chooseColumn(value.text());
                                    changed();
                                }},
                               [this] { return columnOptions(); }),
                        choice(Field::text("podminka", 10, "Podmínka"),
                               {[rowText] { return Value(rowText(&FilterRow::word)()); },
                                [this](const Value& value) {
                                    m_builder.chooseWord(value.text());
                                    changed();
                                }},
                               [this] { return wordOptions(); }),
                        value1,
                        value2,
                    },
                    Line{command("Vložit za", "list-add", [this] { m_builder.vlozit_za(); }),
                         command("Smazat řádek", "list-remove", [this] { m_builder.smazat_radek(); }),
                         command("Smazat vše", "edit-clear-all", [this] { m_builder.smazat_vse(); }), Stretch()},
                },
                3),
            wide(Column{
                Form{field(Field::text("nazev", 100, "Název filtru"),
                           {[this] { return Value(m_builder.name()); },
                            [this](const Value& value) { m_builder.setName(value.text().trimmed()); }})
                         .enabledIf([this] { return m_builder.openFilter() != 0; })},
                tall(Item(*m_favouriteGrid)),
                Line{Item(button("Upravit filtr", "document-edit", [this] { edit(); })),
                     Item(button("Smazat filtr", "edit-delete", [this] { removeFavourite(); }))},
                Line{Item(button("Uložit filtr", "document-save",
                                 [this] {
                                     // The answer is not needed: saved or refused, the window is
                                     // refreshed from the builder.
                                     m_builder.ulozit_filtr();
                                     changed();
                                 })
                              .enabledIf([this] { return m_builder.canStore(); })),
                     command("Uložit jako", "document-save-as", [this] { m_builder.ulozit_jako(); })},
                Line{Item(button("Spustit filtr", "view-filter",
                                 [this] { end(m_builder.spustit_filtr(chosenFavourite())); })),
                     Item(button("Spustit", "system-run", [this] { end(m_builder.spustit()); }))},
            }),
        },
    });
    setPreferredSize(1150, 560);
    startIn(*m_grid);
    changed();
}

Rows FiltrDialog::conditionRows() const
{
    // Rows keep the builder's order, so a grid position is also an index into rows(); follow() and
    // changed() depend on that.
    Rows rows({Field::text("join", 10), Field::text("field", 60), Field::text("caption", 30), Field::text("word", 10),
               Field::text("value1", 25), Field::text("value2", 25)});
    for (const FilterRow& each : m_builder.rows())
        rows.append({{"join", each.join},
                     {"field", each.field},
                     {"caption", each.caption},
                     {"word", each.word},
                     {"value1", each.value1},
                     {"value2", each.value2}});
    return rows;
}

Rows FiltrDialog::favouriteRows() const
{
    // The id has no grid column, but colouring, renaming and the favourite commands find their
    // filter by it.
    Rows rows({Field::integer("id"), Field::text("naz", 100)});
    for (const auto& [id, name] : m_builder.favourites())
        rows.append({{"id", id}, {"naz", name}});
    return rows;
}

const FilterRow* FiltrDialog::row() const
{
    // With no rows, current() 0 fails the upper test and the answer is null. The pointer leads
    // into the builder's vector, so do not keep it across an operation that may change the rows.
    const int at = m_builder.current();
    return at >= 0 && at < std::ssize(m_builder.rows()) ? &m_builder.rows()[at] : nullptr;
}

Options FiltrDialog::columnOptions() const
{
    // The caption serves as key and label, because chooseColumn() looks for a caption and not for
    // a field.
    Options options;
    for (const FilterColumn& column : m_builder.columns())
        options.push_back({column.caption, column.caption});
    return options;
}

Options FiltrDialog::wordOptions() const
{
    // The words depend on the type of the current row's field; without a row the chooser is empty.
    Options options;
    if (row())
        for (const QString& word : conditionWords(m_builder.typeOf(*row())))
            options.push_back({word, word});
    return options;
}

void FiltrDialog::follow()
{
    // Acts only on a real move by the user: not while changed() is settling the grid, not without
    // a row, and not when the builder is already there.
    const int at = m_rows.position();
    if (!m_settling && at >= 0 && at != m_builder.current()) {
        // The answer can be ignored, since the boxes are then typed for whichever row the builder
        // has as current.
        m_builder.choose(at);
        retypeValues();
    }
}

void FiltrDialog::retypeValues()
{
    // The two editors serve every row, so their type and mask must change with it, for example
    // when the user goes from a text column to a date column.
    m_value1->retype(m_builder.valueField("hodnota1", "Hodnota 1"));
    m_value2->retype(m_builder.valueField("hodnota2", "Hodnota 2"));
}

void FiltrDialog::edit()
{
    m_builder.upravit_filtr(chosenFavourite());
    changed();
}

void FiltrDialog::removeFavourite()
{
    // Taken before the deletion, as changed() requeries the list. Deleting position 3 of 5 leaves
    // 4 rows and selects position 2, the row above; deleting position 0 gives -1, which is clamped
    // to 0.
    const int at = m_favourites.position();
    const bool removed = m_builder.smazat_filtr(chosenFavourite());
    changed();
    if (removed && !m_favourites.isEmpty())
        m_favourites.setPosition(std::clamp(at - 1, 0, m_favourites.size() - 1));
}

void FiltrDialog::changed()
{
    retypeValues();
    // A requery may move the cursor. Without this flag follow() would pass that position to the
    // builder and lose the current row before it is restored below.
    m_settling = true;
    m_rows.requery();
    if (!m_rows.isEmpty())
        m_rows.setPosition(m_builder.current());
    m_settling = false;
    // Read before the requery so that the selection survives it. If the list shrinks from 4 rows
    // to 3, position 3 becomes 2; having had no selection, -1 becomes 0.
    const int favourite = m_favourites.position();
    m_favourites.requery();
    if (!m_favourites.isEmpty())
        m_favourites.setPosition(std::clamp(favourite, 0, m_favourites.size() - 1));
}

Id FiltrDialog::chosenFavourite() const
{
    // 0 stands for no selection and is passed on to the builder as it is.
    const std::optional<Row> current = m_favourites.current();
    return current ? current->integer("id") : 0;
}

void FiltrDialog::end(std::optional<FilterResult> result)
{
    // No result means that the user stopped, so the window stays open. The builder may have
    // changed on the way, hence the refresh.
    if (!result)
        return changed();
    // Stored before accept(), because filtr() reads it once exec() has returned.
    m_result = std::move(result);
    accept();
}

void FiltrDialog::escape()
{
    // Esc asks the builder first, which can return nothing and so keep the window open.
    end(m_builder.close());
}

std::optional<FilterResult> filtr(Context& context, DataSession& session, const QString& alias,
                                  std::vector<FilterColumn> columns, const QString& owner, const QString& title,
                                  std::optional<Criterion> mustHold, std::optional<Criterion> before,
                                  FilterListItems* items)
{
    const std::unique_ptr<FilterBuilder> builder = FilterBuilder::open(
        context, session, alias, std::move(columns), owner, std::move(mustHold), std::move(before), items);
    // Without a builder no window is shown.
    if (!builder)
        return std::nullopt;
    // Declared after the builder and so destroyed before it, as the reference inside the window
    // requires.
    FiltrDialog dialog(context, *builder, title);
    dialog.exec();
    return dialog.result();
}

} // namespace kovanta::tq_proc
