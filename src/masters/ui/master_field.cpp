#include "masters/ui/master_field.h"

#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

namespace {

struct Binder {
    Form& form;
    Database& db;
    const MasterField& field;
    QWidget* sidePlace;

    BoundField operator()(const TextField& kind) const
    {
        if (kind.lines > 0)
            return bindText(form.make<MemoBox>(field.control, kind.lines, kind.onLeave), kind);
        return bindText(limited(form.make<TextBox>(field.control, kind.onLeave), kind.maxLength), kind);
    }

    BoundField operator()(const NumberField& kind) const
    {
        TextBox* box =
            limited(form.make<NumberBox>(field.control, kind.onLeave, kind.filter), kind.maxLength);
        return {box, [box](Field stored) { box->setNumber(stored.decimal()); },
                [box] { return box->number(); }};
    }

    BoundField operator()(const ListField& kind) const
    {
        ListControl* list = makeList(kind);
        const Message missing = field.missing.value_or(messages::choiceIsMust);
        if (!kind.checkedAtSave)
            list->require(missing);

        BoundField bound = kind.source ? bindKey(list, *kind.source) : bindFixed(list, kind.fixed);
        if (kind.proposesFirst)
            bound.propose = [list] { list->chooseIndex(0); };
        bound.checkChoice = [&form = form, list, missing] {
            if (form.check(list->chosen().has_value(), missing))
                return true;
            form.focus(list);
            return false;
        };
        return bound;
    }

    TextBox* limited(TextBox* box, int maxLength) const
    {
        if (maxLength > 0)
            box->setMaxLength(maxLength);
        if (field.missing)
            box->require(*field.missing);
        return box;
    }

    static BoundField bindText(auto* box, const TextField& kind)
    {
        return {box, [box, kind](Field stored) { box->setText(stored.textOr(kind.whenNull)); },
                [box, kind] { return kind.onSave(box->text()); }};
    }

    BoundField bindKey(ListControl* list, const NamedTable& source) const
    {
        return {.control = list,
                .show =
                    [&db = db, list, source](Field stored) {
                        if (stored.isNull())
                            list->chooseIndex(-1);
                        else
                            list->chooseEntry(source.entry(db, stored.integer()));
                    },
                // The list is not refilled, and its entry may have been deleted in another window.
                .value = [&db = db, list, source] { return source.entry(db, list->requireChoice().id).id; },
                .refill = [&db = db, list, source] { list->FillList(source.entries(db)); }};
    }

    static BoundField bindFixed(ListControl* list, const ListEntries& entries)
    {
        list->FillList(entries);
        return {list, [list](Field stored) { list->chooseText(stored.text()); },
                [list] { return list->requireChoice().text; }};
    }

    ListControl* makeList(const ListField& kind) const
    {
        if (kind.style == ListField::DropDown)
            return form.make<DropList>(field.control);
        if (kind.style == ListField::AlwaysOpen) {
            auto* list = form.make<SearchList>(field.control);
            // A name typed in full counts as chosen.
            list->normalise = [list] {
                if (!list->chosen())
                    list->chooseText(trimBlanks(list->text()));
            };
            return list;
        }
        auto* box = form.make<LookupBox>(field.control);
        box->upFromFirstLeavesNone = kind.upFromFirstLeavesNone;
        auto* side = form.make<ListBox>(kind.sideList);
        side->viewport()->setCursor(Qt::WaitCursor);
        box->setSideList(side, sidePlace);
        return box;
    }
};

} // namespace

BoundField bindField(Form& form, Database& db, const MasterField& field, QWidget* sidePlace)
{
    return std::visit(Binder{form, db, field, sidePlace}, field.kind);
}

} // namespace zovrek
