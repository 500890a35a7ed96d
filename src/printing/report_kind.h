#pragma once

#include "common/context.h"
#include "db/lookups.h"
#include "db/setup_row.h"
#include "printing/formula.h"

#include <QStringList>

#include <set>

namespace zovrek {

// What stands in a report window's selection bar when the report is asked for.
struct ReportChoice {
    // The window is loading; Show has not been pressed.
    bool opening = false;
    clsFirm firm;
    // As the pickers show it; it may be reversed.
    Period period;

    // All by the control's name.
    std::set<QString> options;
    std::map<QString, ListEntry> entries;
    std::map<QString, std::vector<Id>> ticked;
    std::map<QString, QString> texts; // of the boxes, and of the lists that take typing

    bool has(const QString& option) const { return options.contains(option); }

    std::optional<ListEntry> entry(const QString& list) const
    {
        const auto found = entries.find(list);
        return found == entries.end() ? std::nullopt : std::optional{found->second};
    }

    // The list's chosen entry. Without one Show is refused with the message, and the report stays as it was.
    ListEntry need(const QString& list, const Message& refusal) const
    {
        if (!entries.contains(list))
            throw Refusal(refusal);
        return entries.at(list);
    }
};

struct ReportContent {
    Rows rows;
    // txtFirmName is the firm's name unless it is set here.
    TextFields fields;
    PictureSource pictures;
};

// The controls of a selection bar. One with `enabledBy` is enabled only while one of those options is chosen.

struct BarOption {
    QString name;
    QString caption;
    int group = 0;       // the options of one group exclude each other
    bool chosen = false; // on opening; by default each group's first
};

// Stands for all entries of a list. While ticked it counts as a chosen option, and the list is disabled.
struct BarCheck {
    QString name;
    QString caption;
    bool ticked = false; // on opening
    QString list;
};

struct BarList {
    enum Style { DropDown, Typed, Ticked };

    QString name;
    QString label;
    QString labelName; // the label's own name, where it has one
    std::function<ListEntries(Database&, const ReportChoice&)> entries;
    QStringList enabledBy;
    // The lists and options whose change fills this one anew.
    QStringList refilledBy;
    Style style = DropDown;
    // Leaving it without a choice (one that takes typing: without a text) gives " Choice is Must ".
    bool mustChoose = false;
    QString preset; // the entry chosen on opening
    int characters = 22;
    // It stands under the control before it.
    bool below = false;
    // When set, Tab stops here only while this option is chosen.
    QString tabStopFor;
};

struct BarPeriod {
    QString fromName = "dtpFrom";
    QString toName = "dtpTo";
    QString fromLabel = "From : ";
    QString toLabel = "To : ";
    QString format = "dd/MM/yyyy";
    bool keptInFinancialYear = true;
    // Shown when the user commits a date that reverses the period.
    std::optional<Message> warningWhenReversed;
    QStringList enabledBy;
};

struct BarText {
    QString name;
    QString label;
    QStringList enabledBy;
};

// Opens another window.
struct BarButton {
    QString name;
    QString caption;
    QString opens;
};

// The controls that follow it on its line stand in a frame of their own within the bar.
struct BarFrame {
    QString name;
    QString caption;
};

using BarItem = std::variant<BarOption, BarCheck, BarList, BarPeriod, BarText, BarButton, BarFrame>;

// The entries of a list that depends on nothing else; the query selects the id, then the text.
inline auto entriesOf(std::string sql)
{
    return [sql](Database& db, const ReportChoice&) { return db.entries(sql); };
}

inline auto entriesOf(const NamedTable& table)
{
    return [table](Database& db, const ReportChoice&) { return table.entries(db); };
}

// One report window.
struct ReportKind {
    QString window;
    QString caption;
    QString layout;
    QString barCaption;
    // Line by line. Show follows the first line; without any line there is no bar.
    std::vector<std::vector<BarItem>> bar;
    QString showName = "cmdShow";
    QString showCaption = "Show";
    bool showsOnOpening = true;
    std::function<ReportContent(Context&, const ReportChoice&)> content;
    // For a very long report: refuses here whatever is to be refused, so that the report before can be let
    // go of before the new rows are read.
    std::function<void(const ReportChoice&)> checkChoice;
};

} // namespace zovrek
