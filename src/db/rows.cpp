#include "db/rows.h"

#include "common/error.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zovrek {

QString Field::text() const
{
    if (type_ == Type::Integer)
        return QString::number(integer_);
    if (type_ == Type::Real)
        return decimal().text();
    return QString::fromUtf8(view().data(), static_cast<qsizetype>(view().size()));
}

Decimal Field::decimal() const
{
    switch (type_) {
    case Type::Integer:
        return integer_;
    case Type::Real:
        return Decimal::fromDouble(real_);
    case Type::Text:
        return Decimal::read(text());
    default:
        return 0;
    }
}

QDate Field::date() const
{
    const std::string_view iso = view();
    if (iso.size() < 10)
        return {};
    const auto part = [&](int from, int to) {
        int number = 0;
        std::from_chars(iso.data() + from, iso.data() + to, number);
        return number;
    };
    return {part(0, 4), part(5, 7), part(8, 10)};
}

bool Field::operator==(const Field& other) const
{
    if (type_ == Type::Integer && other.type_ == Type::Integer)
        return integer_ == other.integer_;
    if (isNumber() && other.isNumber())
        return decimal() == other.decimal();
    return type_ == other.type_ && view() == other.view();
}

Rows::Rows(std::vector<std::string> columns) : data_(std::make_shared<Data>())
{
    data_->columns = std::move(columns);
    for (int index = 0; const std::string& name : data_->columns)
        data_->columnByName.emplace(name, index++);
}

void Rows::append(Field field)
{
    std::deque<Field>& fields = data_->fields;
    if (field.type() >= Field::Type::Text) {
        // Joined rows repeat their header's texts and pictures: share them with the row above.
        const bool repeats = fields.size() >= width() && fields[fields.size() - width()] == field;
        field = repeats ? fields[fields.size() - width()] : Field{field.type(), data_->keep(field.view())};
    }
    fields.push_back(field);
}

void Rows::sortBy(const std::function<int(Row)>& rank)
{
    std::vector<std::pair<int, int>> order; // rank and present place
    for (int place = 0; const Row row : *this)
        order.emplace_back(rank(row), place++);
    std::ranges::sort(order);
    const auto start = [this](int row) { return data_->fields.begin() + row * std::ssize(data_->columns); };
    // Each round follows one cycle of the permutation, and marks its rows as being in place.
    for (int first = 0; first < std::ssize(order); ++first) {
        int place = first;
        for (int source; (source = std::exchange(order[place].second, place)) != first; place = source)
            std::swap_ranges(start(place), start(place + 1), start(source));
    }
}

int Rows::Data::find(std::string_view name) const
{
    if (const auto exact = columnByName.find(name); exact != columnByName.end())
        return exact->second;
    const auto match = std::ranges::find_if(columns, [&](const std::string& column) {
        return column.size() == name.size() && qstrnicmp(column.data(), name.data(), name.size()) == 0;
    });
    return match == columns.end() ? -1 : static_cast<int>(match - columns.begin());
}

std::string_view Rows::Data::keep(std::string_view bytes)
{
    if (bytes.size() > room) {
        room = std::max(bytes.size(), std::size_t{512} << std::min<std::size_t>(blocks.size(), 9));
        free = blocks.emplace_back(new char[room]).get();
    }
    const char* kept = free;
    free = std::ranges::copy(bytes, free).out;
    room -= bytes.size();
    return {kept, bytes.size()};
}

Field Row::operator[](std::string_view column) const
{
    const int index = data_->find(column);
    if (index < 0)
        throw Error("The rows have no column " + QString::fromUtf8(column.data(), column.size()) + ".");
    return (*this)[index];
}

} // namespace zovrek
