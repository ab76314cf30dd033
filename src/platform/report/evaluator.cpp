/*
 * Works out the texts, values and conditions of a layout from the report data and the rows in
 * scope. The public calls textOf, valueOf and holds resolve their operands through find, and names
 * go on to findName, which asks the scopes from the innermost outwards and then the defined texts,
 * variables, lists and pictures. The texts of define and the phrases already translated stay in
 * the evaluator, so define has to run before a text that uses one of its names. The members page
 * and pages are read at the moment of the call and must be set before a text that shows them.
 */
#include "platform/report/evaluator.h"

#include "platform/text/czech.h"
#include "platform/values/mask.h"

namespace kovanta {
namespace {

/// Without a mask of its own, a number with decimals is an amount and gets its thousands divided.
QString shown(const Value& value, const QString& mask, const Field* field)
{
    // A mask written in the pattern wins over the field's mask and over the mask built below.
    if (!value.isNumber() || !mask.isEmpty())
        return formatValue(value, mask);
    // The field's own mask serves only fields without decimals. Otherwise the scale of the value
    // decides: with a scale of 2 the mask becomes "9,999.99".
    if (field && !field->mask.isEmpty() && field->decimals == 0)
        return formatValue(value, field->mask);
    const int decimals = value.decimal().scale();
    return formatValue(value, decimals > 0 ? "9,999." + QString(decimals, u'9') : QString());
}

/// Line feeds are the only control characters left, and nothing blank ends the text.
QString tidied(QString text)
{
    if (std::ranges::any_of(std::as_const(text), [](QChar character) { return character < u' '; })) {
        // This pair has to go first, or the loop below would turn one line end into two line
        // feeds.
        text.replace("\r\n", "\n");
        for (QChar& character : text)
            if (character < u' ' && character != u'\n')
                character = character == u'\r' ? u'\n' : u' ';
    }
    while (!text.isEmpty() && std::as_const(text).back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

void Evaluator::define(const std::vector<Layout::Definition>& definitions, const Scope& scope)
{
    // The texts are gathered apart, so textOf still sees the former m_defined while they are
    // worked out, and an error on the way leaves that table as it was.
    QHash<QString, Value> defined;
    for (const auto& [name, text, place] : definitions)
        defined[name] = textOf(text, scope, place).text;
    m_defined = defined;
}

Evaluator::Text Evaluator::textOf(const Pattern& pattern, const Scope& scope, const LayoutLine& place)
{
    Text result;
    for (const Pattern::Piece& piece : pattern.pieces) {
        if (!piece.operand) {
            result.text += piece.translated ? translated(piece.text) : piece.text;
            continue;
        }
        const auto [value, field] = find(*piece.operand, scope, place);
        result.text += shown(value, piece.text, field);
        result.showsPageNumber |= piece.operand->kind == ReportOperand::Kind::Page;
        // Only a pattern that is a single placeholder keeps its raw value. With a unit or a label
        // beside it, the number would no longer be the whole text.
        if (pattern.pieces.size() == 1 && (value.isNumber() || value.isDate()))
            result.value = value;
    }
    result.text = tidied(std::move(result.text));
    return result;
}

Value Evaluator::valueOf(const ReportOperand& operand, const Scope& scope, const LayoutLine& place)
{
    return find(operand, scope, place).value;
}

bool Evaluator::holds(const Guard& guard, const Scope& scope, const LayoutLine& place)
{
    const Value value = valueOf(guard.operand, scope, place);
    // Without a relation the guard asks whether there is a value: a plain guard holds for a filled
    // one, a negated guard for an empty one.
    if (guard.relation.isNull())
        return value.isEmpty() == guard.negated;
    const std::optional<Decimal> number = Decimal::parse(guard.constant);
    // Numbers are compared as numbers only when both sides are numbers; otherwise both sides are
    // compared as text in upper case.
    const std::strong_ordering order =
        value.isNumber() && number
            ? value.decimal() <=> *number
            : czechCompare(formatValue(value).trimmed().toUpper(), guard.constant.toUpper()) <=> 0;
    // Negation turns the finished result round, so a negated "<" with 5 on both sides holds.
    return (guard.relation == u'=' ? order == 0 : guard.relation == u'<' ? order < 0 : order > 0) != guard.negated;
}

const Rows& Evaluator::list(const QString& name, const LayoutLine& place) const
{
    const auto list = m_data.lists.find(name);
    if (list == m_data.lists.end())
        place.fail("Sestava nemá seznam „" + name + "“.");
    return *list;
}

int Evaluator::columnOf(const Rows& rows, const QString& name, const LayoutLine& place)
{
    if (!rows.hasColumn(name))
        place.fail("Sestava nemá sloupec „" + name + "“.");
    return rows.column(name);
}

Evaluator::Found Evaluator::find(const ReportOperand& operand, const Scope& scope, const LayoutLine& place)
{
    switch (operand.kind) {
    case ReportOperand::Kind::Name:
        return findName(operand.name, scope, place);
    case ReportOperand::Kind::Caption: {
        // An unknown name fails here too; a name without a field, such as a variable, is its own
        // caption.
        const Field* field = findName(operand.name, scope, place).field;
        return {field ? field->heading() : operand.name};
    }
    case ReportOperand::Kind::Sum: {
        // A sum looks only at the innermost rows and does not go on to the outer scopes as a plain
        // name does.
        const int column = columnOf(*scope.rows, operand.name, place);
        Decimal sum = Decimal().rounded(scope.rows->fields()[column].decimals);
        for (const int row : scope.indexes)
            sum += scope.rows->value(row, column).decimal();
        return {sum, &scope.rows->fields()[column]};
    }
    case ReportOperand::Kind::Count:
        return {static_cast<qint64>(scope.indexes.size())};
    case ReportOperand::Kind::Page:
        return {page};
    case ReportOperand::Kind::Pages:
        break;
    }
    return {pages};
}

Evaluator::Found Evaluator::findName(const QString& name, const Scope& innermost, const LayoutLine& place) const
{
    for (const Scope* scope = &innermost; scope; scope = scope->outer) {
        // The first scope that has the column ends the search, even when it has no rows; the
        // field's empty value is the answer then.
        if (scope->rows->hasColumn(name)) {
            const int column = scope->rows->column(name);
            const Field& field = scope->rows->fields()[column];
            return {scope->indexes.empty() ? field.emptyValue() : scope->rows->value(scope->indexes.front(), column),
                    &field};
        }
    }
    // Defined texts come first, so they hide variables of the same name.
    for (const QHash<QString, Value>* values : {&m_defined, &m_data.variables})
        if (const auto value = values->find(name); value != values->end())
            return {*value};
    if (m_data.lists.contains(name))
        return {list(name, place).size()};
    // A picture that is missing its image gives an empty text, so a guard can test for it by name.
    if (m_data.pictures.contains(name))
        return {m_data.pictures[name].isNull() ? QString() : name};
    place.fail("Sestava nemá údaj „" + name + "“.");
}

QString Evaluator::translated(const QString& phrase)
{
    // Each phrase is translated once and then taken from the table.
    if (!m_phrases.contains(phrase))
        m_phrases[phrase] = m_data.translate ? m_data.translate(phrase) : phrase;
    return m_phrases[phrase];
}

} // namespace kovanta
