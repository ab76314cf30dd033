/*
 * Loads one saved filter's memo into a list of conditions, lets the user change that list in a
 * grid and writes it back as a memo. The grid's rows are rebuilt from `m_conditions` by
 * `conditionRows`, and a cell edit goes to `edit`, which changes the condition and rebuilds the
 * rows. Row position and index in `m_conditions` are therefore the same number, which removing,
 * moving and the bracket check rely on. `Init` has to fill the field list before it reads the
 * memo, because a condition's type comes from there.
 */
#include "dormant/designer/filter_editor.h"

#include "dormant/designer/designer_tables.h"
#include "dormant/designer/reorder_keys.h"

namespace kovanta::tq_forms {
namespace {

/// What may be typed as a value: no TAB or line break, which the memo uses, and no more than its width.
Value typedValue(const Value& value)
{
    QString text = value.text();
    text.remove(u'\t').remove(u'\r').remove(u'\n');
    return text.left(30);
}

} // namespace

// The cursors get loaders that read `m_fields` and `m_conditions`, both still empty here; `Init`
// fills them and requeries.
FilterEditor::FilterEditor(Workspace& workspace, Id id, std::vector<OfferedTable> more)
    : ChildWindow(workspace, "fmfiltr1"), m_id(id), m_access(workspace.context(), std::move(more)),
      m_fieldList([this] { return fieldRows(); }), m_rows([this] { return conditionRows(); })
{
    m_fieldGrid = &add<Grid>("polozky", m_fieldList, Columns{{.field = "nazev", .width = 220, .caption = "Položka"}});
    m_fieldGrid->onActivate([this] { addCondition(); });
    // The relations offered depend on the type of the row the cursor stands on, so they come from
    // a call and are not fixed with the column. Without a current row the list is empty.
    const auto onCurrentType = [this] {
        const int at = m_rows.position();
        return at >= 0 && at < std::ssize(m_conditions) ? relationTexts(m_conditions[at].type) : QStringList();
    };
    m_grid = &add<Grid>(
        "podminky", m_rows,
        Columns{
            {.field = "spojka",
             .width = 45,
             .cell = Cell::Editable,
             .caption = "Podm.",
             .choices =
                 [] {
                     return QStringList{"AND", "OR"};
                 }},
            {.field = "zavorka1",
             .width = 25,
             .cell = Cell::Editable,
             .caption = "(",
             .choices =
                 [] {
                     // The blank choice clears the bracket: `edit` trims it to an empty text,
                     // which `checkBrackets` takes as no bracket.
                     return QStringList{" ", "("};
                 }},
            {.field = "nazev", .width = 180, .caption = "Název položky"},
            {.field = "typ", .width = 30, .caption = "Typ"},
            {.field = "rel_text", .width = 100, .cell = Cell::Editable, .caption = "Relace", .choices = onCurrentType},
            {.field = "hodnota1", .width = 130, .cell = Cell::Editable, .caption = "Hodnota1", .check = typedValue},
            {.field = "hodnota2", .width = 130, .cell = Cell::Editable, .caption = "Hodnota2", .check = typedValue},
            {.field = "zavorka2",
             .width = 25,
             .cell = Cell::Editable,
             .caption = ")",
             .choices =
                 [] {
                     return QStringList{" ", ")"};
                 }},
            {.field = "nahoru", .width = 25, .caption = "«"},
            {.field = "dolu", .width = 25, .caption = "»"},
        });
    // The first row's connector stays closed to editing, since nothing stands before it to be
    // joined with.
    m_grid->editableIf([](const Row& row, const QString& field) { return field != u"spojka" || row.index() > 0; })
        .onEdit([this](int position, const QString& column, const Value& value) { edit(position, column, value); })
        .onActivate([this] {
            // « and » are ordinary cells: activating one moves the row up or down, and activating
            // a cell of another column does nothing here.
            if (m_grid->currentField() == u"nahoru")
                move(-1);
            else if (m_grid->currentField() == u"dolu")
                move(1);
        });

    setContent(Column{
        Line{
            tall(Column{text("Položky k výběru:"), tall(Item(*m_fieldGrid))}),
            Column{button({}, "list-add", [this] { addCondition(); }).named("pridat").hint("Přidat položku."),
                   button({}, "list-remove", [this] { removeCondition(); }).named("odebrat").hint("Odstranit položku."),
                   Stretch()},
            wide(tall(Column{text("Vybrané položky:"), tall(Item(*m_grid))}), 3)},
        Line{field(m_name, Field::text("nazev", 100, "Popis:")).named("nazev").chars(50),
             choice(m_type, Options{{privateType, privateType}, {publicType, publicType}}).named("typ").label({}),
             Stretch(), button({}, "document-save", [this] { save(); }).named("ulozit").hint("Uložit výběr.")},
    });
    moveWithCtrlArrows(*m_grid, [this](int by) { move(by); });
    setPreferredSize(1100, 480);
    startIn(*m_fieldGrid);
}

bool FilterEditor::Init()
{
    ensureTable(db(), filtryTable());
    // Id 0 is not looked up; it ends like a row that is gone, with false and no message.
    const Rows stored =
        m_id == 0 ? Rows() : db().fetch(Query(filtryTable()).filter(Database::whereKey(filtryTable(), m_id)));
    if (stored.isEmpty())
        return false;
    m_table = m_access.offered(stored[0].text("tabulka"));
    if (!m_table) {
        prompts().stop("Tabulku " + stored[0].text("tabulka").trimmed() + " nelze otevřít.");
        return false;
    }
    m_fields = m_access.fieldList(*m_table);
    m_name = stored[0].text("nazev").trimmed();
    // Only "S" reads as private; any other stored type counts as public and is saved as "V".
    m_type = stored[0].text("typ") == u"S" ? privateType : publicType;
    for (FilterLine& line : readFilterMemo(stored[0].text("filtr"))) {
        // A field missing from the list keeps its stored name and gets a null type, so its line
        // stays in the filter and goes back into the memo unless the user removes it.
        const DesignerField* known = DesignerAccess::find(m_fields, line.pole);
        const QChar type = known ? known->type() : QChar();
        if (known)
            line.pole = known->qualified;
        // Brought to a code that the type has, so that `relationText` finds a text for it: a
        // stored 0 on a number field becomes 1, "JE ROVNO".
        line.relace = normalisedCode(line.relace, type);
        m_conditions.push_back({line, type});
    }
    // A memo may have a connector on its first line or lack one further down; both are settled
    // before the rows are built.
    settleFirst();
    m_fieldList.requery();
    m_rows.requery();
    if (!m_rows.isEmpty())
        m_rows.setPosition(0);
    return true;
}

// `nazev` carries the qualified name, by which `addCondition` finds the field again.
Rows FilterEditor::fieldRows() const
{
    Rows rows({Field::text("nazev", 61), Field::text("typ", 1)});
    for (const DesignerField& field : m_fields)
        rows.append({{"nazev", field.qualified}, {"typ", QString(field.type())}});
    return rows;
}

Rows FilterEditor::conditionRows() const
{
    Rows rows({Field::text("spojka", 3), Field::text("zavorka1", 1), Field::text("nazev", 61), Field::text("typ", 1),
               Field::text("rel_text", 15), Field::text("hodnota1", 30), Field::text("hodnota2", 30),
               Field::text("zavorka2", 1), Field::text("nahoru", 1), Field::text("dolu", 1)});
    for (const Condition& condition : m_conditions) {
        const FilterLine& line = condition.line;
        // The relation is shown as text while the condition keeps the code; `edit` turns the text
        // back.
        rows.append({{"spojka", line.spojka},
                     {"zavorka1", line.zavorka1},
                     {"nazev", line.pole},
                     {"typ", QString(condition.type)},
                     {"rel_text", relationText(line.relace, condition.type)},
                     {"hodnota1", line.hodnota1},
                     {"hodnota2", line.hodnota2},
                     {"zavorka2", line.zavorka2},
                     {"nahoru", "«"},
                     {"dolu", "»"}});
    }
    return rows;
}

// Rebuilds the rows and puts the cursor on the wanted one or the nearest there is: after the last
// of three rows is removed, position 2 is clamped to 1. Without rows the upper bound would be -1,
// below the lower one, which `std::clamp` does not allow.
void FilterEditor::show(int position)
{
    m_rows.requery();
    if (!m_rows.isEmpty())
        m_rows.setPosition(std::clamp(position, 0, m_rows.size() - 1));
}

// Keeps the rule that the first condition has no connector and every later one has one. An "OR"
// further down is left as it is.
void FilterEditor::settleFirst()
{
    for (size_t at = 0; at < m_conditions.size(); ++at) {
        QString& connector = m_conditions[at].line.spojka;
        if (at == 0)
            connector.clear();
        else if (connector.isEmpty())
            connector = "AND";
    }
}

void FilterEditor::addCondition()
{
    const std::optional<Row> chosen = m_fieldList.current();
    if (!chosen)
        return;
    // The list rows are built from `m_fields`, so the chosen name is one of its qualified names.
    const DesignerField* field = DesignerAccess::find(m_fields, chosen->text("nazev"));
    // A new condition starts with relation 1, which is equality, or "PRAVDA" for a logical field,
    // and without values or brackets.
    m_conditions.push_back({{m_conditions.empty() ? "" : "AND", {}, field->qualified, 1, {}, {}, {}}, field->type()});
    show(static_cast<int>(m_conditions.size()) - 1);
}

void FilterEditor::removeCondition()
{
    const int at = m_rows.position();
    if (at < 0 || at >= std::ssize(m_conditions))
        return;
    m_conditions.erase(m_conditions.begin() + at);
    // When the first row goes, the next one becomes first and has to lose its connector.
    settleFirst();
    show(at);
}

void FilterEditor::move(int by)
{
    const int at = m_rows.position();
    const int to = at + by;
    if (at < 0 || to < 0 || to >= std::ssize(m_conditions))
        return;
    // The whole condition moves, brackets included, so a move can put the brackets in a wrong
    // order; `save` checks them.
    std::swap(m_conditions[at], m_conditions[to]);
    // The top row has no connector; one that left the top gets "AND".
    for (const int moved : {at, to})
        if (moved != 0 && m_conditions[moved].line.spojka.isEmpty())
            m_conditions[moved].line.spojka = "AND";
    // Clears the connector of a row that came to the top. An "OR" it had is lost, and moving it
    // down again gives it "AND".
    settleFirst();
    show(to);
}

// A relation text becomes a code by its place in the list: "MENŠÍ" stands at index 2 and gives
// code 3. A text not in the list gives index -1, so code 0, and the old code stays.
void FilterEditor::edit(int position, const QString& column, const Value& value)
{
    Condition& condition = m_conditions[position];
    FilterLine& line = condition.line;
    // Connector, brackets and relation are compared as exact texts and so are trimmed; the two
    // values are kept as typed.
    const QString text = value.text().trimmed();
    if (column == u"spojka")
        line.spojka = position == 0 ? QString() : text;
    else if (column == u"zavorka1")
        line.zavorka1 = text;
    else if (column == u"zavorka2")
        line.zavorka2 = text;
    else if (column == u"hodnota1")
        line.hodnota1 = value.text();
    else if (column == u"hodnota2")
        line.hodnota2 = value.text();
    else if (column == u"rel_text")
        if (const int code = static_cast<int>(relationTexts(condition.type).indexOf(text)) + 1; code > 0)
            line.relace = code;
    show(position);
}

void FilterEditor::save()
{
    std::vector<FilterLine> lines;
    for (const Condition& condition : m_conditions)
        lines.push_back(condition.line);
    // A bracket fault stops the save before anything is written. Its row is the grid position, and
    // `opening` picks the column to stand in.
    if (const std::optional<BracketFault> fault = checkBrackets(lines)) {
        prompts().stop(fault->message);
        m_rows.setPosition(fault->row);
        return m_grid->focusCell(fault->opening ? "zavorka1" : "zavorka2");
    }
    db().update(filtryTable(),
                {{"filtr", writeFilterMemo(lines)}, {"nazev", m_name}, {"typ", m_type == privateType ? "S" : "V"}},
                Database::whereKey(filtryTable(), m_id));
    Release();
}

} // namespace kovanta::tq_forms
