#pragma once

#include "common/decimal.h"
#include "db/rows.h"

#include <QDate>

#include <optional>
#include <variant>

namespace zovrek {

// A value on its way into the database. An invalid date and an empty optional are Null.
class Value {
public:
    using Content = std::variant<std::monostate, std::int64_t, Decimal, QString, QDate, QByteArray>;

    Value() = default;
    Value(std::nullopt_t) {}
    Value(std::integral auto number) : content_(static_cast<std::int64_t>(number)) {}
    Value(Decimal number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString::fromUtf8(text)) {}
    Value(QDate date) : content_(date.isValid() ? Content{date} : Content{}) {}
    Value(QByteArray bytes) : content_(std::move(bytes)) {}
    Value(Field field);
    template <typename T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value())
    {
    }

    const Content& content() const { return content_; }

private:
    Content content_;
};

inline Value::Value(Field field)
{
    if (field.type() == Field::Type::Integer)
        content_ = field.integer();
    else if (field.type() == Field::Type::Real)
        content_ = field.decimal();
    else if (field.type() == Field::Type::Text)
        content_ = field.text();
    else if (field.type() == Field::Type::Blob)
        content_ = field.bytes();
}

// The named values of one row.
using Columns = std::vector<std::pair<std::string, Value>>;

inline Columns operator+(Columns columns, const Columns& more)
{
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// SQL with the values of its "?" marks. Values never become part of the text.
struct Query {
    std::string sql;
    std::vector<Value> values;

    Query(const char* text) : sql(text) {}
    template <typename... Values>
    Query(std::string text, const Values&... bound) : sql(std::move(text)), values{Value(bound)...}
    {
    }

    // Appends a clause and its values.
    template <typename... Values>
    Query& add(std::string_view clause, const Values&... bound)
    {
        sql.append(" ").append(clause);
        (values.emplace_back(bound), ...);
        return *this;
    }
};

// The value for `column LIKE ? ESCAPE '\'` that finds what begins with a typed text; % and _ are literal.
inline QString likePrefix(QString typed)
{
    return typed.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_") + '%';
}

} // namespace zovrek
