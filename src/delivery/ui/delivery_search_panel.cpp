#include "delivery/ui/delivery_search_panel.h"

#include "forms/arrange.h"

namespace zovrek {

DeliverySearchPanel::DeliverySearchPanel(Form& form, Database& db, std::function<void(Id)> onChoose)
    : form_(form), db_(db)
{
    QLabel* hint = label("Press {F12} to Move. {f11} to Hide.");
    setTextColour(hint, colours::darkRed);
    fraExisting = frame("fraExisting", "Search...", {192, 192, 255},
                        column({grid({{"Delivery No :", txtDeliverySearch},
                                      {"Receipt No :", txtReceiptSearch},
                                      {"Party :", txtPartySearch}}),
                                row({cmdAll, stretch(), hint}), grow(vsCombo)}));
    fraExisting->setParent(&form);
    fraExisting->hide();

    for (Control* control : std::initializer_list<Control*>{txtDeliverySearch, txtReceiptSearch,
                                                            txtPartySearch, cmdAll, vsCombo}) {
        control->keys[Qt::Key_F11] = [this] { hide(); };
        control->keys[Qt::Key_F12] = [this] {
            atLeft_ = !atLeft_;
            place();
        };
    }
    vsCombo->onChoose = [this, onChoose = std::move(onChoose)] {
        onChoose((*vsCombo->chosen())["EXIT_ID"].integer());
    };
}

TextBox* DeliverySearchPanel::makeSearchBox(const QString& name, DeliverySearchBy by, KeyFilter filter)
{
    auto* box = form_.make<TextBox>(name, nullptr, filter);
    box->onType = [=, this] { FillDeliveryList(by, box->text()); };
    box->keys[Qt::Key_Down] = [this] { form_.focus(vsCombo); };
    return box;
}

void DeliverySearchPanel::FillDeliveryList(DeliverySearchBy by, const QString& typed)
{
    const WaitCursor waitCursor;
    vsCombo->fill({});
    vsCombo->fill(findDeliveries(db_, by, typed));
    filled_ = true;
}

void DeliverySearchPanel::show()
{
    if (!fraExisting->isEnabled())
        return;
    if (!filled_)
        FillDeliveryList(DeliverySearchBy::Nothing);
    place();
    form_.focus(cmdAll);
}

void DeliverySearchPanel::place()
{
    const int width = form_.width() * 3 / 8;
    floatOver(fraExisting, &form_, {atLeft_ ? 0 : form_.width() - width, 0, width, form_.height()});
}

void DeliverySearchPanel::hide()
{
    fraExisting->hide();
    form_.restoreFocus();
}

void DeliverySearchPanel::reset()
{
    fraExisting->hide();
    filled_ = false;
}

} // namespace zovrek
