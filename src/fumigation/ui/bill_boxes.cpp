#include "fumigation/ui/bill_boxes.h"

#include "forms/form.h"

namespace zovrek {

BillBoxes::BillBoxes(Form& form, const Figures& figures)
    : boxes_{{&Bill::total, "txtBillTotal", "Total :", 14}, {&Bill::discount, "txtBillDisc", "Disc:", 8},
             {&Bill::st, "txtBillST", "ST % :", 5},         {&Bill::vat, "txtBillVatPer", "Vat % :", 5},
             {&Bill::freight, "txtFrt", "Frt :", 7},        {&Bill::petrol, "txtPetrol", "Petrol :", 7},
             {&Bill::labour, "txtLabour", "Labour :", 7},   {&Bill::net, "txtBillNet", "Net :", 10}}
{
    std::erase_if(boxes_, [&](const Box& each) { return std::ranges::count(figures, each.figure) == 0; });
    const auto followWithNet = [this, &form] {
        if (!form.attempt([this] { box(&Bill::net)->setNumber(CalculateNET(read())); }))
            box(&Bill::net)->clear();
    };
    for (Box& each : boxes_) {
        each.control = sized(form.make<NumberBox>(each.name), each.characters);
        if (each.figure != &Bill::net)
            QObject::connect(each.control, &QLineEdit::textChanged, &form, followWithNet);
    }
    box(&Bill::net)->setReadOnly(true);
    setBold(box(&Bill::net));
}

NumberBox* BillBoxes::box(Figure figure) const
{
    return std::ranges::find(boxes_, figure, &Box::figure)->control;
}

QLayout* BillBoxes::rowFrom(Figure first) const
{
    std::vector<Piece> pieces{stretch()};
    for (auto each = std::ranges::find(boxes_, first, &Box::figure); each != boxes_.end(); ++each)
        pieces.insert(pieces.end(), {each->label, each->control});
    return row(pieces);
}

Bill BillBoxes::read() const
{
    Bill bill;
    for (const Box& each : boxes_)
        bill.*each.figure = each.control->number();
    return bill;
}

void BillBoxes::show(const Bill& bill) const
{
    for (const Box& each : boxes_)
        each.control->setNumber(bill.*each.figure);
}

void BillBoxes::setTotal(Decimal total) const
{
    const Bill bill = read().withTotal(total);
    for (const Figure figure : {&Bill::total, &Bill::net})
        box(figure)->setNumber(bill.*figure);
}

} // namespace zovrek
