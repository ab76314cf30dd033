/*
 * Turns a comparison with a value finer than the field's decimals into one with a neighbouring
 * number that the field can hold.
 */
#include "dormant/designer/number_bounds.h"

namespace kovanta::tq_forms {
namespace {

/// The stored numbers next to the value: the greatest not above it and the least not below it.
std::pair<Decimal, Decimal> neighbours(const Field& field, const Decimal& value)
{
    const int decimals = field.type == FieldType::Integer ? 0 : field.decimals;
    Decimal below = value.truncated(decimals);
    const Decimal step = Decimal::fromUnits(1, decimals);
    // Truncating goes towards zero, so the cut of a negative value can lie above it: -2.345 at two
    // decimals gives -2.34, and one step down makes it -2.35, with -2.34 as the upper neighbour.
    if (below > value)
        below = below - step;
    return {below, below == value ? below : below + step};
}

Criterion compared(const QString& column, Comparison comparison, const Decimal& value)
{
    return Criterion::compare(Operand::field(column), comparison, Operand::value(Value(value)));
}

} // namespace

Criterion compareNumber(const Field& field, const QString& column, Comparison comparison, const Decimal& value)
{
    const auto [below, above] = neighbours(field, value);
    if (below == above)
        return compared(column, comparison, value);
    // From here the value lies strictly between two stored numbers: with two decimals, less than
    // 1.234 becomes at most 1.23, and greater becomes at least 1.24.
    switch (comparison) {
    case Comparison::Equal:
        return Criterion::any({});
    case Comparison::NotEqual:
        return Criterion::always();
    case Comparison::Less:
    case Comparison::LessOrEqual:
        return compared(column, Comparison::LessOrEqual, below);
    case Comparison::Greater:
    case Comparison::GreaterOrEqual:
        return compared(column, Comparison::GreaterOrEqual, above);
    }
    return Criterion::always();
}

Criterion numberBetween(const Field& field, const QString& column, const Decimal& low, const Decimal& high)
{
    // The range shrinks inwards: 1.234 to 1.256 becomes 1.24 to 1.25.
    return Criterion::between(Operand::field(column), Operand::value(Value(neighbours(field, low).second)),
                              Operand::value(Value(neighbours(field, high).first)));
}

} // namespace kovanta::tq_forms
