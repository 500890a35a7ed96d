#pragma once

#include "finance/lien_store.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

// Pledges the ticked WHRs to a bank, or releases them from it.
class LienWindow : public Form {
public:
    explicit LienWindow(UiContext& context);

private:
    void Form_Load() override;
    void Form_Activate() override;

    LienChange change() const;
    void listReceipts();
    void OnSave();
    bool attemptLogged(const Control::Action& work);

    LienStore store_{db};
    Option* optMark = make<Option>("optMark", "Mark");
    Option* optRelease = make<Option>("optRelease", "Release");
    DropList* cboBank = make<DropList>("cboBank");
    DateBox* dtpLeanDate = make<DateBox>("dtpLeanDate");
    TickRowList* lstWHR;
    Button* cmdSave;
    Button* cmdclose;
};

} // namespace zovrek
