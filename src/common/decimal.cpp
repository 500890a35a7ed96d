#include "common/decimal.h"

#include "common/error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zovrek {

namespace {

constexpr int significantDigits = 15;

// Nearly every stored figure has at most four decimals and converts without going through text.
constexpr std::int64_t quickSteps = 10'000;
constexpr std::int64_t quickLimit = 100'000'000'000;

} // namespace

void Decimal::overflow()
{
    throw Error("Overflow: the number is too large.");
}

Decimal::Units Decimal::powerOfTen(int exponent)
{
    Units power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Decimal Decimal::read(QStringView text)
{
    Units units = 0;
    Units place = 0; // of the next decimal; 0 before the point
    bool started = false, negative = false, afterPoint = false;
    for (const QChar c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c >= '0' && c <= '9') {
            const int digit = c.unicode() - '0';
            units = afterPoint ? units + place * digit : ofUnits(units * 10 + unitsPerOne * digit).units_;
            place /= 10;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            place = unitsPerOne / 10;
        } else if ((c == '-' || c == '+') && !started) {
            negative = c == '-';
        } else {
            break;
        }
        started = true;
    }
    return ofUnits(negative ? -units : units);
}

Decimal Decimal::fromDouble(double value)
{
    if (!(std::abs(value) < 1e19))
        overflow();
    if (std::abs(value) < quickLimit) {
        const std::int64_t steps = std::llround(value * quickSteps);
        if (static_cast<double>(steps) / quickSteps == value)
            return ofUnits(steps * (unitsPerOne / quickSteps));
    }
    const QString scientific = QString::number(value, 'e', significantDigits - 1);
    const Units mantissa = read(scientific).units_;
    const int exponent = scientific.section('e', 1).toInt();
    if (exponent >= 0)
        return ofUnits(mantissa * powerOfTen(exponent));
    return ofUnits(mantissa / powerOfTen(std::min(-exponent, scale + 1)));
}

double Decimal::toDouble() const
{
    constexpr Units step = unitsPerOne / quickSteps;
    if (const Units steps = units_ / step; steps * step == units_ && abs() < quickLimit)
        return static_cast<double>(static_cast<std::int64_t>(steps)) / quickSteps;
    return text().toDouble();
}

Decimal Decimal::significant() const
{
    int excess = 0;
    for (Units bound = powerOfTen(significantDigits); abs().units_ >= bound; bound *= 10)
        ++excess;
    return rounded(scale - excess, Rounding::HalfAwayFromZero);
}

QString Decimal::digits(int decimals) const
{
    const Units size = abs().units_;
    QString text = QString::number(static_cast<qulonglong>(size / unitsPerOne));
    if (decimals > 0) {
        const auto fraction = static_cast<qulonglong>(size % unitsPerOne);
        text += '.' + QString::number(fraction).rightJustified(scale, '0').left(decimals);
    }
    return units_ < 0 ? '-' + text : text;
}

QString Decimal::text() const
{
    QString text = significant().digits(scale);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QString Decimal::fixed(int decimals) const
{
    return rounded(decimals, Rounding::HalfAwayFromZero).digits(decimals);
}

std::int64_t Decimal::toInteger() const
{
    if (abs() > std::numeric_limits<std::int64_t>::max())
        overflow();
    return static_cast<std::int64_t>(units_ / unitsPerOne);
}

Decimal Decimal::rounded(int decimals, Rounding rounding) const
{
    const Units step = powerOfTen(scale - decimals);
    const Units rest = (units_ % step + step) % step;
    const Units below = units_ - rest;
    bool up = rest * 2 > step;
    if (rounding == Rounding::Floor)
        up = false;
    else if (rest * 2 == step)
        up = rounding == Rounding::HalfUp ||
             (rounding == Rounding::HalfEven ? below / step % 2 != 0 : units_ > 0);
    return ofUnits(up ? below + step : below);
}

Decimal operator*(Decimal a, Decimal b)
{
    using Units = Decimal::Units;
    constexpr Units one = Decimal::unitsPerOne;
    const Units x = a.abs().units_, y = b.abs().units_;
    // Split into whole and fraction so that no partial product leaves 128 bits.
    const Units xWhole = x / one, xFraction = x % one, yWhole = y / one, yFraction = y % one;
    if (xWhole * yWhole >= Decimal::limit / one)
        Decimal::overflow();
    const Units product = xWhole * yWhole * one + xWhole * yFraction + xFraction * yWhole +
                          (xFraction * yFraction + one / 2) / one;
    return Decimal::ofUnits((a.units_ < 0) != (b.units_ < 0) ? -product : product);
}

Decimal operator/(Decimal a, Decimal b)
{
    using Units = Decimal::Units;
    if (b.isZero())
        throw Error("Division by zero.");
    const Units divisor = b.abs().units_;
    Units quotient = a.abs().units_ / divisor, rest = a.abs().units_ % divisor;
    if (quotient >= Decimal::limit / Decimal::unitsPerOne)
        Decimal::overflow();
    for (int place = 0; place < Decimal::scale; ++place) {
        quotient = quotient * 10 + rest * 10 / divisor;
        rest = rest * 10 % divisor;
    }
    if (rest * 2 >= divisor)
        ++quotient;
    return Decimal::ofUnits((a.units_ < 0) != (b.units_ < 0) ? -quotient : quotient);
}

QString grouped(Decimal number, int leastDecimals, int mostDecimals)
{
    QString text = number.fixed(mostDecimals);
    const qsizetype point = mostDecimals > 0 ? text.indexOf('.') : text.size();
    while (text.size() > point + 1 + leastDecimals && text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    for (qsizetype at = point - 3; at > firstDigit; at -= 2)
        text.insert(at, ',');
    return text;
}

} // namespace zovrek
