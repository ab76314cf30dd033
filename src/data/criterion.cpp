/*
 * Turns a tree of conditions into SQL for a table, evaluates the same tree over rows in memory,
 * and writes it as readable text. Compiling checks the operands, then makes a comparison into a
 * condition with bound values or marks it inexact. `fetchMatching` joins the two ways: it reads
 * with the SQL part and sifts with `matches` only when that part is inexact. Both must therefore
 * agree on what a comparison means, so a change in `ordered` or `holds` needs its counterpart in
 * `comparisonSql`. Nodes are constant and shared between copies of a criterion.
 */
#include "data/criterion.h"

#include "platform/error.h"
#include "platform/sql/connection.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"

namespace kovanta {
namespace {

enum class Category { Text, Number, Date, Logical };

Error cannotCompare(const QString& what)
{
    return {ErrorCode::Internal, "Podmínka nemůže porovnat " + what + "."};
}

Category categoryOf(FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return Category::Text;
    case FieldType::Number:
    case FieldType::Integer:
        return Category::Number;
    case FieldType::Date:
        return Category::Date;
    case FieldType::Logical:
        return Category::Logical;
    }
    return Category::Text;
}

// Gives nothing for a value that is neither text, number, date nor flag; `typed` turns that into
// an error, so a missing value is refused when the condition is compiled.
std::optional<Category> categoryOf(const Value& value)
{
    if (value.isText())
        return Category::Text;
    if (value.isNumber())
        return Category::Number;
    if (value.isDate())
        return Category::Date;
    if (value.isFlag())
        return Category::Logical;
    return std::nullopt;
}

// Takes the longest beginning that looks like a number: a sign, ASCII digits and at most one point
// or comma. From " 12,5 kg" it parses "12,5", from "1.2.3" it parses "1.2", and from "abc" nothing
// is left, which gives the default `Decimal`.
Decimal numberOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    bool point = false;
    while (end < trimmed.size()) {
        const QChar letter = trimmed[end];
        // `isDigit` also accepts the digits of other scripts, hence the second test.
        if (letter.isDigit() && letter.unicode() < 128)
            ++end;
        else if ((letter == u'.' || letter == u',') && !point)
            point = true, ++end;
        else
            break;
    }
    return Decimal::parse(QStringView(trimmed).left(end)).value_or(Decimal());
}

/// Negative, zero or positive, in the order of the program: the empty date first, texts in Czech.
int ordered(const Value& left, const Value& right)
{
    if (left.isNumber() && right.isNumber()) {
        const auto order = left.decimal() <=> right.decimal();
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    if (left.isDate() && right.isDate()) {
        const QDate a = left.date(), b = right.date();
        // Two empty dates give 0, an empty one on the left gives -1 and an empty one on the right
        // gives 1. The null tests and SQL texts in `comparisonSql` express the same order.
        if (a.isNull() || b.isNull())
            return int(b.isNull()) - int(a.isNull()) == 0 ? 0 : a.isNull() ? -1 : 1;
        return a < b ? -1 : a > b ? 1 : 0;
    }
    if (left.isFlag() && right.isFlag())
        return int(left.flag()) - int(right.flag());
    if (left.isText() && right.isText()) {
        const QString a = trimmedRight(left.text()), b = trimmedRight(right.text());
        if (a == b)
            return 0;
        const int czech = czechCompare(a, b);
        // Where the Czech order finds no difference between two differing texts, their plain
        // comparison decides. Without it `Equal` would hold for texts that are not the same.
        return czech != 0 ? czech : a.compare(b);
    }
    throw cannotCompare("hodnoty různých typů");
}

bool holds(int order, Comparison comparison)
{
    switch (comparison) {
    case Comparison::Equal:
        return order == 0;
    case Comparison::NotEqual:
        return order != 0;
    case Comparison::Less:
        return order < 0;
    case Comparison::LessOrEqual:
        return order <= 0;
    case Comparison::Greater:
        return order > 0;
    case Comparison::GreaterOrEqual:
        return order >= 0;
    }
    return false;
}

// The comparison to use once the sides are swapped: 5 < x becomes x > 5. Equality and inequality
// read the same both ways.
Comparison mirrored(Comparison comparison)
{
    switch (comparison) {
    case Comparison::Less:
        return Comparison::Greater;
    case Comparison::LessOrEqual:
        return Comparison::GreaterOrEqual;
    case Comparison::Greater:
        return Comparison::Less;
    case Comparison::GreaterOrEqual:
        return Comparison::LessOrEqual;
    default:
        return comparison;
    }
}

// The array is indexed by the enumerator's value, so its sequence must follow the declaration of
// `Comparison`.
QString sqlOperator(Comparison comparison)
{
    static const char* const operators[] = {"=", "<>", "<", "<=", ">", ">="};
    return operators[static_cast<int>(comparison)];
}

QString quoted(const QString& text)
{
    return u'"' + QString(text).replace(u'"', "\"\"") + u'"';
}

// Used for messages and for `text`, not for SQL, where values are bound.
QString valueText(const Value& value)
{
    if (value.isText())
        return quoted(value.text());
    if (value.isNumber())
        return value.decimal().toString();
    if (value.isDate())
        return value.date().isNull() ? "{}" : "{" + dateText(value.date()) + "}";
    if (value.isFlag())
        return value.flag() ? ".T." : ".F.";
    return ".NULL.";
}

QString operandText(const Operand& operand)
{
    switch (operand.kind()) {
    case Operand::Kind::Field:
        return operand.fieldName();
    case Operand::Kind::Value:
        return valueText(operand.constant());
    case Operand::Kind::TrimmedUpper:
        return "UPPER(ALLTRIM(" + operand.fieldName() + "))";
    case Operand::Kind::NumberOfText:
        return "VAL(" + operand.fieldName() + ")";
    }
    return {};
}

Value evaluated(const Operand& operand, const Row& row)
{
    switch (operand.kind()) {
    case Operand::Kind::Field:
        return row.value(operand.fieldName());
    case Operand::Kind::Value:
        return operand.constant();
    case Operand::Kind::TrimmedUpper:
        return row.text(operand.fieldName()).trimmed().toUpper();
    case Operand::Kind::NumberOfText:
        return numberOfText(row.text(operand.fieldName()));
    }
    return {};
}

} // namespace

struct Criterion::Node
{
    // The kind decides which members count. `All` and `Any` use `children`, the other kinds except
    // `Always` use `operands`, and `comparison` matters to `Compare` alone. The operands stand in
    // a fixed sequence: left and right; operand, low and high; haystack and needle.
    Kind kind;
    std::vector<Criterion> children;
    std::vector<Operand> operands;
    Comparison comparison = Comparison::Equal;
};

namespace {

/// What an operand is, over a table: its category, its column when it is a plain field, and whether SQL can read it.
struct Typed
{
    Category category;
    QString column;     ///< empty for a value
    bool plain;         ///< a field as it is stored, or a value
    bool whole = false; ///< a field of whole numbers
};

// Checks an operand against the table before any SQL is made. Reading a field as trimmed text or
// as the number in a text demands a text field, and the latter makes the category a number, so
// that it can be compared with numbers.
Typed typed(const Operand& operand, const Table& table)
{
    if (operand.kind() == Operand::Kind::Value) {
        const auto category = categoryOf(operand.constant());
        if (!category)
            throw cannotCompare("chybějící hodnotu");
        return {*category, {}, true};
    }
    const Field& field = table.field(operand.fieldName());
    const Category category = categoryOf(field.type);
    if (operand.kind() != Operand::Kind::Field && category != Category::Text)
        throw cannotCompare("položku " + field.name + ", která není textová, jako text");
    // The table's name goes before the column's, so the column stays unambiguous when a query
    // joins other tables.
    const QString column = sqlName(table.name) + u'.' + sqlName(field.name);
    if (operand.kind() == Operand::Kind::TrimmedUpper)
        return {Category::Text, column, false};
    if (operand.kind() == Operand::Kind::NumberOfText)
        return {Category::Number, column, false};
    return {category, column, true, categoryOf(field.type) == Category::Number && field.decimals == 0};
}

// Drops the blanks at the right end, as `ordered` does before it compares texts.
Value bound(const Value& value)
{
    return value.isText() ? Value(trimmedRight(value.text())) : value;
}

/// A plain comparison of a column with a bound value or with another column, empty dates included.
std::optional<Condition> comparisonSql(ConditionKey key, const Typed& left, Comparison comparison, const Typed& right,
                                       const Value& value)
{
    if (left.category == Category::Text && comparison != Comparison::Equal && comparison != Comparison::NotEqual)
        return std::nullopt; // the Czech order is C++'s
    const QString op = sqlOperator(comparison);
    if (!right.column.isEmpty()) {
        const QString a = left.column, b = right.column;
        if (left.category != Category::Date)
            return Condition{key, a + u' ' + op + u' ' + b, {}};
        // An empty date is stored as null, and SQL comparisons with null give null instead of an
        // answer, so the null cases are written out. For `Less`, an empty left and a set right
        // side hold through the first part; with both empty the first part is false and the second
        // null, and the row is left out. The conditions are joined by "and" and "or" only, where
        // null lets no more rows through than false would.
        switch (comparison) {
        case Comparison::Equal:
            return Condition{key, "(" + a + " = " + b + " or (" + a + " is null and " + b + " is null))", {}};
        case Comparison::NotEqual:
            return Condition{key, "((" + a + " is null) <> (" + b + " is null) or " + a + " <> " + b + ")", {}};
        case Comparison::Less:
            return Condition{key, "((" + a + " is null and " + b + " is not null) or " + a + " < " + b + ")", {}};
        case Comparison::LessOrEqual:
            return Condition{key, "(" + a + " is null or " + a + " <= " + b + ")", {}};
        case Comparison::Greater:
            return Condition{key, "((" + b + " is null and " + a + " is not null) or " + a + " > " + b + ")", {}};
        case Comparison::GreaterOrEqual:
            return Condition{key, "(" + b + " is null or " + a + " >= " + b + ")", {}};
        }
    }
    const QString a = left.column;
    // A server takes a value bound against a column of whole numbers for one of them, and refuses 5.5; the value is
    // then read as an exact number, so that it is compared as given.
    if (left.whole && value.isNumber() && value.decimal().scale() > 0)
        return Condition{key, a + u' ' + op + " cast(? as numeric)", {value}};
    if (left.category != Category::Date)
        return Condition{key, a + u' ' + op + " ?", {bound(value)}};
    // Against the empty date, the smallest of them, the operators shrink to null tests. Nothing is
    // less than it, so that case is plainly false; everything is at least equal to it, so that
    // case is a condition without restriction.
    if (value.date().isNull()) {
        switch (comparison) {
        case Comparison::Equal:
        case Comparison::LessOrEqual:
            return Condition{key, a + " is null", {}};
        case Comparison::NotEqual:
        case Comparison::Greater:
            return Condition{key, a + " is not null", {}};
        case Comparison::Less:
            return Condition{key, "false", {}};
        case Comparison::GreaterOrEqual:
            return Condition();
        }
    }
    // Empty dates are smaller than the given one and differ from it, so these three cases must add
    // the null rows by hand. For the remaining operators the null result already leaves them out,
    // which is what the order wants.
    switch (comparison) {
    case Comparison::Less:
    case Comparison::LessOrEqual:
    case Comparison::NotEqual:
        return Condition{key, "(" + a + " is null or " + a + u' ' + op + " ?)", {value}};
    default:
        return Condition{key, a + u' ' + op + " ?", {value}};
    }
}

} // namespace

Criterion::Criterion() : m_node(std::make_shared<Node>(Node{Kind::Always})) {}

// `m_kind` is read from `m_node`, as the parameter has been moved from by then. This relies on
// `m_node` being declared before `m_kind` in the class.
Criterion::Criterion(std::shared_ptr<const Node> node) : m_node(std::move(node)), m_kind(m_node->kind) {}

Criterion Criterion::all(std::vector<Criterion> conditions)
{
    return Criterion(std::make_shared<Node>(Node{Kind::All, std::move(conditions)}));
}

Criterion Criterion::any(std::vector<Criterion> conditions)
{
    return Criterion(std::make_shared<Node>(Node{Kind::Any, std::move(conditions)}));
}

Criterion Criterion::compare(Operand left, Comparison comparison, Operand right)
{
    return Criterion(std::make_shared<Node>(Node{Kind::Compare, {}, {std::move(left), std::move(right)}, comparison}));
}

Criterion Criterion::between(Operand operand, Operand low, Operand high)
{
    return Criterion(
        std::make_shared<Node>(Node{Kind::Between, {}, {std::move(operand), std::move(low), std::move(high)}}));
}

Criterion Criterion::contains(Operand haystack, Operand needle)
{
    return Criterion(std::make_shared<Node>(Node{Kind::Contains, {}, {std::move(haystack), std::move(needle)}}));
}

Criterion Criterion::isTrue(const QString& field)
{
    return Criterion(std::make_shared<Node>(Node{Kind::IsTrue, {}, {Operand::field(field)}}));
}

Criterion Criterion::isFalse(const QString& field)
{
    return Criterion(std::make_shared<Node>(Node{Kind::IsFalse, {}, {Operand::field(field)}}));
}

// Since `compileNode` calls this for the children too, the limit applies at each level. An `Any`
// with 3000 values inside an `All` is left out by itself, and the other parts of the `All` still
// narrow the rows in SQL. Two parts with 1500 values each pass singly, but their `All` has 3000
// and is left out whole.
Criterion::Compiled Criterion::compile(const Table& table) const
{
    Compiled compiled = compileNode(table);
    if (compiled.condition.values().size() > mostValuesInSql)
        return {{}, false};
    return compiled;
}

Criterion::Compiled Criterion::compileNode(const Table& table) const
{
    const Node& node = *m_node;
    switch (node.kind) {
    case Kind::Always:
        return {};
    // Leaving a part out of an "and" only lets more rows through, so the remaining parts are still
    // usable as a superset.
    case Kind::All: {
        std::vector<Condition> parts;
        bool exact = true;
        for (const Criterion& child : node.children) {
            Compiled part = child.compile(table);
            exact = exact && part.exact;
            parts.push_back(std::move(part.condition));
        }
        return {allOf(parts), exact};
    }
    case Kind::Any: {
        std::vector<Condition> parts;
        bool exact = true;
        // The loop goes on after an inexact part, so that an error in a later one is still thrown.
        for (const Criterion& child : node.children) {
            Compiled part = child.compile(table);
            exact = exact && part.exact;
            parts.push_back(std::move(part.condition));
        }
        // A part that SQL cannot say makes the whole a superset of every row.
        return exact ? Compiled{anyOf(parts), true} : Compiled{{}, false};
    }
    case Kind::Compare: {
        const Typed left = typed(node.operands[0], table), right = typed(node.operands[1], table);
        // This check comes before the return for operands that SQL cannot read, so mismatched
        // operands are refused in either case.
        if (left.category != right.category)
            throw cannotCompare(operandText(node.operands[0]) + " s " + operandText(node.operands[1]));
        if (!left.plain || !right.plain)
            return {{}, false};
        // Two constants need no column: the answer is worked out here with the functions that
        // `matches` uses.
        if (left.column.isEmpty() && right.column.isEmpty()) {
            const bool always =
                holds(ordered(node.operands[0].constant(), node.operands[1].constant()), node.comparison);
            return {always ? Condition() : Condition{ConditionKey(), "false", {}}, true};
        }
        // `comparisonSql` wants the column on the left, so when the left side is a value the sides
        // are swapped and the comparison mirrored.
        const auto sql =
            left.column.isEmpty()
                ? comparisonSql(ConditionKey(), right, mirrored(node.comparison), left, node.operands[0].constant())
                : comparisonSql(ConditionKey(), left, node.comparison, right, node.operands[1].constant());
        return sql ? Compiled{*sql, true} : Compiled{{}, false};
    }
    case Kind::Between:
        // Built from two comparisons, so the rules for empty dates and for the Czech order apply
        // to both limits; a range of texts is thus inexact.
        return all({compare(node.operands[0], Comparison::GreaterOrEqual, node.operands[1]),
                    compare(node.operands[0], Comparison::LessOrEqual, node.operands[2])})
            .compile(table);
    case Kind::Contains:
        // The search itself is left to `matches`, yet wrong types are reported here, before rows
        // are read.
        for (const Operand& operand : node.operands)
            if (typed(operand, table).category != Category::Text)
                throw cannotCompare(operandText(operand) + " jako text");
        return {{}, false};
    case Kind::IsTrue:
    case Kind::IsFalse: {
        const Typed field = typed(node.operands[0], table);
        if (field.category != Category::Logical)
            throw cannotCompare(operandText(node.operands[0]) + " jako logickou hodnotu");
        return {{ConditionKey(), node.kind == Kind::IsTrue ? field.column : "not " + field.column, {}}, true};
    }
    }
    return {};
}

// Evaluates the whole tree, including the parts that SQL has already applied. The row must hold
// the fields that are named.
bool Criterion::matches(const Row& row) const
{
    const Node& node = *m_node;
    switch (node.kind) {
    case Kind::Always:
        return true;
    case Kind::All:
        return std::ranges::all_of(node.children, [&](const Criterion& child) { return child.matches(row); });
    case Kind::Any:
        return std::ranges::any_of(node.children, [&](const Criterion& child) { return child.matches(row); });
    case Kind::Compare:
        return holds(ordered(evaluated(node.operands[0], row), evaluated(node.operands[1], row)), node.comparison);
    case Kind::Between: {
        const Value value = evaluated(node.operands[0], row);
        return ordered(value, evaluated(node.operands[1], row)) >= 0
               && ordered(value, evaluated(node.operands[2], row)) <= 0;
    }
    case Kind::Contains: {
        const QString needle = evaluated(node.operands[1], row).text();
        return !needle.isEmpty() && evaluated(node.operands[0], row).text().contains(needle);
    }
    case Kind::IsTrue:
        return row.flag(node.operands[0].fieldName());
    case Kind::IsFalse:
        return !row.flag(node.operands[0].fieldName());
    }
    return false;
}

// Holds its own copy of the criterion, which costs little as the nodes are shared, so the filter
// may outlive the original.
RowFilter Criterion::filter() const
{
    return [criterion = *this](const Row& row) { return criterion.matches(row); };
}

QString Criterion::text() const
{
    const Node& node = *m_node;
    const auto joined = [&](const char* word) {
        QStringList parts;
        // Nested groups get brackets to keep their meaning: an `Any` of a and b within an `All`
        // with c reads "(a OR b) AND c".
        for (const Criterion& child : node.children)
            parts << (child.kind() == Kind::All || child.kind() == Kind::Any ? "(" + child.text() + ")" : child.text());
        return parts.join(word);
    };
    switch (node.kind) {
    case Kind::Always:
        return ".T.";
    case Kind::All:
        return node.children.empty() ? ".T." : joined(" AND ");
    case Kind::Any:
        return node.children.empty() ? ".F." : joined(" OR ");
    case Kind::Compare:
        return operandText(node.operands[0]) + u' ' + sqlOperator(node.comparison) + u' '
               + operandText(node.operands[1]);
    case Kind::Between:
        return "BETWEEN(" + operandText(node.operands[0]) + ", " + operandText(node.operands[1]) + ", "
               + operandText(node.operands[2]) + ")";
    case Kind::Contains:
        return operandText(node.operands[1]) + " $ " + operandText(node.operands[0]);
    case Kind::IsTrue:
        return node.operands[0].fieldName();
    case Kind::IsFalse:
        return "NOT " + node.operands[0].fieldName();
    }
    return {};
}

// `query` is a copy, so narrowing it leaves the caller's query alone. Compiling comes first, and
// its errors are thrown before the database is read.
Rows fetchMatching(Database& database, Query query, const Criterion& criterion)
{
    const Criterion::Compiled compiled = criterion.compile(query.table());
    Rows rows = database.fetch(query.filter(compiled.condition));
    return compiled.exact ? rows : rows.filtered(criterion.filter());
}

} // namespace kovanta
