#pragma once

#include "common/text.h"
#include "db/lookups.h"
#include "forms/control.h"

#include <variant>

namespace zovrek {

struct TextField {
    TextRule onLeave = trimBlanks;
    TextRule onSave = trimBlanks;
    int lines = 0;     // of a box that holds line breaks
    int maxLength = 0; // 0: any
    QString whenNull;
};

// Stores the number that its text begins with.
struct NumberField {
    TextRule onLeave = plainNumber;
    KeyFilter filter = amountKeyFilter;
    int maxLength = 0;
};

// Stores the key of a row of another table, or the text of one of its fixed entries.
struct ListField {
    enum Style { DropDown, TypeAhead, AlwaysOpen };

    Style style = DropDown;
    std::optional<NamedTable> source;
    ListEntries fixed;
    QString sideList; // of a type-ahead box
    bool proposesFirst = false;
    // It may be left without a choice, and is only refused at the save.
    bool checkedAtSave = false;
    bool upFromFirstLeavesNone = false; // see ListControl
};

struct FieldLabel {
    FieldLabel(QString caption) : text(std::move(caption)) {}
    FieldLabel(const char* caption) : text(caption) {}

    QString text;
    bool red = false;
};

inline FieldLabel red(FieldLabel label)
{
    label.red = true;
    return label;
}

// One field of a master's entry.
struct MasterField {
    FieldLabel label;
    QString control;
    // Empty for a field that the window fills and reads itself.
    std::string column;
    std::variant<TextField, NumberField, ListField> kind;
    // What is said when it is empty. A text without this may stay empty; a list says " Choice is Must ".
    std::optional<Message> missing;
};

// A field's control, and the way between the control and the field's column.
struct BoundField {
    Control* control = nullptr;
    std::function<void(Field)> show;
    std::function<Value()> value;

    // These do nothing but for a list.
    Control::Action refill = [] {};
    Control::Action propose = [] {};
    // Without a choice, says so and takes the focus.
    std::function<bool()> checkChoice = [] { return true; };
};

// Makes the field's control in the form. A type-ahead box shows its side list over `sidePlace`.
BoundField bindField(Form& form, Database& db, const MasterField& field, QWidget* sidePlace);

} // namespace zovrek
