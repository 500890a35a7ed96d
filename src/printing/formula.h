#pragma once

#include "db/rows.h"

#include <functional>
#include <map>
#include <variant>

namespace zovrek {

// The texts that a window hands to its layout, by name: txtFirmName, txtTitle, txtPeriod...
using TextFields = std::map<QString, QString>;

// Fetches the picture of a row when its page is shown, for reports with more pictures than the memory holds.
using PictureSource = std::function<QByteArray(Row)>;

// Where a formula is worked out: on one row, within the rows [first, end) of its group or report.
struct Scope {
    int row = 0;
    int first = 0;
    int end = 0;
};

// What a formula yields.
class Datum {
public:
    Datum() = default;
    Datum(Field field) : content_(field) {}
    Datum(Decimal number) : content_(number) {}
    Datum(QString text) : content_(std::move(text)) {}

    QString text() const;
    Decimal number() const;
    // The stored value, if it is one; else Null.
    Field field() const;
    // Null, or a text of blanks.
    bool isBlank() const;
    bool isNumber() const;
    // Neither blank nor 0.
    bool isSet() const { return isNumber() ? !number().isZero() : !isBlank(); }

private:
    std::variant<Field, Decimal, QString> content_;
};

using Formula = std::function<Datum(const Scope&)>;

class FirstOfKey;

// Turns the formulas of a layout (see docs/layouts.md) into functions over the given rows. A formula that
// cannot be read, or names what is not there, throws Error.
class FormulaReader {
public:
    FormulaReader(Rows rows, TextFields fields) : rows_(std::move(rows)), fields_(std::move(fields)) {}

    // NOOFBAGS_IN - NOOFBAGS_OUT
    Formula formula(const QString& source);
    // "Total of {ITEM_NAME} : {sum(VALUE):money}"
    Formula text(const QString& source);

    // A text field that the window may leave unset.
    void setDefault(const QString& field, const QString& text) { fields_.try_emplace(field, text); }

private:
    class Parser;

    Rows rows_;
    TextFields fields_;
    // By the key's formula. The columns of a long table share them, to spare the memory.
    std::map<QString, std::shared_ptr<FirstOfKey>> keys_;
};

} // namespace zovrek
