#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace kovanta {

/// An exact decimal number of up to 38 digits. Sums and products never round; a result that does not fit throws.
class Decimal
{
public:
    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) requires(!std::same_as<Integer, bool>) : m_units(whole)
    {
    }

    /// `units` / 10^`scale`.
    static Decimal fromUnits(qint64 units, int scale);
    /// Reads an optional sign, digits and one decimal point or comma; blanks around it are ignored.
    static std::optional<Decimal> parse(QStringView text);
    /// For numbers that arrive as binary floating point (a spreadsheet cell); never for computing.
    static Decimal fromDouble(double number, int decimals);

    /// Half away from zero. The result has exactly `decimals` places.
    Decimal rounded(int decimals) const;
    /// Toward plus infinity.
    Decimal ceiling(int decimals = 0) const;
    /// Toward zero.
    Decimal truncated(int decimals = 0) const;
    /// The quotient, rounded half away from zero. Throws on a zero divisor.
    Decimal dividedBy(const Decimal& divisor, int decimals) const;
    /// This × `rate` / 100, exactly.
    Decimal percent(const Decimal& rate) const;
    Decimal abs() const { return m_units < 0 ? -*this : *this; }

    bool isZero() const { return m_units == 0; }
    int scale() const { return m_scale; }
    /// The number × 10^`scale`, rounded half away from zero.
    qint64 units(int scale) const;
    qint64 toInteger() const { return units(0); }
    /// For file formats that store binary floating point; never for computing.
    double toDouble() const;
    /// With a decimal point and all its places, as files and SQL want it: "-1234.50".
    QString toString() const;
    QString toString(int decimals) const { return rounded(decimals).toString(); }
    /// The number of characters of `toString(decimals)`, without writing them.
    int length(int decimals) const;

    Decimal operator-() const { return {-m_units, m_scale}; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) { return (left <=> right) == 0; }

private:
    using Wide = __int128;
    constexpr Decimal(Wide units, int scale) : m_units(units), m_scale(scale) {}
    /// The units at a scale that is not smaller than the own one.
    Wide widened(int scale) const;

    Wide m_units = 0;
    int m_scale = 0;
};

/// A literal that keeps its digits: `1234.50_d`.
Decimal operator""_d(const char* digits);

} // namespace kovanta
