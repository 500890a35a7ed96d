#pragma once

#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

// Two boxes that come up one after the other at a cell: first the godown, then one of its stacks.
class StackChooser {
public:
    StackChooser(Form& form, Database& db);
    StackChooser(const StackChooser&) = delete;

    // The stack box has been left with this stack in it.
    std::function<void(const ListEntry&)> onChosen;
    // Enter has ended the choice, or Esc has given it up: the focus must go on.
    std::function<void(bool chosen)> onDone;

    void fillGodowns();
    // The cell is in the coordinates of `within`.
    void open(const QWidget* within, QRect cell);

private:
    void present(SearchList* box);
    void takeGodown();
    bool stackChosen() const;

    Form& form_;
    Database& db_;
    const QWidget* within_ = nullptr;
    QRect place_;
    SearchList* cboGodown = form_.make<SearchList>("cboGodown");
    SearchList* cboStack = form_.make<SearchList>("cboStack");
};

} // namespace zovrek
