#include "stockreports/stock_builds.h"

#include "stockreports/movement_store.h"
#include "stockreports/work_table.h"

namespace zovrek {

namespace {

struct MovementBuild {
    std::string table;
    MovementRules rules;
    std::vector<WorkColumns> extras;

    bool fills(WorkColumns columns) const { return std::ranges::count(extras, columns) > 0; }
};

const MovementBuild& movementBuild(StockBuild build)
{
    using enum WorkColumns;
    constexpr MovementRules asSummary{MovementRules::AllLines};
    constexpr MovementRules asRegister{.rateFrom = MovementRules::AllDeposits, .datedByDelivery = true};
    constexpr MovementRules asAttestation{MovementRules::PeriodDeposits};
    static const std::map<StockBuild, MovementBuild> builds{
        {StockBuild::Register, {"ITEMWISE", asRegister, {}}},
        {StockBuild::OpeningTransfer, {"ITEMWISE", asRegister, {Closing}}},
        {StockBuild::Attestation, {"ITEMWISE", asAttestation, {LastDelivery}}},
        {StockBuild::Groupwise, {"GROUPWISE", asAttestation, {LastDelivery, PartyGroup}}},
        {StockBuild::Summary, {"ITEMWISE", asSummary, {LastDelivery}}},
        {StockBuild::ShortLedger, {"ITEMWISE", asSummary, {LastDelivery, ItemId}}},
        {StockBuild::LongLedger, {"ITEMWISE", asSummary, {LastDelivery, Particulars, Charges}}},
        {StockBuild::PartyStatement, {"PARTY_STATEMENT", asSummary, {PeriodDeliveries, ItemId, Charges}}},
    };
    return builds.at(build);
}

void buildMovements(Context& context, const MovementBuild& build, Period period,
                    const BuildProgress& progress)
{
    Movements movements =
        readMovements(context.db, period, build.rules, build.fills(WorkColumns::Particulars), progress);
    if (build.fills(WorkColumns::Charges))
        readCharges(context.db, movements);
    refillWorkTable(context.db, build.table, build.extras, movements.rows(), progress);
    context.builtPeriods[QString::fromStdString(build.table)] = period;
}

Decimal sumBefore(const std::map<QDate, Decimal>& values, QDate day)
{
    Decimal sum;
    for (const auto& [date, value] : values)
        if (date < day)
            sum += value;
    return sum;
}

void buildMonthlyStatement(Context& context, Period period, const BuildProgress& progress)
{
    Database& db = context.db;
    BuildStep{progress, calculatingDeposits, 0};
    std::map<QDate, Decimal> deposited = depositValuesUpTo(db, period.to);
    BuildStep{progress, calculatingDeliveries, 0};
    std::map<QDate, Decimal> delivered = deliveryValuesUpTo(db, period.to);

    BuildStep days{progress, calculatingOpenings, period.from.daysTo(period.to) + 1};
    Transaction transaction{db};
    db.run("DELETE FROM MONTHLY_STATEMENT");
    Decimal opening = sumBefore(deposited, period.from) - sumBefore(delivered, period.from);
    for (QDate day = period.from; day <= period.to; day = day.addDays(1)) {
        const Decimal closing = opening + deposited[day] - delivered[day];
        db.insert("MONTHLY_STATEMENT", {{"ST_ID", period.from.daysTo(day) + 1},
                                        {"ST_DATE", day},
                                        {"OP_BAL", opening},
                                        {"DEPOSIT_AMT", deposited[day]},
                                        {"DELIVERY_AMT", delivered[day]},
                                        {"CLOSING_BAL", closing}});
        opening = closing;
        days.advance();
    }
    transaction.commit();
    context.builtPeriods["MONTHLY_STATEMENT"] = period;
}

} // namespace

void runStockBuild(Context& context, StockBuild build, Period period, const BuildProgress& progress)
{
    if (period.reversed())
        throw Refusal(messages::invalidDateRange);
    if (build == StockBuild::Monthly)
        buildMonthlyStatement(context, period, progress);
    else
        buildMovements(context, movementBuild(build), period, progress);
}

} // namespace zovrek
