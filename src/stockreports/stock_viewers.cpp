#include "stockreports/stock_viewers.h"

#include "common/text.h"
#include "db/lookups.h"

namespace zovrek {

namespace {

const QString selective = "optPartywise";

const std::string inwardColumns =
    "OPENING_IN, OPENING_WEIGHT_IN, OPENING_VALUE_IN, OPENING_OUT, OPENING_WEIGHT_OUT, "
    "OPENING_VALUE_OUT, NOOFBAGS_IN, TOTALWEIGHT_IN, TOTALVALUE_IN";
const std::string goodsColumns = inwardColumns + ", NOOFBAGS_OUT, TOTALWEIGHT_OUT, TOTALVALUE_OUT";

// The shorter name first puts stack 2 before stack 10.
const std::string byStack = "GODOWN_NAME, LENGTH(STACK_NAME), STACK_NAME";
const std::string byParty = "PARTY_NAME, PARTY_CODE, DEPOSIT_DATE";

// A title, in which %1 stands for the firm and %2 and %3 for the chosen entries.
QString filledIn(QString title, const QStringList& values)
{
    // From the end, so that a % in a name is not taken for a mark.
    for (qsizetype at = title.size() - 2; at >= 0; --at)
        if (title[at] == '%')
            title.replace(at, 2, values[title[at + 1].digitValue() - 1]);
    return title;
}

struct Titles {
    QString opening;
    QString detailed;
    QString selective;
};

// A list of the selection bar, and the work table's column that must hold its chosen text.
struct Narrowing {
    BarList list;
    std::string column;
};

// What the selective option of a viewer offers.
struct Selection {
    QString caption;
    std::vector<Narrowing> narrowings;
    QString refusal;
    bool byNameOrCode = false;
};

struct Viewer {
    QString window;
    QString caption;
    QString layout;
    Titles titles;
    Selection selection;
    std::string table = "ITEMWISE";
    // Only what the layout prints: a report may have 200,000 rows.
    std::string columns;
    std::string groupBy;
    std::string orderBy;
    bool ticksItems = false;
    bool namesLicence = false;
    // What follows the two options stands in a frame of its own.
    bool framesSelection = true;
    std::optional<BarButton> pageButton;
};

BarList choiceList(const QString& name, const QString& label, decltype(BarList::entries) entries)
{
    return {.name = name,
            .label = label,
            .entries = std::move(entries),
            .enabledBy = {selective},
            .mustChoose = true};
}

ListEntries allItems(Database& db, const ReportChoice&)
{
    return lookups::items.entries(db);
}

Selection oneItem()
{
    return {"Itemwise",
            {{choiceList("cboItem", "Select Item : ", allItems), "ITEM_NAME"}},
            "Please Select a Item..."};
}

Selection oneGodown()
{
    const auto godowns = [](Database& db, const ReportChoice&) { return lookups::godowns.entries(db); };
    return {"Godownwise",
            {{choiceList("cboGodown", "Select Godown : ", godowns), "GODOWN_NAME"}},
            "Please Select a GODOWN..."};
}

Selection oneStack()
{
    const BarList stacks{
        .name = "cboStack",
        .label = "Select Stack : ",
        .entries =
            [](Database& db, const ReportChoice& choice) {
                const std::optional<ListEntry> godown = choice.entry("cboGodown");
                return godown ? lookups::stacksOf(db, godown->id) : ListEntries{};
            },
        .enabledBy = {selective},
        .refilledBy = {"cboGodown"},
        .characters = 14,
    };
    return {
        "Stackwise", {oneGodown().narrowings.front(), {stacks, "STACK_NAME"}}, "Please Select a STACK..."};
}

Selection oneGroup()
{
    const auto groups = [](Database&, const ReportChoice&) {
        return fixedEntries({"Farmer", "Businessman", "Trader", "Other"});
    };
    return {"Groupwise",
            {{choiceList("cboParty", "Select Party : ", groups), R"("GROUP")"}},
            "Please Select a GROUP..."};
}

Selection oneParty()
{
    BarList parties = choiceList("cboParty", "Select Party : ", [](Database& db, const ReportChoice& choice) {
        return choice.has("optCode")
                   ? db.entries("SELECT PARTY_ID, PARTY_CODE FROM PARTY_MASTER ORDER BY 2, 1")
                   : lookups::parties.entries(db);
    });
    parties.refilledBy = QStringList{"optCode", "optName"};
    parties.characters = 32;
    return {"Partywise", {{parties, "PARTY_NAME"}}, "Please Select a PARTY...", true};
}

std::vector<BarItem> barOf(const Viewer& viewer)
{
    std::vector<BarItem> bar{BarOption{"optDetailed", "Detail Report"},
                             BarOption{selective, viewer.selection.caption}};
    if (viewer.framesSelection)
        bar.emplace_back(BarFrame{"Frame2", "Summary..."});
    if (viewer.selection.byNameOrCode)
        bar.insert(bar.end(), {BarOption{"optCode", "Code", 1}, BarOption{"optName", "Name", 1, true}});
    for (const Narrowing& narrowing : viewer.selection.narrowings)
        bar.emplace_back(narrowing.list);
    if (viewer.ticksItems)
        bar.emplace_back(BarList{.name = "lstItems", .entries = allItems, .style = BarList::Ticked});
    if (viewer.pageButton)
        bar.emplace_back(*viewer.pageButton);
    return bar;
}

QString periodOf(const Viewer& viewer, const Context& context, const clsFirm& firm)
{
    // The rows outlast the run that built them, and their period does not.
    const auto built = context.builtPeriods.find(QString::fromStdString(viewer.table));
    const QString period = built == context.builtPeriods.end() ? "AS LAST GENERATED (PERIOD NOT KNOWN)"
                                                               : periodText(built->second);
    return viewer.namesLicence
               ? period + ", FOR  :  " + firm.MyFirmName + labelled(",  LICENCE NO :  ", firm.MyFirmLicence)
               : period;
}

void keepTickedItems(Query& query, const std::vector<Id>& items)
{
    if (items.empty())
        return;
    query.add("AND ITEM_ID IN (NULL");
    for (const Id item : items)
        query.add(", ?", item);
    query.add(")");
}

ReportContent contentOf(const Viewer& viewer, Context& context, const ReportChoice& choice)
{
    Query query{"SELECT " + viewer.columns + " FROM " + viewer.table + " WHERE 1"};
    QStringList names{choice.firm.MyFirmName};
    const bool narrowed = choice.has(selective);
    if (narrowed) {
        for (const auto& [list, column] : viewer.selection.narrowings) {
            names << choice.need(list.name, {viewer.selection.refusal}).text;
            query.add("AND " + (choice.has("optCode") ? "PARTY_CODE" : column) + " = ?", names.back());
        }
    }
    if (viewer.ticksItems)
        keepTickedItems(query, choice.ticked.at("lstItems"));
    query.add(viewer.groupBy.empty() ? "ORDER BY " + viewer.orderBy + ", RECIEPT_NO, rowid"
                                     : "GROUP BY " + viewer.groupBy + " ORDER BY " + viewer.groupBy);

    const Titles& titles = viewer.titles;
    const QString& title = choice.opening ? titles.opening : narrowed ? titles.selective : titles.detailed;
    return {context.db.rows(query),
            {{"txtTitle", filledIn(title, names)},
             {"txtPeriod", periodOf(viewer, context, choice.firm)},
             {"SelectionSwitch", narrowed ? "yes" : "no"}}};
}

std::vector<Viewer> summaryViewers()
{
    return {
        {.window = "rptStockRegister",
         .caption = "Stock Register...",
         .layout = "dsrStockRegister",
         .titles = {"STOCK REGISTER", "DETAILED REPORT for %1", "ITEM NAME = %2 for %1"},
         .selection = oneItem(),
         .columns =
             "ITEM_NAME, DEPOSIT_DATE, RECIEPT_NO, PARTY_NAME, GODOWN_NAME, STACK_NAME, " + goodsColumns,
         .orderBy = "ITEM_NAME, DEPOSIT_DATE",
         .framesSelection = false},
        {.window = "rptLossGain",
         .caption = "Loss Gain Statement...",
         .layout = "dsrLossGain",
         .titles = {"LOSS GAIN STATEMENT", "DETAILED REPORT FOR %1", "ITEM NAME = %2  FOR %1"},
         .selection = oneItem(),
         .columns = "ITEM_NAME, RECIEPT_NO, PARTY_NAME, STACK_NAME, " + goodsColumns,
         .orderBy = "ITEM_NAME",
         .framesSelection = false},
        {.window = "rptGodownwise",
         .caption = "Godownwise Summary",
         .layout = "dsrGodownWise",
         .titles = {"GODOWNWISE SUMMARY", "GODOWNWISE SUMMARY for %1", "DETAILS  OF   %2"},
         .selection = oneGodown(),
         .columns = "GODOWN_NAME, ITEM_NAME, STACK_NAME, RECIEPT_NO, PARTY_NAME, " + goodsColumns,
         .orderBy = "GODOWN_NAME, ITEM_NAME"},
        {.window = "rptStackwise",
         .caption = "Stackwise Summary",
         .layout = "dsrStackWise",
         .titles = {"STACKWISE SUMMARY for %1", "STACKWISE SUMMARY for %1",
                    "DETAILS  OF  STACK NO.  %3   FOR GODOWN NO.  %2 for %1"},
         .selection = oneStack(),
         .columns = "GODOWN_NAME, STACK_NAME, RECIEPT_NO, PARTY_NAME, ITEM_NAME, BLOCK, DELIVERY_NO, " +
                    goodsColumns,
         .orderBy = byStack},
        {.window = "rptPhysicalAttestation",
         .caption = "Physical Attestation of Storage...",
         .layout = "dsrPhysicalAttestation",
         .titles = {"PHYSICAL ATTESTATION OF STORAGE for %1", "PHYSICAL ATTESTATION OF STORAGE for %1",
                    "DETAILS  OF   %2 for %1"},
         .selection = oneGodown(),
         .columns = "GODOWN_NAME, STACK_NAME, BLOCK, ITEM_NAME, RECIEPT_NO, PARTY_NAME, " + goodsColumns,
         .orderBy = byStack},
        {.window = "rptGroupWise",
         .caption = "Groupwise Ledger...",
         .layout = "dsrGroupWise",
         .titles = {"DETAILS OF WAREHOUSES/GODOWNS", "DETAILS OF WAREHOUSES/GODOWNS for %1",
                    "DETAILS OF WAREHOUSES/GODOWNS FOR %2"},
         .selection = oneGroup(),
         .table = "GROUPWISE",
         .columns = R"("GROUP", ITEM_NAME, COUNT("GROUP") AS CountOfGROUP,
             DSUM(OPENING_IN) AS SumOfOPENING_IN, DSUM(OPENING_WEIGHT_IN) AS SumOfOPENING_WEIGHT_IN,
             DSUM(OPENING_OUT) AS SumOfOPENING_OUT, DSUM(OPENING_WEIGHT_OUT) AS SumOfOPENING_WEIGHT_OUT,
             DSUM(NOOFBAGS_IN) AS SumOfNOOFBAGS_IN, DSUM(TOTALWEIGHT_IN) AS SumOfTOTALWEIGHT_IN,
             DSUM(NOOFBAGS_OUT) AS SumOfNOOFBAGS_OUT, DSUM(TOTALWEIGHT_OUT) AS SumOfTOTALWEIGHT_OUT)",
         .groupBy = R"("GROUP", ITEM_NAME)"},
    };
}

std::vector<Viewer> partyViewers()
{
    const std::string line = "PARTY_NAME, PARTY_CODE, RECIEPT_NO, ITEM_NAME, STACK_NAME, ";
    const Titles longLedger{"DEPOSITOR'S LEDGER", "DEPOSITOR'S LEDGER FOR %1", "LEDGER OF  %2"};
    return {
        {.window = "rptDepositorLedger",
         .caption = "Depositor's Ledger Page 1...",
         .layout = "dsrDepositorLedger",
         .titles = longLedger,
         .selection = oneParty(),
         .columns = line +
                    "DEPOSIT_DATE, DEPOSITOR, GRADE, GODOWN_NAME, BLOCK, RATE_IN, WH_CHARGES, MISC_CHARGES, "
                    "PAYMENT_DATE, " +
                    inwardColumns,
         .orderBy = byParty,
         .namesLicence = true,
         .pageButton = BarButton{"cmdPage2", "Go to Page 2", "rptDepositorLedger2"}},
        {.window = "rptDepositorLedger2",
         .caption = "Depositor's Ledger Page 2...",
         .layout = "dsrDepositorLedger2",
         .titles = longLedger,
         .selection = oneParty(),
         .columns = line +
                    "DELIVERY_NO, DELIVERY_DATE, BANK_NAME, LEAN_DATE, RELEASE_ORDER_NO, TRANSFERRED_TO, "
                    "TRANSFER_DATE, " +
                    goodsColumns,
         .orderBy = byParty,
         .namesLicence = true,
         .pageButton = BarButton{"cmdPage1", "Go to Page 1", "rptDepositorLedger"}},
        {.window = "rptDepositorLedgerShort",
         .caption = "Depositor's Ledger...",
         .layout = "dsrDepositorLedgerShort",
         .titles = {longLedger.opening, longLedger.detailed, "DETAILS  OF   %2"},
         .selection = oneParty(),
         .columns = line + "DEPOSIT_DATE, GODOWN_NAME, " + goodsColumns,
         .orderBy = byParty,
         .ticksItems = true},
        {.window = "rptPartyStatement",
         .caption = "Party Statement...",
         .layout = "dsrPartyStatement",
         .titles = {"PARTY STATEMENT", "PARTY STATEMENT for %1", "DETAILS  OF   %2"},
         .selection = oneParty(),
         .table = "PARTY_STATEMENT",
         // The blanks let a long list wrap between its numbers.
         .columns = line +
                    "DEPOSIT_DATE, REPLACE(DELIVERY_NO, ',', ', ') AS DELIVERY_NO, DELIVERY_DATE, RENT, "
                    "WH_CHARGES, MISC_CHARGES, " +
                    goodsColumns,
         .orderBy = byParty,
         .ticksItems = true},
    };
}

ReportContent monthlyStatement(Context& context, const ReportChoice&)
{
    const auto [MonthlyFromDate, MonthlyToDate] = context.builtPeriods["MONTHLY_STATEMENT"];
    return {context.db.rows("SELECT * FROM MONTHLY_STATEMENT ORDER BY ST_ID"),
            {{"txtPeriod", "STATEMENT FROM DATE '" + dateText(MonthlyFromDate, shortDateFormat) + "' TO '" +
                               dateText(MonthlyToDate, shortDateFormat) + "'"}}};
}

} // namespace

std::vector<ReportKind> stockViewers()
{
    std::vector<ReportKind> kinds{{.window = "rptMonthlyStatement",
                                   .caption = "Monthly Statement...",
                                   .layout = "dsrMonthlyStatement",
                                   .barCaption = "Summary...",
                                   .bar = {std::vector<BarItem>{}},
                                   .content = monthlyStatement}};
    for (const std::vector<Viewer>& family : {summaryViewers(), partyViewers()})
        for (const Viewer& viewer : family)
            kinds.push_back({.window = viewer.window,
                             .caption = viewer.caption,
                             .layout = viewer.layout,
                             .barCaption = "Summary...",
                             .bar = {barOf(viewer)},
                             .content = std::bind_front(contentOf, viewer)});
    return kinds;
}

} // namespace zovrek
