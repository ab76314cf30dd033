/*
 * Computes with decimal numbers kept as a 128-bit count of units and a number of decimal places.
 * Sums and comparisons first bring both sides to the larger scale, products add the scales, and
 * rounding and division share one quotient that rounds half away from zero. Scaling goes through a
 * checked product, so a number that grows too large throws instead of wrapping around.
 */
#include "platform/values/decimal.h"

#include "platform/error.h"

#include <cmath>
#include <limits>

namespace kovanta {
namespace {

using Wide = __int128;
// Thirty digits stay well below the 128-bit limit of about 1.7 × 10^38, so parse needs no overflow
// check as it adds them. Leading zeros count too.
constexpr int mostDigitsRead = 30;

[[noreturn]] void overflow()
{
    throw Error(ErrorCode::Overflow, "Číslo je příliš velké.");
}

Wide product(Wide left, Wide right)
{
    Wide result;
    if (__builtin_mul_overflow(left, right, &result))
        overflow();
    return result;
}

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power = product(power, 10);
    return power;
}

Wide magnitude(Wide number)
{
    return number < 0 ? -number : number;
}

Wide quotientHalfAway(Wide dividend, Wide divisor)
{
    const Wide quotient = dividend / divisor;
    const Wide remainder = magnitude(dividend % divisor);
    // Comparing with the rest of the divisor avoids doubling the remainder, which could overflow.
    // For -7 / 2 the quotient is -3 and the remainder 1, which is not below 2 - 1, so the result
    // becomes -4.
    if (remainder < magnitude(divisor) - remainder)
        return quotient;
    // The direction comes from the operands because a quotient of 0 has no sign: -1 / 2 must give
    // -1.
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

} // namespace

Decimal Decimal::fromUnits(qint64 units, int scale)
{
    return {units, scale};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    Decimal number;
    int digits = 0;
    bool afterPoint = false;
    for (const QChar character : text) {
        if ((character == u'.' || character == u',') && !afterPoint) {
            afterPoint = true;
        } else if (character >= u'0' && character <= u'9' && ++digits <= mostDigitsRead) {
            number.m_units = number.m_units * 10 + (character.unicode() - u'0');
            number.m_scale += afterPoint;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return negative ? -number : number;
}

Decimal Decimal::fromDouble(double number, int decimals)
{
    const double scaled = number * static_cast<double>(powerOfTen(decimals));
    // The negated form also refuses NaN, for which the comparison is false. Below this bound the
    // rounded number fits the 64-bit result of llround.
    if (!(std::abs(scaled) < 9e18))
        overflow();
    return {std::llround(scaled), decimals};
}

Decimal::Wide Decimal::widened(int scale) const
{
    // The scale must not be below the own one: powerOfTen gives 1 for a negative exponent, so the
    // units would stay as they are and mean another number.
    return scale == m_scale ? m_units : product(m_units, powerOfTen(scale - m_scale));
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals >= m_scale)
        return {widened(decimals), decimals};
    return {quotientHalfAway(m_units, powerOfTen(m_scale - decimals)), decimals};
}

Decimal Decimal::truncated(int decimals) const
{
    if (decimals >= m_scale)
        return {widened(decimals), decimals};
    return {m_units / powerOfTen(m_scale - decimals), decimals};
}

Decimal Decimal::ceiling(int decimals) const
{
    const Decimal cut = truncated(decimals);
    // Cutting moves a negative number up already, so only a positive one with a remainder needs
    // another unit: to one place, 1.21 gives 1.3 and -1.21 gives -1.2.
    return cut < *this ? Decimal(cut.m_units + 1, decimals) : cut;
}

Decimal Decimal::dividedBy(const Decimal& divisor, int decimals) const
{
    if (divisor.isZero())
        throw Error(ErrorCode::Overflow, "Dělení nulou.");
    // The scales are chosen so that neither side loses digits and the integer quotient comes out
    // in units of the result, rounded just once. For 1 / 3 to two places, 100 is divided by 3,
    // which gives 33 units, or 0.33.
    const int scale = std::max(m_scale, divisor.m_scale + decimals);
    return {quotientHalfAway(widened(scale), divisor.widened(scale - decimals)), decimals};
}

Decimal Decimal::percent(const Decimal& rate) const
{
    return *this * rate * fromUnits(1, 2);
}

qint64 Decimal::units(int scale) const
{
    const Wide units = rounded(scale).m_units;
    if (magnitude(units) > std::numeric_limits<qint64>::max())
        overflow();
    return static_cast<qint64>(units);
}

double Decimal::toDouble() const
{
    return static_cast<double>(m_units) / static_cast<double>(powerOfTen(m_scale));
}

int Decimal::length(int decimals) const
{
    const Wide units = rounded(decimals).m_units;
    int digits = 0;
    for (Wide rest = magnitude(units); rest != 0; rest /= 10)
        ++digits;
    // At least one digit stands before the point: 0.05 has a single digit in its units but counts
    // as 3 digits and a point, 4 in all.
    return std::max(digits, decimals + 1) + (decimals > 0) + (units < 0);
}

QString Decimal::toString() const
{
    QString text;
    Wide rest = magnitude(m_units);
    // Running on while place <= m_scale supplies the zeros that the units lack: 5 units at scale 2
    // become "0.05".
    for (int place = 0; rest != 0 || place <= m_scale; ++place, rest /= 10) {
        if (place == m_scale && place > 0)
            text.prepend(u'.');
        text.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
    }
    return m_units < 0 ? text.prepend(u'-') : text;
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    const int scale = std::max(left.m_scale, right.m_scale);
    Wide sum;
    if (__builtin_add_overflow(left.widened(scale), right.widened(scale), &sum))
        overflow();
    return {sum, scale};
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    return {product(left.m_units, right.m_units), left.m_scale + right.m_scale};
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    // Numbers of different scales can be equal: 1.5 and 1.50 both compare as 150. Widening may
    // throw, so a comparison may too.
    const int scale = std::max(left.m_scale, right.m_scale);
    return left.widened(scale) <=> right.widened(scale);
}

Decimal operator""_d(const char* digits)
{
    return Decimal::parse(QString::fromLatin1(digits).remove(u'\'')).value();
}

} // namespace kovanta
