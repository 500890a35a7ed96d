#pragma once

#include "deposit/ui/charges_popup.h"
#include "deposit/ui/goods_grid.h"
#include "deposit/ui/header_fields.h"
#include "deposit/ui/signature_popup.h"

namespace zovrek {

// Takes goods in: as a WHR, temporarily, or as opening stock.
class DepositWindow : public EntryWindow {
public:
    DepositWindow(UiContext& context, const DepositKind& kind);

protected:
    void Form_Load() override;
    void Form_Activate() override;

    void clearEntry() override;
    void modeChanged() override;
    // A saved deposit is changed, or deleted and entered anew, only with the supervisor's password.
    bool mayEdit() override { return supervisorLetsOn(store_.kind().passwordPrompt); }
    void startAdd() override { header_.startAdd(); }
    void startEdit() override { header_.startEdit(); }
    bool validateEntry() override;
    Id save() override;
    void afterSave(Id key) override { print(key); }
    bool mayDelete() override { return mayEdit(); }
    void remove(Id key) override { store_.remove(key); }
    bool closePopup() override;

private:
    void LoadDeposit();
    void print(Id key);
    void PrintWHR(Id key);

    void toggleCharges();
    void openCharges();
    void toggleSignature();
    void coverEntry();

    DepositStore store_;
    QWidget* fraEntry = nullptr;

    // In tab order.
    Button* cmdPrint = makeAction("cmdPrint", "&Print", [this] {
        if (shown())
            print(*shown());
    });
    Button* cmdPhoto = makeAction("cmdPhoto", "&1.Signature", [this] { toggleSignature(); });
    Button* cmdExpences = makeAction("cmdExpences", "&2.Expenses", [this] { toggleCharges(); });
    HeaderFields header_{*this, context, store_};
    GoodsGrid goods_{*this, context, store_, [this] { return header_.date(); }};
    ChargesPopup charges_{*this, db, [this] { closePopup(); }};
    SignaturePopup signature_{*this, context.prompts, [this] { closePopup(); }};
    Button* cmdLoad = makeAction("cmdLoad", "&Load", [this] { LoadDeposit(); });
};

void addDepositWindows(Windows& windows);

} // namespace zovrek
