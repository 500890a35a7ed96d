#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace zovrek {

enum class Rounding {
    HalfUp, // a half goes towards +infinity: floor(x + 0.5)
    HalfEven,
    HalfAwayFromZero,
    Floor,
};

// An exact decimal number for money, weight, rates and receipt numbers: 18 decimals, below 10^19.
// A result outside that range, or a division by zero, throws Error. Only products and quotients with more
// than 18 decimals are rounded, so multiply before you divide.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::signed_integral T>
    constexpr Decimal(T whole) : units_(Units{whole} * unitsPerOne)
    {
    }

    // The number that a text begins with, blanks skipped; 0 when it begins with none ("12.5 kg", "1.2.3").
    static Decimal read(QStringView text);
    // The database keeps a number as the nearest double to its 15 significant digits.
    static Decimal fromDouble(double value);
    double toDouble() const;

    // The shortest plain text of up to 15 significant digits: 58, 12.5, -0.25.
    QString text() const;
    // Exactly that many decimals, halves away from zero: 1500.00.
    QString fixed(int decimals) const;
    // The whole part.
    std::int64_t toInteger() const;

    Decimal rounded(int decimals, Rounding rounding) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }
    bool isWhole() const { return units_ % unitsPerOne == 0; }

    Decimal operator-() const { return ofUnits(-units_); }
    friend Decimal operator+(Decimal a, Decimal b) { return ofUnits(a.units_ + b.units_); }
    friend Decimal operator-(Decimal a, Decimal b) { return ofUnits(a.units_ - b.units_); }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    auto operator<=>(const Decimal&) const = default;

    std::size_t hash() const { return static_cast<std::size_t>(units_ ^ (units_ >> 64)); }

private:
    __extension__ using Units = __int128;
    static constexpr int scale = 18;
    static constexpr Units unitsPerOne = 1'000'000'000'000'000'000;
    static constexpr Units limit = unitsPerOne * unitsPerOne * 10;

    [[noreturn]] static void overflow();
    static Decimal ofUnits(Units units)
    {
        if (units >= limit || units <= -limit)
            overflow();
        Decimal number;
        number.units_ = units;
        return number;
    }
    static Units powerOfTen(int exponent);
    Decimal significant() const;
    QString digits(int decimals) const;

    Units units_ = 0;
};

// 12.5_d
inline Decimal operator""_d(const char* digits)
{
    return Decimal::read(QString::fromLatin1(digits).remove('\''));
}

// With Indian digit grouping, for print: 12,34,567.00. Trailing zeros beyond `leastDecimals` are dropped.
QString grouped(Decimal number, int leastDecimals, int mostDecimals);

} // namespace zovrek
