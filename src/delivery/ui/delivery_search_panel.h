#pragma once

#include "delivery/delivery_search.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

#include <QGroupBox>

namespace zovrek {

// The list of saved deliveries, which lies over one side of the delivery window. Years of deliveries are read
// only when it is shown, so that opening the window and saving do not wait for them.
class DeliverySearchPanel {
public:
    DeliverySearchPanel(Form& form, Database& db, std::function<void(Id)> onChoose);

    QWidget* widget() const { return fraExisting; }
    void show();
    // Hides it; it lists all deliveries again when it is next shown.
    void reset();

private:
    TextBox* makeSearchBox(const QString& name, DeliverySearchBy by, KeyFilter filter);
    void FillDeliveryList(DeliverySearchBy by, const QString& typed = {});
    void place();
    void hide();

    Form& form_;
    Database& db_;
    bool filled_ = false;
    bool atLeft_ = false;

    TextBox* txtDeliverySearch =
        makeSearchBox("txtDeliverySearch", DeliverySearchBy::Number, amountKeyFilter);
    TextBox* txtReceiptSearch = makeSearchBox("txtReceiptSearch", DeliverySearchBy::Whr, amountKeyFilter);
    TextBox* txtPartySearch = makeSearchBox("txtPartySearch", DeliverySearchBy::Party, nullptr);
    Button* cmdAll =
        form_.make<Button>("cmdAll", "Show All", [this] { FillDeliveryList(DeliverySearchBy::Nothing); });
    RowList* vsCombo = form_.make<RowList>("vsCombo", std::vector<RowList::Column>{{"DEL", "EXIT_NUMBER", 7},
                                                                                   {"WHR", "RECEIPT_NO", 7},
                                                                                   {"PARTY", "PARTY_NAME"}});
    QGroupBox* fraExisting;
};

} // namespace zovrek
