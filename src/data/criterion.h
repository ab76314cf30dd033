#pragma once

#include "data/database.h"

namespace kovanta {

/// One side of a comparison in a `Criterion`: a field of the table, a value, or a field read in one of two ways.
class Operand
{
public:
    enum class Kind { Field, Value, TrimmedUpper, NumberOfText };

    static Operand field(const QString& name) { return {Kind::Field, name.trimmed().toLower(), {}}; }
    static Operand value(Value value) { return {Kind::Value, {}, std::move(value)}; }
    /// The text of the field without blanks at its ends, in upper case, Czech letters included.
    static Operand trimmedUpper(const QString& name) { return {Kind::TrimmedUpper, name.trimmed().toLower(), {}}; }
    /// The number with which the text of the field begins (after blanks), with a point or a comma; else 0.
    static Operand numberOfText(const QString& name) { return {Kind::NumberOfText, name.trimmed().toLower(), {}}; }

    Kind kind() const { return m_kind; }
    const QString& fieldName() const { return m_field; }
    const Value& constant() const { return m_value; }

private:
    Operand(Kind kind, QString field, Value value) : m_kind(kind), m_field(std::move(field)), m_value(std::move(value))
    {
    }

    Kind m_kind;
    QString m_field;
    Value m_value;
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// A condition over the fields of one table, as a tree, with the program's own meaning on both engines and in memory:
/// - the empty date is smaller than every other date and equals itself;
/// - texts are equal only when they are the same but for blanks at their ends on the right, and they order in Czech
///   (H < CH < I, č just after c, a lower-case letter before its capital);
/// - `contains` looks for the needle as it stands, letter case included, so that "%" and "_" are plain characters, and
///   an empty needle is found nowhere;
/// - a number is compared exactly as given, however many decimals its field has.
/// Its SQL binds every value and names only fields of the table's description; what SQL cannot say alike on both
/// engines (Czech order and letter case, numbers read from text, substrings) is evaluated in C++ over the rows of the
/// SQL part.
class Criterion
{
public:
    enum class Kind { Always, All, Any, Compare, Between, Contains, IsTrue, IsFalse };

    /// Lets every row through.
    Criterion();
    static Criterion always() { return {}; }
    /// Every one of them holds; no conditions let every row through.
    static Criterion all(std::vector<Criterion> conditions);
    /// One of them holds; no conditions let no row through.
    static Criterion any(std::vector<Criterion> conditions);
    static Criterion compare(Operand left, Comparison comparison, Operand right);
    /// From `low` to `high`, both included.
    static Criterion between(Operand operand, Operand low, Operand high);
    static Criterion contains(Operand haystack, Operand needle);
    /// A logical field.
    static Criterion isTrue(const QString& field);
    static Criterion isFalse(const QString& field);

    Kind kind() const { return m_kind; }

    /// The SQL part, and whether it says all: when it does not, its rows are a superset, and `matches` must sift them.
    struct Compiled
    {
        Condition condition;
        bool exact = true;
    };

    /// Throws for a field that the table lacks and for operands that cannot be compared.
    Compiled compile(const Table& table) const;
    /// A part whose SQL would bind more values than this is left to `matches`: SQLite prepares a statement in a time
    /// that grows with the square of its values (about 30 s for 40,000), and a server takes at most 65,535.
    static constexpr size_t mostValuesInSql = 2000;
    /// The condition's own evaluation, over a row that holds the fields it names.
    bool matches(const Row& row) const;
    /// For a cursor over rows in memory.
    RowFilter filter() const;
    /// A readable text of the condition, for showing and storing. It is never read back.
    QString text() const;

private:
    struct Node;

    explicit Criterion(std::shared_ptr<const Node> node);
    Compiled compileNode(const Table& table) const;

    std::shared_ptr<const Node> m_node;
    Kind m_kind = Kind::Always;
};

/// The rows of the query that meet the condition, which is over the query's first table. Where SQL cannot say all, the
/// rows are sifted in C++, so the query's columns must then hold the fields that the condition names.
Rows fetchMatching(Database& database, Query query, const Criterion& criterion);

} // namespace kovanta
