/*
 * Lets the user compose a filter over an open cursor from rows of column, word and values, keeps
 * filters as favourites in the table `filtr`, and turns rows into a `Criterion`. `open` prepares
 * the table and a first row; the choose and type methods then change the current row. Saving
 * writes the rows as fixed-width text; running a favourite reads that text back, checks it and
 * builds the condition anew. The caller's default condition is added last, as a result is handed
 * out. `m_open` is 0 while the rows belong to no stored favourite, and `m_edited` decides whether
 * saving is offered.
 */
#include "dormant/filters/filter_builder.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/error.h"
#include "platform/sql/connection.h"
#include "platform/values/dates.h"
#include "platform/values/mask.h"

namespace kovanta::tq_proc {
namespace {

// Marks the built-in entry in the column `ozn`, where favourites carry their owner. It is exactly
// 10 characters long, the full width of that column, so a longer mark would not fit.
const QString builtInMark = "bez filtru";
// The join words are shown to the user and also stored in the rows. `storedRows` refuses a filter
// with any other join after the first row, so changing these texts would shut out favourites
// already saved.
const QString both = "a zároveň";
const QString either = "nebo";
const QString between = "mezi";

/// The row's columns in `polozka`: where each begins and how wide it is.
constexpr int widths[] = {10, 20, 30, 10, 25, 25};

// Each row is one line of the stored text, so a line break inside a value would split the row in
// two. The limit of 25 is the width of a value cell in `widths`.
QString cleanValue(QString text)
{
    text.remove(u'\t').remove(u'\r').remove(u'\n');
    return text.left(25);
}

// A day or month written with one digit fails the first format and is read by the second. Text
// that fits neither gives an invalid date, which `dayText` turns into empty text.
QDate dateOf(const QString& text)
{
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy"})
        if (const QDate date = QDate::fromString(text.trimmed(), QString::fromLatin1(format)); date.isValid())
            return date;
    return {};
}

QString dayText(QDate date)
{
    return date.isValid() ? date.toString("dd.MM.yyyy") : QString();
}

bool isNumeric(FieldType type)
{
    return type == FieldType::Number || type == FieldType::Integer;
}

} // namespace

const Table& filtrTable()
{
    // The local static makes the registration run once, at the first call, even when that call
    // comes from the start-up of another source file.
    static const Table& table =
        registerTable(describeTable("filtr", {Field::integer("id"), Field::text("ozn", 10), Field::text("naz", 100),
                                              Field::memo("polozka"), Field::memo("hodnota")}),
                      TableScope::OfficeData);
    return table;
}

namespace {
// Registered with the library, so that backup, restore and the structure repair keep the favourites.
[[maybe_unused]] const Table* const registeredFavourites = &filtrTable();
} // namespace

// The first word of a list is the default for a new row or a changed type. An empty list means
// that the type cannot be filtered. `clause` compares against the same texts, so a word added here
// needs a branch there.
QStringList conditionWords(FieldType type)
{
    switch (type) {
    case FieldType::Number:
    case FieldType::Integer:
    case FieldType::Date:
        return {"rovno", "větší než", "menší než", between};
    case FieldType::Text:
        return {"rovno", "obsahuje"};
    case FieldType::Logical:
        return {"ANO", "NE"};
    default:
        return {};
    }
}

// The first line is only a heading with the time of saving; `readConditionRows` drops it unread.
// Each row follows as one line of six cells, so even a filter without rows has the heading.
QString writeConditionRows(const std::vector<FilterRow>& rows, const QDateTime& saved)
{
    QString memo =
        "** Oprava " + saved.date().toString("dd.MM.yyyy") + " čas " + saved.time().toString("hh:mm:ss") + "\r\n";
    for (const FilterRow& row : rows) {
        const QString parts[] = {row.join, row.field, row.caption, row.word, row.value1, row.value2};
        QStringList cells;
        for (int at = 0; at < 6; ++at)
            cells << parts[at].left(widths[at]).leftJustified(widths[at], u' ');
        memo += cells.join(u' ') + "\r\n";
    }
    return memo;
}

std::vector<FilterRow> readConditionRows(const QString& memo)
{
    std::vector<FilterRow> rows;
    QStringList lines = QString(memo).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    // The heading goes whatever it says, so text without one would lose its first row.
    if (!lines.isEmpty())
        lines.removeFirst();
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QString parts[6];
        // The step is the width plus the parting space, so the cells begin at 0, 11, 32, 63, 74
        // and 100. A line that ends early gives empty cells for the rest, and trimming takes off
        // the padding.
        for (int at = 0, start = 0; at < 6; start += widths[at] + 1, ++at)
            parts[at] = line.mid(start, widths[at]).trimmed();
        rows.push_back({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]});
    }
    return rows;
}

// The owner is cut to the 10 characters that `ozn` holds. `favourites` compares the stored mark
// with `m_owner`, so a longer owner left uncut would not match its own filters.
FilterBuilder::FilterBuilder(Context& context, DataSession& session, const QString& alias,
                             std::vector<FilterColumn> columns, const QString& owner, std::optional<Criterion> mustHold,
                             std::optional<Criterion> before, FilterListItems* items)
    : m_context(context), m_session(session), m_alias(session.resolve(alias)), m_columns(std::move(columns)),
      m_owner(owner.trimmed().left(10)), m_mustHold(std::move(mustHold)), m_before(std::move(before)), m_items(items)
{
}

// Returns null when the table `filtr` is absent and the user declines to create it; callers must
// check for that. A newly created table gets the built-in entry at once.
std::unique_ptr<FilterBuilder> FilterBuilder::open(Context& context, DataSession& session, const QString& alias,
                                                   std::vector<FilterColumn> columns, const QString& owner,
                                                   std::optional<Criterion> mustHold, std::optional<Criterion> before,
                                                   FilterListItems* items)
{
    Database& db = context.db;
    if (!db.connection().tableNames().contains(filtrTable().name)) {
        if (!context.prompts.confirm("Databáze filtr neexistuje, chcete vytvořit novou ?", Answer::Yes, "Dotaz"))
            return nullptr;
        createTable(db.connection(), filtrTable());
        db.insert(filtrTable(), {{"ozn", builtInMark}, {"naz", "Bez filtru"}, {"hodnota", ".t."}});
    }
    session.cursor(alias); // an alias that is not open throws
    session.select(alias);
    std::unique_ptr<FilterBuilder> builder(new FilterBuilder(context, session, alias, std::move(columns), owner,
                                                             std::move(mustHold), std::move(before), items));
    const Rows builtIn = db.fetch(Query(filtrTable()).columns({"id", "ozn"}));
    // The built-in entry is found by its mark, not by a fixed id, and the first match wins. Its id
    // is what later keeps it from being renamed, edited or deleted.
    for (const Row& row : builtIn)
        if (row.text("ozn").trimmed() == builtInMark) {
            builder->m_builtIn = row.integer("id");
            break;
        }
    // The builder starts with one default row, added without a question. Adding it sets
    // `m_edited`, so the flag is cleared afterwards; otherwise an untouched filter would already
    // count as changed.
    builder->vlozit_za(false);
    builder->m_edited = false;
    return builder;
}

void FilterBuilder::setName(const QString& name)
{
    m_name = name.left(100);
    m_edited = true;
}

// Lists the owner's filters and those with the built-in mark; filters of other owners stay out.
// The methods that take an id look it up here first and do nothing for an id not listed.
std::vector<std::pair<Id, QString>> FilterBuilder::favourites() const
{
    std::vector<std::pair<Id, QString>> listed;
    for (const Row& row : m_context.db.fetch(Query(filtrTable()).columns({"id", "ozn", "naz"}))) {
        const QString mark = row.text("ozn").trimmed();
        if (mark == m_owner || mark == builtInMark)
            listed.emplace_back(row.integer("id"), row.text("naz").trimmed());
    }
    // Moves the built-in entry to the front and leaves the others in the order in which they were
    // fetched.
    std::ranges::stable_partition(listed, [this](const auto& entry) { return entry.first == m_builtIn; });
    return listed;
}

// Ids of zero or below belong to no stored row and are ignored, as is the built-in entry. When the
// open filter is renamed, `m_name` must follow, or the next `store` would write the old name back.
void FilterBuilder::rename(Id id, const QString& name)
{
    if (id == m_builtIn || id <= 0)
        return;
    m_context.db.update(filtrTable(), {{"naz", name.left(100)}}, Database::whereKey(filtrTable(), id));
    if (id == m_open)
        m_name = name.left(100);
    if (m_items)
        m_items->setItemText(id, name);
}

const FilterColumn* FilterBuilder::columnOf(const QString& field) const
{
    for (const FilterColumn& column : m_columns)
        if (column.field.trimmed() == field.trimmed())
            return &column;
    return nullptr;
}

// Takes either a bare column or `alias.column`: "Firma.Nazev" is split into alias "firma" and name
// "nazev". An alias other than the builder's own, a cursor no longer found or an absent column
// gives null, which callers must expect.
const Field* FilterBuilder::fieldOf(const QString& field) const
{
    const QString expression = field.trimmed().toLower();
    const QString alias = expression.contains(u'.') ? expression.section(u'.', 0, 0) : QString();
    const QString name = expression.section(u'.', -1);
    if (!alias.isEmpty() && alias.toUpper() != m_alias)
        return nullptr;
    const Cursor* cursor = m_session.find(m_alias);
    if (!cursor || cursor->column(name) < 0)
        return nullptr;
    return &cursor->field(name);
}

// An unresolved field is reported as Memo, a type for which `conditionWords` offers nothing, so
// the row is treated as one that cannot be filtered.
FieldType FilterBuilder::typeOf(const FilterRow& row) const
{
    const Field* field = fieldOf(row.field);
    return field ? field->type : FieldType::Memo;
}

QString FilterBuilder::rowText(const FilterRow& row) const
{
    return QStringList{row.join, row.caption, row.word, row.value1, row.value2}.join("  ");
}

// Gives the row starting values for the type of its field, so `row.field` must be set before the
// call. For numbers and dates `m_value2` gets the default while the row's second value stays
// empty; `chooseWord` copies it over once `mezi` is chosen.
void FilterBuilder::resetByType(FilterRow& row)
{
    row.value2.clear();
    switch (typeOf(row)) {
    case FieldType::Number:
    case FieldType::Integer:
        m_value1 = m_value2 = row.value1 = "0";
        break;
    case FieldType::Date:
        m_value1 = m_value2 = row.value1 =
            dayText(m_context.uz_datum.isValid() ? m_context.uz_datum : QDate::currentDate());
        break;
    case FieldType::Text:
    case FieldType::Logical:
        row.value1.clear();
        m_value1.clear();
        m_value2.clear();
        break;
    default:
        row.word.clear();
        m_context.prompts.inform("Neznámý typ položky - " + row.field, "Oznámení");
    }
}

// Converts box text to the type of the current row: a number that cannot be read becomes 0, a date
// that cannot be read becomes an invalid date. Without a current row the result is empty text.
Value FilterBuilder::boxValue(const QString& text) const
{
    if (m_current < 0 || m_current >= std::ssize(m_rows))
        return Value(QString());
    switch (typeOf(m_rows[m_current])) {
    case FieldType::Number:
    case FieldType::Integer:
        return Value(Decimal::parse(text).value_or(Decimal(0)));
    case FieldType::Date:
        return Value(dateOf(text));
    default:
        return Value(text);
    }
}

// Describes the input box for the current row's values, following the type and size of the column.
// Without a current row or a known field it is a plain text box of 25 characters without a mask.
// Numbers are held to the same width, since a stored value has no more room.
Field FilterBuilder::valueField(const QString& name, const QString& caption) const
{
    constexpr int room = 25;
    Field box = Field::text(name, room, caption);
    if (m_current < 0 || m_current >= std::ssize(m_rows))
        return box;
    const FilterRow& row = m_rows[m_current];
    const Field* field = fieldOf(row.field);
    const FilterColumn* column = columnOf(row.field);
    const QString mask = column ? column->mask.left(room) : QString();
    if (!field)
        return box;
    switch (field->type) {
    case FieldType::Number:
        box = Field::number(name, std::min(field->width, room), field->decimals, caption);
        break;
    case FieldType::Integer:
        box = Field::integer(name, caption);
        break;
    case FieldType::Date:
        box = Field::date(name, caption);
        break;
    default:
        break;
    }
    box.mask = mask;
    return box;
}

// Makes a row current and loads its values into `m_value1` and `m_value2`; the row itself is not
// changed. False means that its column, type, word or join is not recognised.
bool FilterBuilder::choose(int at)
{
    if (at < 0 || at >= std::ssize(m_rows))
        return false;
    // Set before the checks, so a row that fails them is still the current one and the choose
    // methods can change it.
    m_current = at;
    const FilterRow& row = m_rows[at];
    if (!columnOf(row.field)) {
        m_context.prompts.warn("Nenašel " + row.field + " v poli - sloupec", "Varování");
        return false;
    }
    const QStringList words = conditionWords(typeOf(row));
    if (words.isEmpty()) {
        m_context.prompts.inform("Neznámý typ položky - " + row.caption, "Oznámení");
        return false;
    }
    const auto converted = [this, &row](const QString& text) {
        switch (typeOf(row)) {
        case FieldType::Number:
        case FieldType::Integer:
            return formatNumber(Decimal::parse(text).value_or(Decimal(0)));
        case FieldType::Date:
            return dayText(dateOf(text));
        case FieldType::Logical:
            return QString();
        default:
            return text;
        }
    };
    m_value1 = converted(row.value1);
    m_value2 = converted(row.value2);
    if (!words.contains(row.word)) {
        m_context.prompts.warn("Nenašel " + row.word + " v poli - podmínka", "Varování");
        return false;
    }
    // The first row has nothing before it, so its join is not checked.
    if (at > 0 && row.join != both && row.join != either) {
        m_context.prompts.warn("Nenašel " + row.join + " v poli - spojení", "Varování");
        return false;
    }
    return true;
}

// Does nothing for an unknown caption. With a column of the same type the word and values stay as
// they are; with another type the first word of that type and its default values replace them.
void FilterBuilder::chooseColumn(const QString& caption)
{
    const auto column = std::ranges::find(m_columns, caption, &FilterColumn::caption);
    if (column == m_columns.end() || m_rows.empty())
        return;
    FilterRow& row = m_rows[m_current];
    // The old type must be read before `row.field` is overwritten, because `typeOf` works from
    // that field.
    const FieldType before = typeOf(row);
    row.field = column->field;
    row.caption = column->caption;
    if (typeOf(row) == before) {
        m_context.prompts.note("Bez změny typu");
    } else {
        m_context.prompts.note("změna typu");
        const QStringList words = conditionWords(typeOf(row));
        row.word = words.isEmpty() ? QString() : words.front();
        resetByType(row);
    }
    m_edited = true;
}

void FilterBuilder::chooseWord(const QString& word)
{
    if (m_rows.empty())
        return;
    FilterRow& row = m_rows[m_current];
    row.word = word;
    // `m_value2` outlives the change of word. With "mezi" 5 and 10, choosing "rovno" empties the
    // row's second value, and going back to "mezi" brings the 10 back.
    if (word == between) {
        row.value2 = m_value2;
    } else {
        row.value2.clear();
        row.value1 = m_value1;
    }
    m_edited = true;
}

// Ignored on the first row, which never has a join, and for words other than the two joins.
void FilterBuilder::chooseJoin(const QString& join)
{
    if (m_current > 0 && (join == both || join == either)) {
        m_rows[m_current].join = join;
        m_edited = true;
    }
}

namespace {

// Brings typed text to the form in which rows keep it. An unreadable number becomes 0 and an
// unreadable date becomes empty text, so the raw input is not kept in either case.
QString typedText(FieldType type, const QString& typed)
{
    const QString text = cleanValue(typed).trimmed();
    // With the decimal comma, as numbers become text here; reading the row takes either mark.
    if (isNumeric(type))
        return formatNumber(Decimal::parse(text).value_or(Decimal(0)));
    if (type == FieldType::Date)
        return dayText(dateOf(text));
    return text;
}

} // namespace

void FilterBuilder::typeValue1(const QString& text)
{
    if (m_rows.empty())
        return;
    FilterRow& row = m_rows[m_current];
    m_value1 = row.value1 = typedText(typeOf(row), text);
    m_edited = true;
}

void FilterBuilder::typeValue2(const QString& text)
{
    // The second value is taken only with `mezi`; rows with another word keep it empty.
    if (m_rows.empty() || m_rows[m_current].word != between)
        return;
    FilterRow& row = m_rows[m_current];
    m_value2 = row.value2 = typedText(typeOf(row), text);
    m_edited = true;
}

// Inserts a default row below the current one and makes it current. With `ask` false there is no
// question, as when the builder opens or all rows have been deleted.
void FilterBuilder::vlozit_za(bool ask)
{
    if (ask && !m_rows.empty()
        && !m_context.prompts.confirm("Vložit nový řádek za:\n" + rowText(m_rows[m_current]), Answer::Yes, "Dotaz"))
        return;
    if (m_columns.empty())
        return;
    const int at = m_rows.empty() ? 0 : m_current + 1;
    // A row that becomes the first gets no join; any later one starts with "a zároveň".
    FilterRow row{at == 0 ? QString() : both, m_columns.front().field, m_columns.front().caption, {}, {}, {}};
    const QStringList words = conditionWords(typeOf(row));
    row.word = words.isEmpty() ? QString() : words.front();
    resetByType(row);
    m_rows.insert(m_rows.begin() + at, row);
    m_current = at;
    m_edited = true;
}

void FilterBuilder::smazat_radek()
{
    // The first row stays, so a filter keeps at least one row and no row with a join moves up to
    // the top.
    if (m_current == 0)
        return m_context.prompts.inform("Nelze smazat první řádek", "Informace");
    if (!m_context.prompts.confirm("Smazat řádek :\n" + rowText(m_rows[m_current]), Answer::Yes, "Dotaz"))
        return;
    m_rows.erase(m_rows.begin() + m_current);
    m_edited = true;
    // The row above always exists here, as `m_current` is at least 1. `choose` also reloads the
    // box values, which still belong to the deleted row.
    choose(m_current - 1);
}

// Starts again with one default row. `m_open` and `m_name` are kept, so saving afterwards
// overwrites the same favourite.
void FilterBuilder::smazat_vse()
{
    if (!m_context.prompts.confirm("Smazat všechny řádky", Answer::Yes, "Dotaz"))
        return;
    m_rows.clear();
    m_current = 0;
    vlozit_za(false);
}

// Turns one row into a condition. `known` comes back false, with an empty condition, when the
// field is not found or the word does not belong to its type; the caller must test it before using
// the result.
Criterion FilterBuilder::clause(const FilterRow& row, bool& known) const
{
    known = true;
    const Field* field = fieldOf(row.field);
    const FieldType type = field ? field->type : FieldType::Memo;
    // The column name comes from the cursor's field, not from the row's text, and values go in as
    // operands, so stored text does not become part of an expression.
    const QString name = field ? field->name : QString();
    const auto typed = [&](const QString& text) {
        return type == FieldType::Date ? Operand::value(Value(dateOf(text)))
                                       : Operand::value(Value(Decimal::parse(text.trimmed()).value_or(Decimal(0))));
    };
    const QString& word = row.word;
    if (field && isNumeric(type)) {
        const auto compared = [&](Comparison comparison, const QString& text) {
            return Criterion::compare(Operand::field(name), comparison, typed(text));
        };
        if (word == u"rovno")
            return compared(Comparison::Equal, row.value1);
        if (word == u"větší než")
            return compared(Comparison::Greater, row.value1);
        if (word == u"menší než")
            return compared(Comparison::Less, row.value1);
        if (word == between)
            return Criterion::between(Operand::field(name), typed(row.value1), typed(row.value2));
    } else if (field && type == FieldType::Date) {
        if (word == u"rovno")
            return Criterion::compare(Operand::field(name), Comparison::Equal, typed(row.value1));
        if (word == u"větší než")
            return Criterion::compare(Operand::field(name), Comparison::Greater, typed(row.value1));
        if (word == u"menší než")
            return Criterion::compare(Operand::field(name), Comparison::Less, typed(row.value1));
        if (word == between)
            return Criterion::between(Operand::field(name), typed(row.value1), typed(row.value2));
    } else if (field && type == FieldType::Text) {
        // Both sides are compared in capitals and the column is trimmed, so neither case nor
        // padding affects the match.
        const Operand needle = Operand::value(Value(row.value1.toUpper()));
        if (word == u"rovno")
            return Criterion::compare(Operand::trimmedUpper(name), Comparison::Equal, needle);
        if (word == u"obsahuje")
            return Criterion::contains(Operand::trimmedUpper(name), needle);
    } else if (field && type == FieldType::Logical) {
        if (word == u"ANO")
            return Criterion::isTrue(name);
        if (word == u"NE")
            return Criterion::isFalse(name);
    }
    known = false;
    return {};
}

FilterResult FilterBuilder::built(const std::vector<FilterRow>& rows) const
{
    // Left to right without grouping, so AND binds before OR; a row with an unknown word takes its join along.
    std::vector<std::vector<Criterion>> groups;
    for (const FilterRow& row : rows) {
        bool known = false;
        Criterion condition = clause(row, known);
        if (!known) {
            m_context.prompts.inform("Neznámá podmínka - " + row.word, "Oznámení");
            continue;
        }
        // A new group begins at each "nebo". Rows A, "a zároveň" B, "nebo" C, "a zároveň" D give
        // (A AND B) OR (C AND D). The first usable row opens a group whatever its join.
        if (groups.empty() || row.join == either)
            groups.emplace_back();
        groups.back().push_back(std::move(condition));
    }
    std::vector<Criterion> alternatives;
    for (auto& group : groups)
        alternatives.push_back(group.size() == 1 ? group.front() : Criterion::all(std::move(group)));
    // With no usable row the condition holds for everything. The name of the result is left empty
    // for the caller to fill in.
    Criterion condition = alternatives.empty()       ? Criterion::always()
                          : alternatives.size() == 1 ? alternatives.front()
                                                     : Criterion::any(std::move(alternatives));
    return {condition, condition.text(), {}};
}

// Adds the caller's default condition, if there is one. The brackets keep an OR in the filter from
// getting round it: with A required and B OR C chosen, the text is (A) AND (B OR C).
FilterResult FilterBuilder::finished(FilterResult result) const
{
    if (!m_mustHold)
        return result;
    result.condition = Criterion::all({*m_mustHold, result.condition});
    result.text = "(" + m_mustHold->text() + ") AND (" + result.text + ")";
    return result;
}

// The user's rows alone, without the default condition; `store` saves the text of this in
// `hodnota`.
FilterResult FilterBuilder::condition()
{
    return built(m_rows);
}

QString FilterBuilder::defaultName() const
{
    QString name;
    for (const FilterRow& row : m_rows)
        name += QStringList{row.join, row.caption, row.word, row.value1, row.value2}.join(u' ') + "  ";
    return name.left(100);
}

// Writes the current rows over the row `m_open`, which must already exist. On failure the user is
// told and `m_edited` stays as it was, so the changes still count as unsaved.
bool FilterBuilder::store()
{
    Database& db = m_context.db;
    const QDateTime now = m_context.desktop.now();
    qint64 written = 0;
    try {
        written = db.update(filtrTable(),
                            {{"polozka", writeConditionRows(m_rows, now)},
                             {"naz", m_name},
                             {"ozn", m_owner},
                             {"hodnota", condition().text}},
                            Database::whereKey(filtrTable(), m_open));
    } catch (const Error& error) {
        m_context.prompts.stop("Filtr " + m_name + " se nepodařilo uložit. " + error.message(), "Varování");
        return false;
    }
    // No row updated means that the favourite is gone from the table, for example deleted at
    // another workstation.
    if (written == 0) {
        m_context.prompts.stop("Filtr " + m_name + " se nepodařilo uložit, mezitím byl smazán.", "Varování");
        return false;
    }
    if (m_items)
        m_items->setItemText(m_open, m_name);
    m_edited = false;
    m_context.prompts.note("Filtr " + m_name + " byl uložen!");
    return true;
}

bool FilterBuilder::ulozit_filtr()
{
    return m_open == 0 ? ulozit_jako() : store();
}

// Saves the rows as a new favourite, which then becomes the open one. An empty name ends it before
// anything is written.
bool FilterBuilder::ulozit_jako()
{
    const QString name =
        m_context.prompts.askLine({"Název filtru:", "Uložit filtr jako", defaultName(), {}, 100}).left(100);
    if (name.isEmpty())
        return false;
    // The insert supplies the id that `store` needs; the rows and the condition text are written
    // by the update that follows.
    m_open = m_context.db.insert(filtrTable(), {{"ozn", m_owner}, {"naz", name}});
    m_name = name;
    if (!store())
        return false;
    if (m_items) {
        m_items->addItem(m_name, m_open);
        m_items->selectItem(m_open);
    }
    return true;
}

// Only asks; saving is up to the caller. No and Cancel both return false, so a caller that offers
// Cancel must pass `cancelled` to tell them apart.
bool FilterBuilder::saveChanges(const QString& question, bool withCancel, bool* cancelled)
{
    const Answer answer =
        m_context.prompts.ask({question, "Dotaz", Message::Icon::Question,
                               withCancel ? Message::Buttons::YesNoCancel : Message::Buttons::YesNo, Answer::Yes});
    if (cancelled)
        *cancelled = answer == Answer::Cancel;
    return answer == Answer::Yes;
}

// Reads a favourite's rows and accepts them only if every column is both offered by this list and
// present in the cursor. Nothing is returned for a deleted favourite or a refused one; an empty
// list means that it has no rows. Words are not checked here, but in `choose` and `clause`.
std::optional<std::vector<FilterRow>> FilterBuilder::storedRows(Id id)
{
    const Rows stored =
        m_context.db.fetch(Query(filtrTable()).columns({"polozka"}).filter(Database::whereKey(filtrTable(), id)));
    if (stored.isEmpty())
        return std::nullopt;
    std::vector<FilterRow> rows = readConditionRows(stored[0].text("polozka"));
    for (size_t at = 0; at < rows.size(); ++at) {
        FilterRow& row = rows[at];
        if (!columnOf(row.field) || !fieldOf(row.field)) {
            m_context.prompts.stop("Filtr obsahuje sloupec „" + row.field.simplified().left(40)
                                       + "“, který tento seznam nenabízí.",
                                   "Varování");
            return std::nullopt;
        }
        if (at == 0)
            row.join.clear(); // the first row has no join
        else if (row.join != both && row.join != either) {
            m_context.prompts.stop("Filtr obsahuje neznámé spojení „" + row.join.simplified().left(40) + "“.",
                                   "Varování");
            return std::nullopt;
        }
    }
    return rows;
}

void FilterBuilder::upravit_filtr(Id id)
{
    const std::vector<std::pair<Id, QString>> listed = favourites();
    const auto chosen = std::ranges::find(listed, id, &std::pair<Id, QString>::first);
    if (chosen == listed.end())
        return;
    const QString name = chosen->second;
    if (id == m_builtIn)
        return m_context.prompts.inform("Filtr\n" + name + "\nnelze upravit.", "Informace");
    // The question comes before the stored rows are read, so if the same filter is opened again,
    // the changes just saved are loaded.
    if (m_edited && saveChanges("Filtr\n" + m_name + "\nbyl upraven uložit změny ?", false))
        ulozit_filtr();
    std::optional<std::vector<FilterRow>> rows = storedRows(id);
    // Until this point the builder's rows are untouched, so a favourite that cannot be read leaves
    // the current work in place.
    if (!rows)
        return;
    m_open = id;
    m_rows = std::move(*rows);
    if (m_rows.empty())
        vlozit_za(false);
    m_name = name;
    m_mayStore = true;
    // Loads the first row's values into the boxes. The flag is cleared last, because `vlozit_za`
    // above may have set it.
    choose(0);
    m_edited = false;
}

bool FilterBuilder::smazat_filtr(Id id)
{
    const std::vector<std::pair<Id, QString>> listed = favourites();
    const auto chosen = std::ranges::find(listed, id, &std::pair<Id, QString>::first);
    if (chosen == listed.end())
        return false;
    if (id == m_builtIn) {
        m_context.prompts.inform("Filtr\n" + chosen->second + "\nnelze smazat.", "Informace");
        return false;
    }
    if (!m_context.prompts.confirm("Smazat filtr\n" + chosen->second + " ?", Answer::Yes, "Dotaz"))
        return false;
    if (m_items)
        m_items->removeItem(id);
    m_context.db.remove(filtrTable(), Database::whereKey(filtrTable(), id));
    // The rows of a deleted open filter stay in the builder as unsaved work. With `m_open` at 0
    // the next save asks for a name and makes a new favourite.
    if (id == m_open) {
        m_open = 0;
        m_edited = true;
    }
    return true;
}

// Runs a favourite straight from the table without loading it into the builder. Nothing is
// returned when the user declines or the rows cannot be used.
std::optional<FilterResult> FilterBuilder::spustit_filtr(Id id)
{
    const std::vector<std::pair<Id, QString>> listed = favourites();
    const auto chosen = std::ranges::find(listed, id, &std::pair<Id, QString>::first);
    if (chosen == listed.end())
        return std::nullopt;
    if (id == m_builtIn) {
        if (!m_context.prompts.confirm("Spustit bez filtru ?", Answer::Yes, "Dotaz"))
            return std::nullopt;
        if (m_items)
            m_items->selectItem(id);
        // Running without a filter still goes through `finished`, so the default condition holds
        // here too.
        return finished({Criterion::always(), ".T.", chosen->second});
    }
    if (!m_context.prompts.confirm("Spustit filtr\n" + chosen->second + " ?", Answer::Yes, "Dotaz"))
        return std::nullopt;
    // Saving comes first, so that changes to this same favourite take part in the run; if they are
    // not saved, the version in the table runs.
    if (m_edited && saveChanges("Filtr\n" + m_name + "\nbyl upraven. Uložit změny ?", false))
        ulozit_filtr();
    // The stored rows are built again; the stored condition text is never run.
    const std::optional<std::vector<FilterRow>> rows = storedRows(id);
    if (!rows)
        return std::nullopt;
    FilterResult result = built(*rows);
    result.name = chosen->second;
    if (m_items)
        m_items->selectItem(id);
    return finished(result);
}

// Runs the rows as they stand in the builder. Cancel or a failed `store` gives no result, while
// answering No, or not completing the save of a new filter, still runs the rows as an unsaved
// filter.
std::optional<FilterResult> FilterBuilder::spustit()
{
    FilterResult result;
    // The name is made from the conditions, and the list gets a separate entry for it. `m_edited`
    // is not cleared, so the next run asks about saving again.
    const auto unsaved = [&] {
        result = built(m_rows);
        result.name = defaultName();
        if (m_items) {
            m_items->addItem(result.name, unsavedFilterItem);
            m_items->selectItem(unsavedFilterItem);
        }
    };
    if (m_edited) {
        bool cancelled = false;
        const bool save =
            saveChanges("Spuštení filtru\n" + m_name + "\nfiltr byl upraven.  Uložit změny ?", true, &cancelled);
        if (cancelled)
            return std::nullopt;
        if (!save) {
            unsaved();
        } else if (m_open == 0) {
            if (ulozit_jako()) {
                result = built(m_rows);
                result.name = m_name;
            } else {
                unsaved();
            }
        } else {
            if (!store())
                return std::nullopt;
            result = built(m_rows);
            result.name = m_name;
            if (m_items)
                m_items->selectItem(m_open);
        }
    } else {
        if (!m_context.prompts.confirm("Spustit filtr\n" + m_name + "?", Answer::Yes, "Dotaz"))
            return std::nullopt;
        result = built(m_rows);
        result.name = m_name;
        // Rows that belong to no stored favourite have no entry to select.
        if (m_items && m_open != 0)
            m_items->selectItem(m_open);
    }
    return finished(result);
}

// Leaves without using the composed rows. No result means that the user declined.
std::optional<FilterResult> FilterBuilder::close()
{
    if (!m_context.prompts.confirm("Spustit beze změny filtru ?", Answer::Yes, "Dotaz"))
        return std::nullopt;
    // What the table had, or no restriction; the default condition must hold all the same.
    if (m_before)
        return finished(FilterResult{*m_before, m_before->text(), {}});
    return finished(FilterResult{Criterion::always(), ".T.", {}});
}

} // namespace kovanta::tq_proc
