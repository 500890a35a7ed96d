#pragma once

#include "delivery/ui/stack_transfer_grid.h"
#include "forms/entry_window.h"

namespace zovrek {

// Records that lines of a WHR went to other stacks. The record shown is the WHR, and its "edit" the transfer.
class StackTransferWindow : public EntryWindow {
public:
    explicit StackTransferWindow(UiContext& context);

private:
    void Form_Load() override;
    void clearEntry() override;
    void modeChanged() override;
    void startEdit() override { focus(msfDetails); }
    Id save() override;
    // The window has neither Add nor Delete.
    void startAdd() override {}
    void remove(Id) override {}

    QWidget* header();
    QWidget* entryPanel();
    void loadReceipt();
    void LoadWhrHeader(Id transaction);

    StackTransferStore store_{context};
    StackTransfer transfer_;

    TextBox* txtName = make<TextBox>("txtName");
    TextBox* txtAddress = make<TextBox>("txtAddress");
    TextBox* txtPhone = make<TextBox>("txtPhone");
    TextBox* txtWHR = make<TextBox>("txtWHR");
    TextBox* txtDate = make<TextBox>("txtDate");
    TextBox* txtPartyID = make<TextBox>("txtPartyID");
    TextBox* txtDepositID = make<TextBox>("txtDepositID");
    StackTransferGrid* msfDetails = make<StackTransferGrid>("msfDetails", *this, store_);
    NumberBox* txtCharges = make<NumberBox>("txtCharges", plainNumber, nullptr);
    TextBox* txtRemark = make<TextBox>("txtRemark", trimBlanks);
    Button* cmdUpdae = make<Button>("cmdUpdae", "&Save", [this] { OnSave(); });
    Button* cmdLoad = makeAction("cmdLoad", "&Load", [this] { loadReceipt(); });
};

} // namespace zovrek
