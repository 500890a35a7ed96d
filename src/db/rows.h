#pragma once

#include "common/decimal.h"
#include "common/list_entry.h"

#include <QDate>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zovrek {

// A look at one value of a result. It lives as long as the rows, or the statement's present row, do.
// Null reads as the empty text, as 0, or as an invalid date.
class Field {
public:
    enum class Type : std::uint32_t { Null, Integer, Real, Text, Blob };

    Field() = default;
    explicit Field(std::int64_t integer) : type_(Type::Integer), integer_(integer) {}
    explicit Field(double real) : type_(Type::Real), real_(real) {}
    Field(Type type, std::string_view bytes) : type_(type), size_(bytes.size()), bytes_(bytes.data()) {}

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    // A number gives its shortest text.
    QString text() const;
    QString textOr(const QString& whenNull) const { return isNull() ? whenNull : text(); }
    Id integer() const { return type_ == Type::Integer ? integer_ : decimal().toInteger(); }
    Decimal decimal() const;
    Decimal decimalOr(Decimal whenNull) const { return isNull() ? whenNull : decimal(); }
    QDate date() const;
    QByteArray bytes() const { return {view().data(), static_cast<qsizetype>(view().size())}; }
    // The bytes of a text (UTF-8) or a picture, without copying.
    std::string_view view() const { return type_ >= Type::Text ? std::string_view{bytes_, size_} : ""; }

    bool operator==(const Field& other) const;

private:
    friend class Statement;

    Type type_ = Type::Null;
    std::uint32_t size_ = 0;
    union {
        std::int64_t integer_ = 0;
        double real_;
        const char* bytes_;
    };
};

class Row;

// A whole result, held compactly (a report may have 200,000 rows). Copies share the data.
class Rows {
public:
    Rows() : Rows(std::vector<std::string>{}) {}
    explicit Rows(std::vector<std::string> columns);

    // Fills the rows from left to right, top to bottom, keeping a copy of the field's bytes.
    void append(Field field);
    // Sorts the rows in place. Those of one rank keep their order.
    void sortBy(const std::function<int(Row)>& rank);

    int size() const { return data_->columns.empty() ? 0 : static_cast<int>(data_->fields.size() / width()); }
    bool empty() const { return size() == 0; }
    const std::vector<std::string>& columns() const { return data_->columns; }
    // The first column of that name, in any case; -1 when there is none.
    int findColumn(std::string_view name) const { return data_->find(name); }

    Row operator[](int index) const;

    class Iterator;
    Iterator begin() const;
    Iterator end() const;

private:
    friend class Row;

    struct Data {
        std::vector<std::string> columns;
        std::unordered_map<std::string_view, int> columnByName;
        std::deque<Field> fields;
        std::vector<std::unique_ptr<char[]>> blocks;
        char* free = nullptr;
        std::size_t room = 0;

        int find(std::string_view name) const;
        std::string_view keep(std::string_view bytes);
    };

    std::size_t width() const { return data_->columns.size(); }

    std::shared_ptr<Data> data_;
};

// One row of a result; it lives as long as the rows do.
class Row {
public:
    Field operator[](int column) const { return data_->fields[first_ + column]; }
    Field operator[](std::string_view column) const;

private:
    friend class Rows;
    Row(const Rows::Data* data, std::size_t first) : data_(data), first_(first) {}

    const Rows::Data* data_;
    std::size_t first_;
};

// A row that owns its data.
class Record : public Row {
public:
    explicit Record(const Rows& rows) : Row(rows[0]), rows_(rows) {}

private:
    Rows rows_;
};

class Rows::Iterator {
public:
    Iterator(const Rows& rows, int index) : rows_(&rows), index_(index) {}
    Row operator*() const { return (*rows_)[index_]; }
    void operator++() { ++index_; }
    bool operator==(const Iterator&) const = default;

private:
    const Rows* rows_;
    int index_;
};

inline Row Rows::operator[](int index) const
{
    return {data_.get(), index * width()};
}

inline Rows::Iterator Rows::begin() const
{
    return {*this, 0};
}

inline Rows::Iterator Rows::end() const
{
    return {*this, size()};
}

} // namespace zovrek
